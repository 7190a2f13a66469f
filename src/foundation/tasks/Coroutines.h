#pragma once

#include "foundation/behaviours/Singleton.h"
#include "foundation/tasks/MainThread.h"
#include "platform/frames/Routine.h"

namespace ostrel {

/// The host of the routines that belong to no scene object, and the owner of the main thread's job queue.
class Coroutines : public Singleton<Coroutines>
{
public:
    static constexpr const char* fullTypeName = "ostrel.engine.Coroutines";

    explicit Coroutines(QObject* parent = nullptr);

    /// Runs the routine up to its first wait; `mayResume` is asked after each one. A worker cannot reach the host:
    /// from there the start is queued, and the handle is empty.
    static RoutineHandle Start(Routine routine, std::function<bool()> mayResume = {});
    /// Runs the job as the first step of a routine that lasts one frame.
    static RoutineHandle Start(Job job);
    /// From a worker the stop is queued.
    static void Stop(const RoutineHandle& routine);

    /// Queues a job, from any thread. The event loop drains the queue, so the frame clock need not run.
    static void StartMainThread(Job job);

    /// Drops the queued jobs, stops every routine and clears `keepRunning`.
    static void AbortAll();

    /// While this is false every `Coroutine` ends at its next step. A new host sets it.
    static inline bool keepRunning = false;

private:
    /// Owns the routines, so that replacing it stops them all.
    std::unique_ptr<QObject> routines = std::make_unique<QObject>();
};

} // namespace ostrel
