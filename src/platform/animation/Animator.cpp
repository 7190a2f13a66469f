/*
 * Plays one clip at a time by handing its pose function a time from 0 to 1. Play picks the clip,
 * ShowAt moves the time, and FollowClock holds a frame subscription only while the clip has time
 * left and the animator is active.
 */
#include "platform/animation/Animator.h"

#include "platform/math/Numbers.h"
#include "platform/scene/Scene.h"

namespace ostrel {
namespace {

QHash<QString, Animator::Template>& Templates()
{
    // Created on first use, so a static initialiser in another file can already register a
    // template.
    static QHash<QString, Animator::Template> templates;
    return templates;
}

} // namespace

void Animator::RegisterTemplate(const QString& path, Template build)
{
    // QHash::emplace replaces the value of a key that exists, so the last registration of a path
    // wins, whatever its letter case.
    Templates().emplace(path.toLower(), std::move(build));
}

Animator* Animator::Instantiate(const QString& path, QObject& parent)
{
    const Template build = Templates().value(path.toLower());
    Animator* copy = build ? build().release() : nullptr;
    if (copy)
        copy->setParent(&parent);
    return copy;
}

int Animator::StringToHash(const QString& state)
{
    // FNV-1a, because the number is saved and `qHash` may change with the library or the processor.
    quint32 hash = 0x811C9DC5;
    // Where char is signed, the byte 0xC3 would widen to 0xFFFFFFC3 without the cast and alter the
    // upper bits.
    for (const char byte : state.toUtf8())
        hash = (hash ^ static_cast<quint8>(byte)) * 0x01000193;
    return static_cast<int>(hash);
}

void Animator::Play(int stateHash, float normalizedTime)
{
    currentHash = stateHash;
    current = ClipOf(stateHash);
    // A clip of 0 seconds starts at its end, which also keeps FollowClock from dividing by zero.
    ShowAt(current.seconds > 0 ? normalizedTime : 1);
}

void Animator::SetEnabled(bool value)
{
    isEnabled = value;
    FollowClock();
}

bool Animator::IsActiveAndEnabled() const
{
    return isEnabled && Scene::IsActive(*this);
}

Vector3 Animator::Position() const
{
    // Starting at the parent keeps this animator out of its own sum.
    const auto* above = Scene::FindInParents<Animator>(parent());
    return above ? above->Position() + localPosition : localPosition;
}

void Animator::ShowAt(float normalizedTime)
{
    time = Clamp01(normalizedTime);
    FollowClock();
    if (current.pose)
        current.pose(time);
}

void Animator::FollowClock()
{
    if (time >= 1 || !IsActiveAndEnabled()) {
        frames = {};
    } else if (!frames) {
        frames = FrameClock::Subscribe([this] {
            // At speed 1 a frame of 0.1 seconds moves a clip of 2 seconds on by 0.05.
            if (IsActiveAndEnabled())
                ShowAt(time + FrameClock::DeltaTime() * speed / current.seconds);
            else
                frames = {};
        });
    }
}

} // namespace ostrel
