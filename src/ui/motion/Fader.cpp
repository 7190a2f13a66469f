/*
 * Runs fades as a small state machine that a coroutine steps once per frame. dir says which way
 * alpha moves, with 0 for rest or for the pause in a bounce, while doBounce and doPulse decide
 * what happens at the turning points. The public calls set this state and start the routine;
 * Process then calls Step until nothing moves or Destroy has been called. The alpha itself lives
 * in the target, so a fade reversed midway goes on from where it stands.
 */
#include "ui/motion/Fader.h"

#include "foundation/simulation/FoundationSimulator.h"
#include "ui/motion/FadeAdapters.h"

namespace ostrel {

Fader::Fader() : Fader(std::make_unique<NullAdapter>()) {}

// The other constructors end up here. The adapter must not be null. SetInitial runs even without
// an initial alpha, so a target found at 0 is deactivated at once.
Fader::Fader(Adapter fadeAdapter, std::optional<float> initialAlpha) : subject(std::move(fadeAdapter))
{
    SetInitial(initialAlpha ? *initialAlpha : subject->GetAlpha());
}

Fader::Fader(std::vector<Adapter> fadeAdapters) : Fader(std::make_unique<GroupAdapter>(std::move(fadeAdapters))) {}

Fader::Fader(float initialAlpha, std::vector<Adapter> fadeAdapters)
    : Fader(std::make_unique<GroupAdapter>(std::move(fadeAdapters)), initialAlpha)
{}

Fader::Fader(SpriteRenderer& sprite, std::optional<float> initialAlpha)
    : Fader(std::make_unique<FadeSpriteRenderer>(sprite), initialAlpha)
{}

Fader::Fader(Image& image, std::optional<float> initialAlpha) : Fader(std::make_unique<FadeImage>(image), initialAlpha)
{}

Fader::Fader(QWidget& graphic, std::optional<float> initialAlpha)
    : Fader(std::make_unique<FadeGraphic>(graphic), initialAlpha)
{}

Fader::Fader(CanvasGroup& group, std::optional<float> initialAlpha)
    : Fader(std::make_unique<FadeCanvasGroup>(group), initialAlpha)
{}

Fader::Fader(UiMeshRenderer& renderer, std::optional<float> initialAlpha)
    : Fader(std::make_unique<FadeMeshRenderer>(renderer), initialAlpha)
{}

Fader::Fader(Material& material, std::optional<float> initialAlpha)
    : Fader(std::make_unique<FadeMaterial>(material), initialAlpha)
{}

Fader::Fader(StateSprite& stateSprite, std::optional<float> initialAlpha)
    : Fader(std::make_unique<FadeStateSprite>(stateSprite), initialAlpha)
{}

void Fader::SetInitial(float initialAlpha)
{
    debugName = subject->GetDebugName();
    isFullyVisible = initialAlpha != Hidden;
    subject->SetAlpha(initialAlpha);
    subject->SetActive(isFullyVisible);
}

void Fader::FadeIn()
{
    if (isDead)
        return;
    // A fade-in already under way is not announced again. Listeners are told before dir changes,
    // so they still read the old direction.
    if (dir != 1) {
        subject->SetActive(true);
        subject->SetInteractable(true);
        emit OnWillShow(this);
        dir = 1;
        routine.Start();
    }
    StopBouncing();
    doPulse = false;
}

void Fader::FadeOut()
{
    if (isDead)
        return;
    StopBouncing();
    if (dir != -1) {
        subject->SetInteractable(false);
        emit OnWillHide(this);
        dir = -1;
        routine.Start();
    }
}

void Fader::Bounce(float speed)
{
    if (isDead)
        return;
    bounceSpeed = speed;
    doPulse = false;
    if (doBounce)
        return;
    bounceDelayWait = 0;
    if (dir == 0)
        FadeIn();
    // Has to follow FadeIn, which clears the flag through StopBouncing.
    doBounce = true;
    routine.Start();
}

void Fader::Pulse(float lowAlpha)
{
    if (!isFullyVisible || doBounce)
        return;
    bounceDelayWait = 0;
    doPulse = true;
    pulseLowAlpha = lowAlpha;
    dir = -1;
    routine.Start();
}

void Fader::Destroy()
{
    isDead = true;
    routine.Stop();
}

Routine Fader::Process()
{
    while (IsFading() && !isDead) {
        Step(fadeOnPause ? FrameClock::DeltaTime() : FoundationSimulator::RealTime());
        co_await NextFrame();
    }
}

void Fader::Step(float dt)
{
    const float speed = doBounce ? bounceSpeed : dir > 0 ? showSpeed : hideSpeed;
    float alpha = subject->GetAlpha() + dt * speed * float(dir);
    // From 1, at a hideSpeed of 4 and 0.05 seconds a step, alpha runs 0.8, 0.6; with a low of 0.7
    // it turns at 0.6 and climbs back to maxAlpha.
    if (doPulse && alpha < pulseLowAlpha) {
        doPulse = false;
        dir = 1;
    }

    if (doBounce && bounceDelayWait > 0) {
        bounceDelayWait -= dt;
    } else if (alpha > maxAlpha && dir == 1) {
        // Alpha has to pass maxAlpha, not just meet it, to end the fade. The signal goes out
        // before SetAlpha below writes the final value.
        ReachTop();
        alpha = maxAlpha;
    } else if (alpha < minAlpha && dir == -1) {
        ReachBottom();
        alpha = minAlpha;
    } else if (alpha < maxAlpha) {
        isFullyVisible = false;
    }
    subject->SetAlpha(alpha);

    // Without a delay a bounce turns in the same step that reached the end; otherwise dir stays 0
    // until the wait has run out.
    if (doBounce && dir == 0 && bounceDelayWait <= 0)
        dir = isFullyVisible ? -1 : 1;
}

void Fader::ReachTop()
{
    // Cleared before the signal, so that the direction of a fade started by a listener is not
    // overwritten.
    dir = 0;
    isFullyVisible = true;
    emit OnDidShow(this);
    if (doBounce)
        bounceDelayWait = bounceInDelay;
}

void Fader::ReachBottom()
{
    dir = 0;
    // Comes before OnDidHide, so that it cannot undo a listener's FadeIn. With a minAlpha above 0
    // the target can still be seen and stays active.
    if (!doBounce && minAlpha == Hidden)
        subject->SetActive(false);
    if (doBounce)
        bounceDelayWait = bounceOutDelay;
    emit OnDidHide(this);
    isFullyVisible = false;
}

void Fader::StopBouncing()
{
    doBounce = false;
    bounceDelayWait = 0;
}

} // namespace ostrel
