// Library code: no program uses it yet.
#pragma once

#include "foundation/tasks/Coroutine.h"
#include "platform/animation/Animator.h"

#include <QPointer>

#include <vector>

namespace ostrel {

/// Plays an animator's states once or several times, tells when each begins and finishes, and keeps the animator in
/// step with the simulation's pause and speed. Without an animator it does nothing.
class AnimatorHelper
{
public:
    using Event = std::function<void(AnimatorHelper& helper, const QString& state)>;
    /// Whether the animator goes on while the simulation is paused.
    enum class WhenPaused { Stop, Animate };
    /// Whether the animator is switched off until a state is played, or always on.
    enum class Activity { WhilePlaying, Always };

    AnimatorHelper(Animator* animator, QString defaultState, WhenPaused whenPaused, Activity activity);
    /// Makes the animator from a template.
    AnimatorHelper(const QString& path, QObject& parent, Vector3 localPosition, QString defaultState,
                   WhenPaused whenPaused);

    AnimatorHelper& Play() { return Play(defaultState); }
    AnimatorHelper& Play(const QString& state);
    void Loop(int numRepetitions);
    /// Does nothing while that state is already looping.
    void Loop(const QString& state, int numRepetitions);
    /// Another state that is under way is always finished first.
    void BeginAnimation(const QString& state, bool forceCompleteCurrentAnimation = false);
    /// Takes effect with the next frame.
    void Stop();
    /// Deletes the animator: with the next frame if it is playing, else at once.
    void Destroy();

    bool IsPlaying(const QString& state) const { return currentState == state; }
    bool IsAnimating() const;
    float GetAnimationTime() const;
    Vector3 Position() const { return animator ? animator->Position() : Vector3{}; }
    Animator* SceneObject() const { return animator; }
    Animator* Transform() const { return animator; }

    std::vector<Event> OnStateFinished;
    std::vector<Event> OnStateBegan;
    /// The state last begun.
    QString currentState;
    bool hasFinishedCurrentState = false;
    /// Multiplied by the simulation's animation speed.
    float speed = 1;

private:
    bool FastForwardFor(const QString& state);
    void FinishCurrentState();
    Routine Watch();
    bool Step();
    void FollowSimulation();

    QPointer<Animator> animator;
    QString defaultState;
    bool animateWhenPaused;
    bool alwaysActive;
    /// The plays of the current state that remain.
    int loop = 0;
    /// False from the beginning of a state until the next step.
    bool allowCoroutineExit = true;
    bool mustStop = false;
    bool mustDestroy = false;
    Coroutine coroutine{[this] { return Watch(); }};
};

} // namespace ostrel
