/*
 * Steps the frame clock by hand to check when subscriptions are first called and in which order.
 * The fixture switches the clock to manual before each test and back afterwards, so frames pass
 * only through Step.
 */
#include "platform/frames/FrameClock.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

class Clock : public testing::Test
{
protected:
    Clock() { FrameClock::SetManual(true); }
    ~Clock() override { FrameClock::SetManual(false); }
};

TEST_F(Clock, ASubscriptionForLaterIsCalledOnceTheClockHasRunThatLong)
{
    // Frames of a sixtieth of a second, against subscriptions that wait for some of them.
    const std::vector<std::pair<float, int>> waitsAndFirstFrames{{0, 1}, {0.05f, 3}, {0.1f, 6}, {0.5f, 30}};
    for (const auto& [seconds, firstFrame] : waitsAndFirstFrames) {
        SCOPED_TRACE(seconds);
        std::vector<int> calledIn;
        int frame = 0;
        // Lives for one round of the loop; its end unsubscribes, which is why the clock no longer
        // runs afterwards.
        const FrameClock::Subscription subscription =
            FrameClock::Subscribe([&] { calledIn.push_back(frame); }, 20, seconds);
        EXPECT_TRUE(FrameClock::IsRunning());
        // The callback reads frame by reference, so it records the number of the step that called
        // it. A wait of 0.05 seconds is 3 frames of a sixtieth, giving 3 and 4.
        for (frame = 1; frame <= firstFrame + 1; ++frame)
            FrameClock::Step();
        EXPECT_EQ(calledIn, (std::vector<int>{firstFrame, firstFrame + 1}));
    }
    EXPECT_FALSE(FrameClock::IsRunning());
}

TEST_F(Clock, CallsComeInTheOrderOfSubscriptionWhateverFramesTheyAskFor)
{
    std::string calls;
    const auto first = FrameClock::Subscribe([&] { calls += 'a'; });
    const auto second = FrameClock::Subscribe([&] { calls += 'b'; }, 10);
    // One sixtieth of a second has passed with the first step, so this call already belongs to
    // that frame.
    const auto third = FrameClock::Subscribe([&] { calls += 'c'; }, 20, 1.0f / 60);
    FrameClock::Step();
    FrameClock::Step();
    EXPECT_EQ(calls, "abcabc");
}

} // namespace
} // namespace ostrel
