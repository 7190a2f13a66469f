/*
 * Forwards the state of one source to the shared output, using its own address as the voice. Gain
 * changes made before the first `Play` are only stored, and go out with it. The end of a clip is
 * reckoned from its length, not asked of the output.
 */
#include "platform/sound/AudioSource.h"

#include "platform/math/Numbers.h"
#include "platform/sound/SoundOutput.h"

namespace ostrel {

void AudioSource::SetVolume(float value)
{
    volume = Clamp01(value);
    SendGain();
}

void AudioSource::SetGroup(AudioMixerGroup* value)
{
    // Otherwise the former group would go on triggering `SendGain`.
    if (group)
        group->disconnect(this);
    group = value;
    if (group)
        connect(group, &AudioMixerGroup::GainChanged, this, &AudioSource::SendGain);
    SendGain();
}

void AudioSource::Play()
{
    // Playing without a clip also ends the sound that was playing.
    if (!clip)
        return Stop();

    if (!output)
        output = SoundOutput::Shared();
    output->Play(this, {clip, Gain(), isLooping});
    const auto length = std::chrono::ceil<std::chrono::milliseconds>(clip->Length());
    end = isLooping ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(length);
}

void AudioSource::Stop()
{
    if (output)
        output->Stop(this);
    end = {};
}

float AudioSource::Gain() const
{
    return group ? volume * group->Gain() : volume;
}

void AudioSource::SendGain()
{
    if (output)
        output->SetGain(this, Gain());
}

} // namespace ostrel
