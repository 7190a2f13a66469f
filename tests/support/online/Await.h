#pragma once

#include "platform/frames/Routine.h"

#include <QEventLoop>
#include <QTimer>

namespace ostrel {

/// Runs the event loop until an operation has answered through the callback that it is given:
///     const Error result = Await<Error>([&](auto done) { user.Logout(done); });
template <class T>
T Await(const std::invocable<std::function<void(T)>> auto& begin)
{
    QEventLoop loop;
    QTimer::singleShot(std::chrono::minutes(2), &loop, [] { qFatal("An operation never answered."); });

    std::optional<T> answer;
    begin(std::function<void(T)>([&](T value) {
        if (answer)
            qFatal("An operation answered twice.");
        answer.emplace(std::move(value));
        loop.quit();
    }));
    if (!answer)
        loop.exec();
    return std::move(*answer);
}

/// The same for a routine that answers through a callback.
template <class T>
T AwaitRoutine(const std::invocable<std::function<void(T)>> auto& make)
{
    QObject owner;
    return Await<T>([&](auto done) { StartRoutine(owner, make(done)); });
}

/// Runs a routine to its end.
template <class T>
T Await(RoutineOf<T> routine)
{
    constexpr auto relay = [](RoutineOf<T> awaited, auto done) -> Routine {
        if constexpr (std::is_void_v<T>) {
            co_await awaited;
            done(true);
        } else {
            done(co_await awaited);
        }
    };
    using Answer = std::conditional_t<std::is_void_v<T>, bool, T>;
    return static_cast<T>(AwaitRoutine<Answer>([&](auto done) { return relay(std::move(routine), done); }));
}

} // namespace ostrel
