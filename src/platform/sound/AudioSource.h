#pragma once

#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioMixer.h"

#include <QDeadlineTimer>
#include <QPointer>

#include <memory>

namespace ostrel {

class SoundOutput;

/// Plays one clip at a time, and belongs to the main thread. It keeps time by itself, so it behaves the same with and
/// without a sound device. A new clip or loop setting applies from the next `Play`; volume and group apply at once.
class AudioSource : public QObject
{
public:
    using QObject::QObject;
    ~AudioSource() override { Stop(); }

    const SharedClip& Clip() const { return clip; }
    void SetClip(SharedClip value) { clip = std::move(value); }

    bool IsLooping() const { return isLooping; }
    void SetLooping(bool value) { isLooping = value; }

    float Volume() const { return volume; }
    /// Clamped to the range from 0 to 1.
    void SetVolume(float value);

    /// Null when the sound goes straight to the speakers.
    AudioMixerGroup* Group() const { return group; }
    void SetGroup(AudioMixerGroup* value);

    /// Starts the clip from its beginning.
    void Play();
    void Stop();
    bool IsPlaying() const { return !end.hasExpired(); }

private:
    float Gain() const;
    void SendGain();

    SharedClip clip;
    bool isLooping = false;
    float volume = 1;
    QPointer<AudioMixerGroup> group;
    QDeadlineTimer end;
    /// Null until the first sound.
    std::shared_ptr<SoundOutput> output;
};

} // namespace ostrel
