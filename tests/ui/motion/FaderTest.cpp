/*
 * Moves faders on by hand-stepped frames and checks the target's alpha after each step and the
 * order of the signals. The first tests fade one sprite that starts out visible; the last drives
 * several kinds of target from a single fader.
 */
#include "ui/motion/FadeAdapters.h"

#include "foundation/simulation/FoundationSimulator.h"
#include "platform/scene/Scene.h"
#include "ui/toolkit/Label.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

class Fading : public testing::Test
{
protected:
    Fading()
    {
        FrameClock::SetManual(true);
        QObject::connect(&fader, &Fader::OnWillShow, [this] { events << "will show"; });
        QObject::connect(&fader, &Fader::OnDidShow, [this] { events << "shown"; });
        QObject::connect(&fader, &Fader::OnWillHide, [this] { events << "will hide"; });
        QObject::connect(&fader, &Fader::OnDidHide, [this] { events << "hidden"; });
    }

    /// The target's alpha after each step; at the usual speed a step is a half.
    std::vector<float> Steps(int count)
    {
        std::vector<float> alphas;
        while (count-- > 0) {
            FrameClock::Step(0.125f);
            alphas.push_back(target.color.a);
        }
        return alphas;
    }

    QStringList events;
    SpriteRenderer target;
    Fader fader{target};
};

TEST_F(Fading, AFadeOutDeactivatesAtItsEndAndLetsTheClockStop)
{
    EXPECT_FALSE(FrameClock::IsRunning());
    fader.Toggle();
    // Toggle has already started the way out, so this adds no second signal.
    fader.FadeOut();
    EXPECT_THAT(Steps(2), ElementsAre(0.5f, 0));
    // The alpha has reached 0, but the target is only deactivated in a later step.
    EXPECT_TRUE(Scene::IsActive(target));
    Steps(2);
    EXPECT_FALSE(Scene::IsActive(target));
    EXPECT_THAT(events, ElementsAre("will hide", "hidden"));
    EXPECT_FALSE(FrameClock::IsRunning());
}

TEST_F(Fading, ABouncePausesAtTheBottomWithoutDeactivating)
{
    fader.bounceOutDelay = 0.25f;
    fader.Bounce(4);
    // The bottom reports hidden, but without a "will hide" and with the target still active. The
    // delay of 0.25 is two steps long.
    EXPECT_THAT(Steps(7), ElementsAre(1, 0.5f, 0, 0, 0, 0, 0.5f));
    EXPECT_TRUE(Scene::IsActive(target));
    fader.FadeIn();
    EXPECT_THAT(Steps(3), ElementsAre(1, 1, 1));
    EXPECT_THAT(events, ElementsAre("will show", "shown", "hidden", "shown"));
}

TEST_F(Fading, APulseComesBackEvenIfAskedToFadeOut)
{
    fader.Pulse(0.6f);
    // Has no effect while the pulse runs: the alpha is back at 1 on the second step, and no hide
    // signal is sent.
    fader.FadeOut();
    EXPECT_THAT(Steps(3), ElementsAre(0.5f, 1, 1));
    EXPECT_THAT(events, ElementsAre("shown"));
}

TEST_F(Fading, HoldsWhileTheSimulationIsPausedAndForGoodOnceDestroyed)
{
    fader.fadeOnPause = false;
    FoundationSimulator::pauseMultiplier = 0;
    fader.FadeOut();
    EXPECT_THAT(Steps(1), ElementsAre(1));
    // Lifts the pause. The fixture has no reset of its own, so this also keeps the pause out of
    // later tests.
    FoundationSimulator::ResetFoundationStaticVariables();
    EXPECT_THAT(Steps(1), ElementsAre(0.5f));
    fader.Destroy();
    fader.FadeIn();
    EXPECT_THAT(Steps(2), ElementsAre(0.5f, 0.5f));
    EXPECT_FALSE(FrameClock::IsRunning());
}

TEST_F(Fading, EveryKindOfTargetFollowsItsAdapter)
{
    // Stands before the widgets placed in it, so they are destroyed first and it does not try to
    // delete them.
    QWidget window;
    Image image({}, &window);
    Label label;
    label.setParent(&window);
    QWidget panel(&window);
    UiMeshRenderer mesh(&window);
    const auto shared = std::make_shared<Material>();
    mesh.SetMaterial(shared);
    Material fill;
    StateSprite states(*new QObject(&window));

    std::vector<Fader::Adapter> adapters;
    adapters.push_back(std::make_unique<Fader::FadeImage>(image));
    adapters.push_back(std::make_unique<Fader::FadeGraphic>(label));
    adapters.push_back(std::make_unique<Fader::FadeCanvasGroup>(CanvasGroup::Of(panel)));
    adapters.push_back(std::make_unique<Fader::FadeMeshRenderer>(mesh));
    adapters.push_back(std::make_unique<Fader::FadeMaterial>(fill));
    adapters.push_back(std::make_unique<Fader::FadeStateSprite>(states));
    adapters.push_back(std::make_unique<Fader::InverseAdapter>(std::make_unique<Fader::FadeSpriteRenderer>(target)));
    Fader all(Fader::Visible, std::move(adapters));
    // The inverse adapter turns the fader's visible start into an inactive sprite.
    EXPECT_FALSE(Scene::IsActive(target));

    all.minAlpha = 0.25f;
    all.FadeOut();
    Steps(3);
    // The inverse target stands at 0.75, hence 1 - 0.75. The plain material shows its fade in its
    // _Fill value.
    const std::vector alphas{image.Tint().alphaF(),
                             label.TextColor().alphaF(),
                             CanvasGroup::Of(panel).Alpha(),
                             mesh.GetMaterial()->GetColor().a,
                             fill.GetFloat("_Fill"),
                             states.Alpha(),
                             1 - target.color.a};
    EXPECT_THAT(alphas, testing::Each(testing::FloatNear(0.25f, 0.001f)));
    // The mesh fades a material of its own and leaves the one it was given as it was, for others
    // who share it.
    EXPECT_EQ(shared->GetColor().a, 1);
    // At its minimum of 0.25 the panel is disabled but not hidden.
    EXPECT_FALSE(panel.isEnabled() || panel.isHidden());
}

} // namespace
} // namespace ostrel
