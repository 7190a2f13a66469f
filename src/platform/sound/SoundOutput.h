#pragma once

#include "platform/sound/Sound.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace ostrel {

class SoundDevice;

/// The way to the speakers, shared by all sources that have played and closed with the last of them. It belongs to the
/// main thread and works the device from a thread of its own, because opening one can take seconds.
/// Without a device all sounds are dropped, which is no error.
class SoundOutput
{
public:
    explicit SoundOutput(SoundTarget target);

    /// The output in use. The target counts only when there is none yet.
    static std::shared_ptr<SoundOutput> Shared(SoundTarget target = SoundTarget::Speakers);

    /// Replaces what the voice was playing.
    void Play(VoiceId voice, Sound sound);
    void SetGain(VoiceId voice, float gain);
    void Stop(VoiceId voice);

    /// Whether the device is mixing; it rests once nothing plays. Waits for all earlier requests.
    bool IsAwake();
    /// Of a loopback output: mixes the next stretch of sound, as mono samples. Waits for all earlier requests.
    std::vector<float> Render(std::chrono::milliseconds length);

private:
    using Request = std::function<void(SoundDevice&)>;

    void Post(Request request);
    template <class Result>
    Result Ask(std::function<Result(SoundDevice&)> question);
    void Serve(const std::stop_token& stop, SoundTarget target);
    /// Null when the wait ended without one: only a device that is awake limits it.
    Request NextRequest(const std::stop_token& stop, bool isAwake);

    std::mutex mutex;
    std::condition_variable_any posted;
    std::deque<Request> requests;
    std::jthread thread;
};

} // namespace ostrel
