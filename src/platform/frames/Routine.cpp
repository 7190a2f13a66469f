/*
 * Drives a coroutine from one wait to the next. `StartRoutine` wraps it in a run that the
 * connection to its owner keeps alive, while handles and wakers refer to it weakly. A waker ends a
 * wait through `Resume`, which asks `mayResume` before going on; `Stop` frees the coroutine when
 * it ends or is refused.
 */
#include "platform/frames/Routine.h"

namespace ostrel {
namespace detail {

/// A started routine. Its connection to the owner's `destroyed` signal is what keeps it alive.
class RoutineRun
{
public:
    RoutineRun(Routine routine, std::function<bool()> mayResume)
        : root(std::move(routine)), mayResume(std::move(mayResume))
    {}

    static void Start(const std::shared_ptr<RoutineRun>& run, QObject& owner)
    {
        run->ownership = QObject::connect(&owner, &QObject::destroyed, [run] { run->Stop(); });
        // Must be set before the first resume, since awaiters copy it from the promise into their
        // wakers.
        run->root->handle.promise().run = run;
        run->Continue(run->root->handle);
    }

    bool IsRunning() const { return !isStopped; }
    bool IsExecuting() const { return isExecuting; }

    void Resume(std::coroutine_handle<> routine)
    {
        if (isStopped)
            return;
        if (mayResume && !mayResume())
            return Stop();
        Continue(routine);
    }

    void Stop()
    {
        isStopped = true;
        // A coroutine cannot be destroyed while it runs, so `Continue` completes the stop at the
        // next wait.
        if (isExecuting)
            return;
        // Moved out first, since the routine's locals may stop it once more as they go.
        const std::optional<Routine> ended = std::move(root);
        root.reset();
        QObject::disconnect(std::exchange(ownership, {}));
    }

private:
    void Continue(std::coroutine_handle<> routine)
    {
        isExecuting = true;
        routine.resume();
        isExecuting = false;
        // An inner routine that ends runs straight on into its caller, so the root's state decides
        // here, not that of the handle resumed.
        if (isStopped || root->handle.done())
            Stop();
    }

    std::optional<Routine> root;
    std::function<bool()> mayResume;
    QMetaObject::Connection ownership;
    bool isExecuting = false;
    bool isStopped = false;
};

void Waker::operator()() const
{
    if (const auto alive = run.lock())
        alive->Resume(routine);
}

} // namespace detail

bool RoutineHandle::IsRunning() const
{
    const auto alive = run.lock();
    return alive && alive->IsRunning();
}

bool RoutineHandle::IsExecuting() const
{
    const auto alive = run.lock();
    return alive && alive->IsExecuting();
}

void RoutineHandle::Stop() const
{
    if (const auto alive = run.lock())
        alive->Stop();
}

RoutineHandle StartRoutine(QObject& owner, Routine routine, std::function<bool()> mayResume)
{
    const auto run = std::make_shared<detail::RoutineRun>(std::move(routine), std::move(mayResume));
    detail::RoutineRun::Start(run, owner);
    return RoutineHandle(run);
}

void Delay::Begin(const detail::Waker& wake)
{
    frames = FrameClock::Subscribe([this, wake] {
        remaining -= FrameClock::DeltaTime();
        if (remaining > 0)
            return;
        // Ended before waking, because the resumed routine may destroy this `Delay`. With frames
        // of 1/60, a delay of 0.04 wakes on the third.
        frames = {};
        wake();
    });
}

} // namespace ostrel
