#pragma once

#include "platform/frames/FrameClock.h"
#include "platform/math/Vector.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <memory>

namespace ostrel {

/// A scene object that plays named animations on the frame clock, one at a time.
class Animator : public QObject
{
public:
    struct Clip
    {
        float seconds = 1;
        /// Shows the animation at a time from 0 to 1.
        std::function<void(float time)> pose;
    };
    using Template = std::function<std::unique_ptr<Animator>()>;

    using QObject::QObject;

    static void RegisterTemplate(const QString& path, Template build);
    /// The parent owns the copy. Null for a path without a template.
    static Animator* Instantiate(const QString& path, QObject& parent);

    /// The number that stands for a state's name, the same in every run.
    static int StringToHash(const QString& state);

    void AddState(const QString& state, Clip clip) { clips.emplace(StringToHash(state), std::move(clip)); }
    /// Shows the state at that time and plays on from there. An unknown state is over at once.
    void Play(const QString& state, float normalizedTime = 0) { Play(StringToHash(state), normalizedTime); }
    void Play(int stateHash, float normalizedTime = 0);
    /// Of the state last played; 0 before the first.
    int StateHash() const { return currentHash; }
    /// The seconds that a state lasts; 0 for an unknown one.
    float ClipLength(int stateHash) const { return ClipOf(stateHash).seconds; }
    /// 0 at the start of the current state and 1 at its end.
    float NormalizedTime() const { return time; }

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;
    /// The local position plus those of the animators above.
    Vector3 Position() const;

    float speed = 1;
    Vector3 localPosition;

private:
    Clip ClipOf(int stateHash) const { return clips.value(stateHash, Clip{.seconds = 0}); }
    void ShowAt(float normalizedTime);
    void FollowClock();

    QHash<int, Clip> clips;
    int currentHash = 0;
    Clip current;
    float time = 1;
    bool isEnabled = true;
    FrameClock::Subscription frames;
};

} // namespace ostrel
