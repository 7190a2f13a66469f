/*
 * Runs an animator's states under the watch of a coroutine. BeginAnimation starts a state and the
 * coroutine, and Step then looks at the animator once a frame: it follows the simulation, reports
 * the end of a state, repeats it while loop allows and carries out a pending stop or deletion.
 * Stop and Destroy mostly just leave flags for Step. Listeners may call back into the helper, so
 * flags are set before they run and the animator is tested again afterwards.
 */
#include "ui/motion/AnimatorHelper.h"

#include "foundation/extensions/SceneSearch.h"
#include "foundation/logging/Log.h"
#include "foundation/simulation/FoundationSimulator.h"

namespace ostrel {

AnimatorHelper::AnimatorHelper(Animator* animator, QString defaultState, WhenPaused whenPaused, Activity activity)
    : animator(animator), defaultState(std::move(defaultState)), animateWhenPaused(whenPaused == WhenPaused::Animate),
      alwaysActive(activity == Activity::Always)
{
    if (!animator) {
        Log::Error("Created a new animator helper with 'null' animation.");
    } else if (!alwaysActive) {
        // Stays switched off until BeginAnimation turns both the component and its object on.
        animator->SetEnabled(false);
        Scene::SetActive(*animator, false);
    }
}

AnimatorHelper::AnimatorHelper(const QString& path, QObject& parent, Vector3 localPosition, QString defaultState,
                               WhenPaused whenPaused)
    : AnimatorHelper(Animator::Instantiate(path, parent), std::move(defaultState), whenPaused, Activity::WhilePlaying)
{
    if (animator)
        animator->localPosition = localPosition;
}

AnimatorHelper& AnimatorHelper::Play(const QString& state)
{
    // With a count of 0 the first end brings it to -1, so the state plays once.
    loop = 0;
    BeginAnimation(state);
    return *this;
}

void AnimatorHelper::Loop(int numRepetitions)
{
    // The count includes the first play: with 3, the ends of the plays leave 2, 1 and 0, and the
    // last one starts no repeat.
    loop = numRepetitions;
    BeginAnimation(defaultState);
}

void AnimatorHelper::Loop(const QString& state, int numRepetitions)
{
    if (IsPlaying(state) && loop > 0)
        return;
    loop = numRepetitions;
    BeginAnimation(state);
}

void AnimatorHelper::BeginAnimation(const QString& state, bool)
{
    if (mustDestroy)
        return Log::Warning(
            "BeginAnimation('{0}') invoked, while mustDestroy = true. Current animation: '{1}'. Not playing new animation.",
            state, currentState);
    // Starting the same state again is no interruption, so its finish is not reported early.
    const bool interrupts = !currentState.isEmpty() && currentState != state && !hasFinishedCurrentState;
    if (!animator || (interrupts && !FastForwardFor(state)))
        return;

    Scene::SetActive(*animator, true);
    animator->SetEnabled(true);
    mustStop = false;
    // Marks a state that Step has not seen yet. Until then IsAnimating does not go by the
    // normalized time, and a Step in progress knows that a listener began something.
    allowCoroutineExit = false;
    currentState = state;
    hasFinishedCurrentState = false;
    animator->Play(state);
    coroutine.Start();
    // The list is copied because a listener may change it. The name is copied because it may refer
    // to currentState, which a listener can replace.
    for (const Event& listener : std::vector(OnStateBegan))
        listener(*this, QString(state));
}

void AnimatorHelper::Stop()
{
    loop = 0;
    // A state begun before the next step withdraws this request.
    mustStop = true;
}

void AnimatorHelper::Destroy()
{
    Stop();
    // A listener may call this in the middle of Step, which goes on using the animator, so the
    // deletion is left to Step.
    if (coroutine.IsRunning())
        mustDestroy = true;
    else
        delete animator;
}

bool AnimatorHelper::IsAnimating() const
{
    if (!animator) {
        Log::Verbose("IsAnimating() called, but animator is destroyed.");
        return false;
    }
    return Scene::IsActive(*animator) && (loop > 0 || !allowCoroutineExit || animator->NormalizedTime() < 1);
}

float AnimatorHelper::GetAnimationTime() const
{
    // A missing or disabled animator reads as 1, like a finished state, even when a pause has
    // switched it off.
    return animator && animator->IsActiveAndEnabled() ? animator->NormalizedTime() : 1;
}

/// Whether the next state may still be played.
bool AnimatorHelper::FastForwardFor(const QString& state)
{
    Log::Verbose("Animation '{0}' on '{1}' is at {2:F2} and is being fast-forwarded for '{3}'.", currentState,
                 animator->objectName(), animator->NormalizedTime(), state);
    animator->Play(currentState, 1);
    FinishCurrentState();
    if (mustDestroy)
        Log::Info(
            "OnStateFinished('{0}') suggested AnimatorHelper must stop. Not playing the next animation '{1}'. This is highly experimental.",
            currentState, state);
    // The listeners may have destroyed the animator or asked for its deletion.
    return animator && !mustDestroy;
}

void AnimatorHelper::FinishCurrentState()
{
    // Set first, since a listener that begins another state would otherwise interrupt this one and
    // have it finished again, without end.
    hasFinishedCurrentState = true;
    const QString state = currentState;
    // An exception skips the remaining listeners but does not reach the coroutine.
    try {
        for (const Event& listener : std::vector(OnStateFinished))
            listener(*this, state);
    } catch (const std::exception& failure) {
        Log::Error("AnimatorHelper.OnStateFinished('{0}') - exception: {1}", Utils::GetSceneObjectPath(animator),
                   failure.what());
    }
}

Routine AnimatorHelper::Watch()
{
    while (Step())
        co_await NextFrame();
}

/// Whether there is more to watch.
bool AnimatorHelper::Step()
{
    allowCoroutineExit = true;
    if (!animator)
        return false;
    if (!Scene::IsActiveSelf(*animator)) {
        Log::Verbose("Playing animator {0} but it's not enabled. Halting coroutine.",
                     Utils::GetSceneObjectPath(animator));
        return false;
    }
    FollowSimulation();
    // A disabled animator stays under watch. Its end and any pending stop or deletion are handled
    // once it is enabled again.
    if (!animator->IsActiveAndEnabled())
        return true;

    const bool isAtEnd = animator->NormalizedTime() >= 1;
    if (isAtEnd) {
        if (!OnStateFinished.empty() && !hasFinishedCurrentState)
            FinishCurrentState();
        // A listener that has begun a state has also set its count.
        if (allowCoroutineExit && --loop > 0)
            BeginAnimation(currentState);
        // A state begun during this step is judged at the next one, not by the time read above.
        if (!allowCoroutineExit || !animator)
            return true;
    }
    if (mustDestroy) {
        delete animator;
        return false;
    }
    // An animator that is always active is not switched off; with loop at 0 it plays to its end.
    if (mustStop && !alwaysActive) {
        Scene::SetActive(*animator, false);
        return false;
    }
    // A normal end stops the watching but leaves the animator switched on.
    return !isAtEnd;
}

void AnimatorHelper::FollowSimulation()
{
    if (FoundationSimulator::Speed() > 0)
        animator->SetEnabled(true);
    else if (!animateWhenPaused && !alwaysActive)
        animator->SetEnabled(false);
    // A speed of 2 at an animation speed of 1.5 gives 3. Animators that run on through a pause
    // keep their own speed.
    if (!animateWhenPaused)
        animator->speed = speed * FoundationSimulator::AnimationSpeed();
}

} // namespace ostrel
