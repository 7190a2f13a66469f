#pragma once

#include "platform/sound/AudioMixer.h"

#include <QPointer>

namespace ostrel {

class AudioSource;

/// One level of the mixer, with a mute that remembers it.
class SoundChannel
{
public:
    /// `name` is the mixer's parameter for the level. Without a group the channel affects nothing.
    SoundChannel(QString name, AudioMixerGroup* mixerGroup);

    float Level() const { return level; }
    /// Clamped to the range from -80 to 0.
    void SetLevel(float dB);

    /// The level as a factor from 0.0001 to 1.
    float Volume() const;
    void SetVolume(float volume);

    bool IsMuted() const { return isMuted; }
    void SetMuted(bool value);
    void Mute() { SetMuted(true); }
    void UnMute() { SetMuted(false); }

    /// Routes the source through this channel.
    void LinkAudioSource(AudioSource& source) const;

private:
    void UpdateMixer() const;

    QPointer<AudioMixerGroup> group;
    QString name;
    float level = 0;
    bool isMuted = false;
};

} // namespace ostrel
