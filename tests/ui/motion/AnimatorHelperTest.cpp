/*
 * Plays a small registered animator through AnimatorHelper and checks its events, its time and
 * when it lets the frame clock stop. The clock is stepped by hand in quarter seconds. The
 * initializer of the fixture's helper registers the template, so clock and template are ready
 * before the helper asks for them.
 */
#include "ui/motion/AnimatorHelper.h"

#include "foundation/simulation/FoundationSimulator.h"
#include "platform/scene/Scene.h"
#include "support/ConsoleCapture.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

class Animation : public testing::Test
{
protected:
    Animation()
    {
        helper.OnStateBegan.push_back([this](AnimatorHelper&, const QString& state) { events << "began " + state; });
        helper.OnStateFinished.push_back([this](AnimatorHelper&, const QString& state) { events << "ended " + state; });
    }

    // The simulation's multipliers are static, so a test's changes would otherwise carry over into
    // the next one.
    ~Animation() override { FoundationSimulator::ResetFoundationStaticVariables(); }

    QString RegisterFlag()
    {
        FrameClock::SetManual(true);
        Animator::RegisterTemplate("effects/flag", [this] {
            auto flag = std::make_unique<Animator>();
            flag->AddState("wave", {1, [this](float time) { wave = time; }});
            flag->AddState("drop", {1});
            return flag;
        });
        // Differs in case from the registered name, so these tests also need a lookup that ignores
        // case.
        return "Effects/Flag";
    }

    static void Pass(int quarterSeconds)
    {
        while (quarterSeconds-- > 0)
            FrameClock::Step(0.25f);
    }

    const ConsoleCapture console;
    QStringList events;
    float wave = 0;
    QObject stage;
    AnimatorHelper helper{RegisterFlag(), stage, {1, 2, 3}, "wave", AnimatorHelper::WhenPaused::Stop};
};

TEST_F(Animation, ALoopPlaysItsCountAndThenLetsTheClockStop)
{
    EXPECT_FALSE(Scene::IsActive(*helper.SceneObject()));
    helper.Loop("wave", 2);
    // Does not extend the loop that is running: 20 steps make 5 seconds, yet wave plays only
    // twice.
    helper.Loop("wave", 5);
    Pass(20);
    EXPECT_THAT(events, ElementsAre("began wave", "ended wave", "began wave", "ended wave"));
    EXPECT_FALSE(helper.IsAnimating());
    EXPECT_FALSE(FrameClock::IsRunning());
}

TEST_F(Animation, ANewStateFinishesTheOldOneEvenIfAListenerFails)
{
    helper.OnStateFinished.push_back([](AnimatorHelper&, const QString&) { throw std::runtime_error("broken"); });
    helper.Play();
    Pass(2);
    helper.Play("drop");
    // Only half a second has passed, so the old state was taken to its end before the new one
    // began.
    EXPECT_EQ(wave, 1);
    EXPECT_THAT(events, ElementsAre("began wave", "ended wave", "began drop"));
    EXPECT_EQ(console.Count("exception: broken"), 1);
}

TEST_F(Animation, FollowsTheSimulationsPauseAndSpeed)
{
    FoundationSimulator::pauseMultiplier = 0;
    helper.Play();
    Pass(1);
    // Read after a step rather than assumed, since all that matters is that it stands still from
    // here on.
    const float paused = wave;
    Pass(10);
    EXPECT_EQ(wave, paused);

    FoundationSimulator::pauseMultiplier = 1;
    FoundationSimulator::deltaTimeAnimationMultiplier = 2;
    Pass(2);
    EXPECT_EQ(wave, paused + 0.5f);
}

TEST_F(Animation, DestroyWaitsForTheNextStepAndRefusesNewStates)
{
    helper.Play().Destroy();
    // Refused and logged, since the helper is already marked for destruction. The object itself
    // stays until the next step.
    helper.Play("drop");
    EXPECT_TRUE(helper.SceneObject());
    Pass(1);
    EXPECT_FALSE(helper.SceneObject());
    EXPECT_EQ(console.Count("BeginAnimation('drop') invoked, while mustDestroy = true."), 1);
}

TEST_F(Animation, AMissingAnimatorIsLoggedAndLeftAlone)
{
    AnimatorHelper missing("effects/none", stage, {}, "wave", AnimatorHelper::WhenPaused::Stop);
    missing.Play().Destroy();
    EXPECT_FALSE(missing.IsAnimating());
    EXPECT_EQ(console.Count("Created a new animator helper with 'null' animation."), 1);
}

} // namespace
} // namespace ostrel
