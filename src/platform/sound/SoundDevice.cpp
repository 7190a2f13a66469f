#include "platform/sound/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <map>
#include <span>

namespace ostrel {
namespace {

constexpr int loopbackSampleRate = 48'000;

// clang-format off
// Interface sounds have no place in a room, so headphones get no simulated one.
constexpr ALCint speakerAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
constexpr ALCint loopbackAttributes[] = {
    ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    ALC_FREQUENCY, loopbackSampleRate,
    0,
};
// clang-format on

/// One sound, playing from its construction until its end or its destruction.
class Voice
{
public:
    explicit Voice(const Sound& sound)
    {
        const AudioClip& clip = *sound.clip;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.samples.data(),
                     static_cast<ALsizei>(std::span(clip.samples).size_bytes()), clip.sampleRate);
        alGenSources(1, &source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(source, AL_LOOPING, sound.isLooping);
        SetGain(sound.gain);
        alSourcePlay(source);
    }

    ~Voice()
    {
        alDeleteSources(1, &source);
        alDeleteBuffers(1, &buffer);
    }

    Q_DISABLE_COPY_MOVE(Voice)

    void SetGain(float gain) const { alSourcef(source, AL_GAIN, gain); }

    bool HasEnded() const
    {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state != AL_PLAYING;
    }

private:
    ALuint buffer = 0;
    ALuint source = 0;
};

struct Closer
{
    void operator()(ALCdevice* device) const { alcCloseDevice(device); }
    void operator()(ALCcontext* context) const
    {
        alcSetThreadContext(nullptr);
        alcDestroyContext(context);
    }
};

} // namespace

/// Everything that lasts for as long as a device is open.
class SoundDevice::Session
{
public:
    /// Null when there is no such device.
    static std::unique_ptr<Session> Open(SoundTarget target)
    {
        const bool isLoopback = target == SoundTarget::Loopback;
        auto session = std::make_unique<Session>();
        session->device.reset(isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
        if (!session->device)
            return nullptr;
        session->context.reset(
            alcCreateContext(session->device.get(), isLoopback ? loopbackAttributes : speakerAttributes));
        if (!session->context || !alcSetThreadContext(session->context.get()))
            return nullptr;
        return session;
    }

    bool IsConnected() const
    {
        ALCint isConnected = ALC_TRUE;
        alcGetIntegerv(device.get(), ALC_CONNECTED, 1, &isConnected);
        return isConnected;
    }

    std::unique_ptr<ALCdevice, Closer> device;
    std::unique_ptr<ALCcontext, Closer> context;
    std::map<VoiceId, Voice> voices;
};

SoundDevice::SoundDevice(SoundTarget target) : target(target), session(Session::Open(target)) {}

SoundDevice::~SoundDevice() = default;

void SoundDevice::Play(VoiceId voice, const Sound& sound)
{
    // Once headphones are unplugged, the sound belongs on whatever device the system has now.
    if (session && !session->IsConnected()) {
        session.reset();
        session = Session::Open(target);
    }
    isAwake = session != nullptr;
    if (!session)
        return;

    if (target == SoundTarget::Speakers)
        alcDeviceResumeSOFT(session->device.get());
    session->voices.erase(voice);
    session->voices.try_emplace(voice, sound);
}

void SoundDevice::SetGain(VoiceId voice, float gain)
{
    if (session && session->voices.contains(voice))
        session->voices.at(voice).SetGain(gain);
}

void SoundDevice::Stop(VoiceId voice)
{
    if (session)
        session->voices.erase(voice);
}

void SoundDevice::RestIfSilent()
{
    if (!isAwake)
        return;

    isAwake = !session->voices.empty();
    std::erase_if(session->voices, [](const auto& entry) { return entry.second.HasEnded(); });
    if (!isAwake && target == SoundTarget::Speakers)
        alcDevicePauseSOFT(session->device.get());
}

std::vector<float> SoundDevice::Render(std::chrono::milliseconds length)
{
    if (!session || target != SoundTarget::Loopback)
        return {};
    std::vector<float> samples(length * loopbackSampleRate / std::chrono::seconds(1));
    alcRenderSamplesSOFT(session->device.get(), samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

} // namespace ostrel
