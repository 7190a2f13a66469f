#pragma once

#include "platform/sound/Sound.h"

#include <chrono>
#include <memory>
#include <vector>

namespace ostrel {

/// An OpenAL device and the voices on it. `SoundOutput` owns it and calls it from one thread only.
/// When the device cannot be opened, every operation does nothing.
class SoundDevice
{
public:
    explicit SoundDevice(SoundTarget target);
    ~SoundDevice();

    void Play(VoiceId voice, const Sound& sound);
    void SetGain(VoiceId voice, float gain);
    void Stop(VoiceId voice);

    bool IsAwake() const { return isAwake; }
    /// Forgets the sounds that have ended. A call that finds none left pauses the device until the next sound, so the
    /// last one has the time between two calls to leave the speakers.
    void RestIfSilent();

    /// Of a loopback device.
    std::vector<float> Render(std::chrono::milliseconds length);

private:
    class Session;

    SoundTarget target;
    std::unique_ptr<Session> session;
    bool isAwake = false;
};

} // namespace ostrel
