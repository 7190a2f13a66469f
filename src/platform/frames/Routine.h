#pragma once

#include "platform/frames/FrameClock.h"

#include <QObject>

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace ostrel {
namespace detail {

class RoutineRun;

/// Continues a waiting routine. It does nothing once the routine has been stopped.
struct Waker
{
    void operator()() const;

    std::weak_ptr<RoutineRun> run;
    std::coroutine_handle<> routine;
};

struct PromiseBase
{
    struct ReturnToCaller : std::suspend_always
    {
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept { return caller; }
        std::coroutine_handle<> caller;
    };

    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {{}, caller}; }
    [[noreturn]] void unhandled_exception() { std::terminate(); }

    std::weak_ptr<RoutineRun> run;
    std::coroutine_handle<> caller = std::noop_coroutine();
};

template <class T>
struct Promise : PromiseBase
{
    void return_value(T value) { result.emplace(std::move(value)); }
    T TakeResult() { return std::move(result.value()); }

    std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase
{
    void return_void() {}
    void TakeResult() {}
};

} // namespace detail

/// A coroutine on the main thread. It does nothing until it is awaited or given to `StartRoutine`, so it takes its
/// arguments by value. It may await `NextFrame()`, a `Delay`, a `Reply` or another routine.
///
/// GCC 12 destroys aggregates and lambda captures twice when they are temporaries of a `co_await` expression: there,
/// capture by reference only, and name an aggregate before passing it.
template <class T>
class [[nodiscard]] RoutineOf
{
public:
    struct promise_type : detail::Promise<T>
    {
        RoutineOf get_return_object() { return RoutineOf(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    RoutineOf(RoutineOf&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~RoutineOf()
    {
        if (handle)
            handle.destroy();
    }

    bool await_ready() const { return false; }
    template <class CallerPromise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<CallerPromise> caller)
    {
        handle.promise().run = caller.promise().run;
        handle.promise().caller = caller;
        return handle;
    }
    T await_resume() { return handle.promise().TakeResult(); }

private:
    friend class detail::RoutineRun;
    explicit RoutineOf(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

using Routine = RoutineOf<void>;

/// Watches a started routine. Dropping the handle does not stop it.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    /// Whether the caller has been reached from within the routine.
    bool IsExecuting() const;
    /// Destroys the routine's locals where it waits. A routine that stops itself goes on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<detail::RoutineRun> run;
};

/// Runs the routine up to its first wait, and on from there for as long as the owner lives.
/// `mayResume` is asked after every wait; its refusal stops the routine.
RoutineHandle StartRoutine(QObject& owner, Routine routine, std::function<bool()> mayResume = {});

/// Waits for the first frame at which the seconds have passed on the frame clock.
class [[nodiscard]] Delay : public std::suspend_always
{
public:
    explicit Delay(float seconds) : remaining(seconds) {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine)
    {
        Begin({routine.promise().run, routine});
    }

private:
    void Begin(const detail::Waker& wake);

    float remaining;
    FrameClock::Subscription frames;
};

inline Delay NextFrame()
{
    return Delay(0);
}

/// Waits for an operation that answers through a callback, which may come at once, later, or never:
///     const Error result = co_await Reply<Error>([&](auto done) { saver.Save(path, done); });
template <class T>
class [[nodiscard]] Reply
{
public:
    explicit Reply(const std::invocable<std::function<void(T)>> auto& begin)
    {
        begin(std::function<void(T)>([weak = std::weak_ptr(state)](T value) {
            const auto waiting = weak.lock();
            if (!waiting || waiting->answer)
                return;
            waiting->answer.emplace(std::move(value));
            waiting->wake();
        }));
    }

    bool await_ready() const { return state->answer.has_value(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine)
    {
        state->wake = {routine.promise().run, routine};
    }
    T await_resume() { return std::move(state->answer.value()); }

private:
    struct State
    {
        std::optional<T> answer;
        detail::Waker wake;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace ostrel
