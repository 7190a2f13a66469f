#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

/// The one clock behind everything that moves. It ticks only while something is subscribed, so an idle program sleeps.
/// It belongs to the main thread.
namespace ostrel::FrameClock {

/// Keeps a per-frame call alive. Make it a member of the object that the call uses; assign `{}` to end it early, which
/// is also safe from inside the call.
class [[nodiscard]] Subscription
{
public:
    Subscription() = default;
    explicit operator bool() const { return lifetime != nullptr; }

private:
    friend Subscription Subscribe(std::function<void()> onFrame, int framesPerSecond, float afterSeconds);
    std::shared_ptr<void> lifetime;
};

/// The first call comes with the next frame. Calls are made in the order of subscription.
Subscription Subscribe(std::function<void()> onFrame);
/// For what moves so slowly that fewer frames show it as well: while nothing asks for more, the clock ticks only
/// that often, and the first call comes once the clock has run for the seconds given. Until then the call does not
/// keep the clock awake. A faster subscriber makes every call come more often.
Subscription Subscribe(std::function<void()> onFrame, int framesPerSecond, float afterSeconds = 0);
bool IsRunning();

/// The seconds that the current frame stands for. A stall counts as a third of a second at most.
float DeltaTime();
/// The sum of all frames' seconds; it stands still while the clock sleeps.
double Time();
qint64 FrameCount();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// While the clock is manual, frames come from `Step` alone.
void SetManual(bool isManual);
void Step(float seconds = 1.0f / 60);

} // namespace ostrel::FrameClock
