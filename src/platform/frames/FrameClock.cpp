#include "platform/frames/FrameClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

namespace ostrel::FrameClock {
namespace {

constexpr float longestFrame = 1.0f / 3;

struct Clock
{
    std::map<quint64, std::shared_ptr<std::function<void()>>> calls;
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

void OnTimeout()
{
    const float seconds = static_cast<float>(clock.sinceLastFrame.nsecsElapsed()) / 1e9f;
    clock.sinceLastFrame.start();
    Step(std::min(seconds, longestFrame));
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
        clock.timer->start(1000 / clock.framesPerSecond);
    }
}

} // namespace

Subscription Subscribe(std::function<void()> onFrame)
{
    const quint64 key = clock.nextKey++;
    clock.calls.emplace(key, std::make_shared<std::function<void()>>(std::move(onFrame)));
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
        clock.timer->setInterval(1000 / clock.framesPerSecond);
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
        (*call)();
        next = clock.calls.upper_bound(key);
    }
}

} // namespace ostrel::FrameClock
