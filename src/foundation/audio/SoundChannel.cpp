/*
 * Keeps one level in decibels and sends it to the mixer whenever the level or the mute is set,
 * though not on construction.
 */
#include "foundation/audio/SoundChannel.h"

#include "platform/sound/AudioSource.h"

namespace ostrel {

SoundChannel::SoundChannel(QString name, AudioMixerGroup* mixerGroup) : group(mixerGroup), name(std::move(name)) {}

void SoundChannel::SetLevel(float dB)
{
    level = std::clamp(dB, silentLevel, 0.0f);
    UpdateMixer();
}

float SoundChannel::Volume() const
{
    return std::pow(10.0f, level / 20);
}

void SoundChannel::SetVolume(float volume)
{
    // This is -80 dB as a factor, 10 to the power of -4; the test also keeps 0 and negatives away
    // from the logarithm.
    constexpr float silentVolume = 0.0001f;
    SetLevel(volume > silentVolume ? 20 * std::log10(volume) : silentLevel);
}

void SoundChannel::SetMuted(bool value)
{
    isMuted = value;
    UpdateMixer();
}

void SoundChannel::LinkAudioSource(AudioSource& source) const
{
    source.SetGroup(group);
}

void SoundChannel::UpdateMixer() const
{
    if (group)
        group->Mixer().SetFloat(name, isMuted ? silentLevel : level);
}

} // namespace ostrel
