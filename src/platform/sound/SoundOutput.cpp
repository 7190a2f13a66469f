/*
 * Carries requests to a sound device that lives on a thread of its own. `Post` queues a function
 * under the mutex and wakes the thread, where `Serve` runs the requests one by one in the order
 * they came. `Ask` goes through the same queue but blocks until its result is there.
 */
#include "platform/sound/SoundOutput.h"

#include "platform/sound/SoundDevice.h"

#include <future>

namespace ostrel {

// The thread is the last member: it starts once the mutex and the queue exist, and is stopped and
// joined before they are destroyed.
SoundOutput::SoundOutput(SoundTarget target)
    : thread([this, target](const std::stop_token& stop) { Serve(stop, target); })
{}

std::shared_ptr<SoundOutput> SoundOutput::Shared(SoundTarget target)
{
    // Weak, so that this variable does not keep the output open after its last user.
    static std::weak_ptr<SoundOutput> inUse;
    std::shared_ptr<SoundOutput> output = inUse.lock();
    if (!output)
        inUse = output = std::make_shared<SoundOutput>(target);
    return output;
}

void SoundOutput::Play(VoiceId voice, Sound sound)
{
    Post([voice, sound = std::move(sound)](SoundDevice& device) { device.Play(voice, sound); });
}

void SoundOutput::SetGain(VoiceId voice, float gain)
{
    Post([=](SoundDevice& device) { device.SetGain(voice, gain); });
}

void SoundOutput::Stop(VoiceId voice)
{
    Post([=](SoundDevice& device) { device.Stop(voice); });
}

bool SoundOutput::IsAwake()
{
    return Ask<bool>(&SoundDevice::IsAwake);
}

std::vector<float> SoundOutput::Render(std::chrono::milliseconds length)
{
    return Ask<std::vector<float>>([=](SoundDevice& device) { return device.Render(length); });
}

void SoundOutput::Post(Request request)
{
    const std::scoped_lock lock(mutex);
    requests.push_back(std::move(request));
    posted.notify_one();
}

template <class Result>
Result SoundOutput::Ask(std::function<Result(SoundDevice&)> question)
{
    // Shared because a `std::function` must be copyable, which a packaged task is not.
    const auto task = std::make_shared<std::packaged_task<Result(SoundDevice&)>>(std::move(question));
    std::future<Result> answer = task->get_future();
    Post([task](SoundDevice& device) { (*task)(device); });
    // Must not be reached on the sound thread, which would wait for itself.
    return answer.get();
}

void SoundOutput::Serve(const std::stop_token& stop, SoundTarget target)
{
    SoundDevice device(target);
    // Requests still queued when the stop comes are dropped.
    while (!stop.stop_requested()) {
        if (const Request request = NextRequest(stop, device.IsAwake()))
            request(device);
        else
            device.RestIfSilent();
    }
}

SoundOutput::Request SoundOutput::NextRequest(const std::stop_token& stop, bool isAwake)
{
    constexpr std::chrono::milliseconds silenceCheckInterval(300);
    const auto hasRequest = [this] { return !requests.empty(); };

    std::unique_lock lock(mutex);
    // False after a stop, or after 300 ms without a request while awake. A resting device has
    // nothing to check, so its wait has no time limit.
    if (!(isAwake ? posted.wait_for(lock, stop, silenceCheckInterval, hasRequest)
                  : posted.wait(lock, stop, hasRequest)))
        return nullptr;
    Request request = std::move(requests.front());
    requests.pop_front();
    return request;
}

} // namespace ostrel
