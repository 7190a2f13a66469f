/*
 * Checks easing curves at fixed points, then runs interpolators step by step and compares the
 * values they pass through until they rest. At speed 1, a step of 0.5 covers half the way.
 */
#include "ui/motion/Interpolator.h"

#include "support/ConsoleCapture.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

/// The values of the steps up to the rest.
std::vector<float> Steps(Interpolator<float>& lerp, float dt, std::size_t atMost = 100)
{
    // A bounce without end never rests, so atMost stops it. The limit is checked before the step,
    // so no step is lost between two calls.
    std::vector<float> values;
    while (values.size() < atMost && InterpolatorExtensions::Interpolate(lerp, dt))
        values.push_back(lerp);
    return values;
}

TEST(Easing, CurvesPassThroughTheirKnownPoints)
{
    using enum EasingMode;
    // EaseOutElastic does not end on 1 but overshoots it by 2^-10 * 0.5, or 0.00048828125.
    const std::tuple<EasingMode, float, float> points[] = {
        {EaseIn2, 0.5f, 0.25f},
        {EaseIn5, 0.5f, 0.03125f},
        {EaseOutElastic, 0, 0},
        {EaseOutElastic, 1, 1.00048828125f},
        {EaseOutBounce, 1.5f / 2.75f, 0.75f},
        {EaseOutBounce, 2.25f / 2.75f, 0.9375f},
        {EaseOutBounce, 1, 1},
        {Wave, 0.375f, 0.5f},
        {Wave, 0.9f, 1},
    };
    for (const auto& [mode, t, eased] : points)
        EXPECT_NEAR(Ease(mode, t), eased, 1e-5) << qPrintable(NameOf(mode)) << " at " << t;

    const ConsoleCapture console;
    // An unknown mode is logged and returns t as it is.
    EXPECT_EQ(Ease(EasingMode{42}, 0.3f), 0.3f);
    EXPECT_EQ(console.Count("Interpolation easing mode '42' is not implemented."), 1);
}

TEST(Interpolator, RunsToAnEndAndRestsUntilItIsSentOn)
{
    Interpolator<float> lerp(0, 10, 2);
    EXPECT_THAT(Steps(lerp, 0.25f), ElementsAre(5, 10));
    lerp.SetNewTargetValue(20);
    EXPECT_THAT(Steps(lerp, 0.25f), ElementsAre(15, 20));
    // Jumps to the start, which is now the former target 10, so a step of no time is enough to
    // show it.
    lerp.Goto(-1);
    EXPECT_THAT(Steps(lerp, 0), ElementsAre(10));
}

TEST(Interpolator, APulseRestsAtTheRequestedEnd)
{
    Interpolator<float> lerp(0, 1, 1);
    // Two pulses from 0 to 1 and back would end at 0, so a last trip to 1 follows.
    lerp.Pulse(2, 1);
    EXPECT_THAT(Steps(lerp, 1), ElementsAre(1, 0, 1, 0, 1));
    lerp.Pulse(2, -1);
    EXPECT_THAT(Steps(lerp, 1), ElementsAre(1, 0, 1, 0));
    lerp.Pulse(0, 1);
    EXPECT_FALSE(lerp.ShouldInterpolate());
}

TEST(Interpolator, ADelayedBouncePausesAtItsTopUntilItIsStopped)
{
    Interpolator<float> lerp(0, 1, 1);
    lerp.Goto(-1);
    lerp.bounceOutDelay = 1;
    lerp.Bounce(1);
    EXPECT_THAT(Steps(lerp, 0.5f, 8), ElementsAre(0, 0, 0.5f, 1, 1, 0.5f, 0, 0.5f));
    // Ends the bounce: one step leads from 0.5 to 0, and there it rests.
    lerp.FadeOut();
    EXPECT_THAT(Steps(lerp, 0.5f), ElementsAre(0));
}

TEST(Interpolator, AQueuedCurveTakesOverAtTheNextEnd)
{
    Interpolator<float> lerp(0, 1, 1, EasingMode::Linear, Bouncing::Endless);
    // Linear holds up to the end at 1. On the way back, t = 0.5 then gives 0.25 instead of 0.5.
    lerp.EnqueueFunction(EasingMode::EaseIn2);
    EXPECT_THAT(Steps(lerp, 0.5f, 3), ElementsAre(0.5f, 1, 0.25f));
    // Acts at once: t = 0.5 gives -0.5, as floats are not held between start and target.
    lerp.SetFunction([](float t) { return -t; });
    lerp.EnqueueFunction(EasingMode::Linear);
    EXPECT_THAT(Steps(lerp, 0.5f, 2), ElementsAre(0, -0.5f));
}

TEST(Interpolator, ByteColoursAreTruncatedAndClamped)
{
    Interpolator<Color32> lerp({0, 0, 255, 255}, {255, 255, 0, 255}, 1);
    InterpolatorExtensions::Interpolate(lerp, 0.5f);
    // Halfway is 127.5 in both directions, and the fraction is dropped.
    EXPECT_EQ(lerp.current, (Color32{127, 127, 127, 255}));
    // 1.3 would take red to 331.5 and blue to -76.5, which are held at 255 and 0.
    lerp.SetFunction([](float) { return 1.3f; });
    InterpolatorExtensions::Interpolate(lerp, 0.1f);
    EXPECT_EQ(lerp.current, (Color32{255, 255, 0, 255}));
}

} // namespace
} // namespace ostrel
