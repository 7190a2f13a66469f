/*
 * Runs coroutines that belong to a QObject and records in steps how far they get. With the manual
 * clock, time passes only through FrameClock::Step, so each test decides when a frame or a delay
 * ends. Walk waits in turn for a frame, a delay and a reply, and the test gives that reply by
 * calling answer.
 */
#include "platform/frames/Routine.h"

#include <QScopeGuard>
#include <QTest>
#include <gmock/gmock.h>

namespace ostrel {
namespace {

struct Routines : testing::Test
{
    Routines() { FrameClock::SetManual(true); }

    RoutineOf<int> Ask()
    {
        co_return co_await Reply<int>([&](auto done) { answer = done; });
    }

    Routine Walk()
    {
        // The guard lives in the coroutine's frame, so "left" is also noted when the routine is
        // ended halfway.
        const auto leave = qScopeGuard([this] { steps << "left"; });
        steps << "began";
        co_await NextFrame();
        steps << "frame";
        co_await Delay(1);
        const int number = co_await Ask();
        steps << QString::number(number);
    }

    QStringList steps;
    std::function<void(int)> answer;
    // Declared last and so destroyed first, while steps is still there for a guard to write to.
    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
};

TEST_F(Routines, WaitForFramesDelaysAndRepliesAndLetTheClockSleep)
{
    const RoutineHandle run = StartRoutine(*owner, Walk());
    EXPECT_EQ(steps, QStringList{"began"});
    FrameClock::Step();
    // One step of 0.6 falls short of the delay of 1; the second makes 1.2, and only then does Ask
    // set answer.
    FrameClock::Step(0.6f);
    EXPECT_FALSE(answer);
    FrameClock::Step(0.6f);
    EXPECT_FALSE(FrameClock::IsRunning());

    answer(5);
    EXPECT_EQ(steps, (QStringList{"began", "frame", "5", "left"}));
    EXPECT_FALSE(run.IsRunning());
}

TEST_F(Routines, EndWithTheirOwnerAndIgnoreALateReply)
{
    StartRoutine(*owner, Walk());
    FrameClock::Step();
    FrameClock::Step(1);
    owner.reset();
    answer(5);
    EXPECT_EQ(steps, (QStringList{"began", "frame", "left"}));
}

TEST_F(Routines, MayDestroyTheirOwnOwner)
{
    const auto body = [this]() -> Routine {
        co_await NextFrame();
        // The routine is running at this moment, so it goes on to its next co_await and ends
        // there.
        owner.reset();
        steps << "went on";
        co_await NextFrame();
        steps << "resumed";
    };
    StartRoutine(*owner, body());
    FrameClock::Step();
    FrameClock::Step();
    EXPECT_EQ(steps, QStringList{"went on"});
    EXPECT_FALSE(FrameClock::IsRunning());
}

TEST_F(Routines, RunOnTheRealClock)
{
    FrameClock::SetManual(false);
    const RoutineHandle run = StartRoutine(*owner, Walk());
    EXPECT_TRUE(QTest::qWaitFor([&] { return steps.contains("frame"); }));
    run.Stop();
    EXPECT_FALSE(FrameClock::IsRunning());
}

} // namespace
} // namespace ostrel
