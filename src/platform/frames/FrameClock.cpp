#include "platform/frames/FrameClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ostrel::FrameClock {
namespace {

constexpr float longestFrame = 1.0f / 3;

struct Call
{
    std::function<void()> onFrame;
    /// The most frames a second that the call asks for; the clock ticks as often as the most eager call asks.
    int framesPerSecond;
    /// The clock's time of the first call.
    double firstTime;
};

struct Clock
{
    std::map<quint64, std::shared_ptr<Call>> calls;
    quint64 nextKey = 0;

    QPointer<QTimer> timer;
    QElapsedTimer sinceLastFrame;
    int framesPerSecond = 60;
    bool isManual = false;

    float deltaTime = 0;
    double time = 0;
    qint64 frameCount = 0;
};

// Never destroyed, because subscriptions held by other statics end after it would be.
Clock& clock = *new Clock;

void WakeOrSleep();

void OnTimeout()
{
    const float seconds = static_cast<float>(clock.sinceLastFrame.nsecsElapsed()) / 1e9f;
    clock.sinceLastFrame.start();
    Step(std::min(seconds, longestFrame));
    WakeOrSleep();
}

bool IsDue(const Call& call)
{
    // A whisker early counts as on time, so that sums of frames do not miss a call by a rounding error.
    constexpr double earliness = 1e-3;
    return call.firstTime <= clock.time + earliness;
}

/// Milliseconds to the next frame: as soon as the most eager call that is due asks, or when the next call falls due.
int FrameInterval()
{
    int fastest = 0;
    double nextDue = std::numeric_limits<double>::infinity();
    for (const auto& [key, call] : clock.calls) {
        if (IsDue(*call))
            fastest = std::max(fastest, std::min(call->framesPerSecond, clock.framesPerSecond));
        else
            nextDue = std::min(nextDue, call->firstTime);
    }
    // A frame stands for a third of a second at most, so a longer wait would fall behind the clock's time.
    const double longest = fastest > 0 ? 1000.0 / fastest : 1000.0 * longestFrame;
    return static_cast<int>(std::clamp(std::ceil((nextDue - clock.time) * 1000), 1.0, longest));
}

void WakeOrSleep()
{
    if (clock.calls.empty() || clock.isManual || !qApp) {
        if (clock.timer)
            clock.timer->stop();
        return;
    }
    if (!clock.timer) {
        clock.timer = new QTimer(qApp);
        clock.timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(clock.timer, &QTimer::timeout, OnTimeout);
    }
    if (!clock.timer->isActive()) {
        clock.sinceLastFrame.start();
        clock.timer->start(FrameInterval());
    } else if (clock.timer->interval() != FrameInterval()) {
        clock.timer->setInterval(FrameInterval());
    }
}

} // namespace

Subscription Subscribe(std::function<void()> onFrame)
{
    return Subscribe(std::move(onFrame), std::numeric_limits<int>::max());
}

Subscription Subscribe(std::function<void()> onFrame, int framesPerSecond, float afterSeconds)
{
    const quint64 key = clock.nextKey++;
    clock.calls.emplace(key, std::make_shared<Call>(Call{std::move(onFrame), std::max(framesPerSecond, 1),
                                                         clock.time + std::max(afterSeconds, 0.0f)}));
    WakeOrSleep();

    Subscription subscription;
    subscription.lifetime = std::shared_ptr<void>(&clock, [key](void*) {
        // Taken out first: what the call captured may end further subscriptions as it goes.
        const auto ended = clock.calls.extract(key);
        WakeOrSleep();
    });
    return subscription;
}

bool IsRunning()
{
    return !clock.calls.empty();
}

float DeltaTime()
{
    return clock.deltaTime;
}

double Time()
{
    return clock.time;
}

qint64 FrameCount()
{
    return clock.frameCount;
}

int TargetFrameRate()
{
    return clock.framesPerSecond;
}

void SetTargetFrameRate(int framesPerSecond)
{
    clock.framesPerSecond = std::clamp(framesPerSecond, 1, 1000);
    if (clock.timer)
        clock.timer->setInterval(FrameInterval());
}

void SetManual(bool isManual)
{
    clock.isManual = isManual;
    WakeOrSleep();
}

void Step(float seconds)
{
    clock.deltaTime = seconds;
    clock.time += seconds;
    ++clock.frameCount;

    // Calls come and go during the walk, so it goes by key; those that come wait for the next frame.
    const quint64 firstNewKey = clock.nextKey;
    for (auto next = clock.calls.begin(); next != clock.calls.end() && next->first < firstNewKey;) {
        const auto [key, call] = *next;
        if (IsDue(*call))
            call->onFrame();
        next = clock.calls.upper_bound(key);
    }
}

} // namespace ostrel::FrameClock
