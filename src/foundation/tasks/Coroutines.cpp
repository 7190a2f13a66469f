/*
 * Routines are started and stopped on the main thread; calls from workers become jobs in a locked
 * queue, for which the event loop is asked to drain. Aborting empties the queue and replaces the
 * object that owns the routines.
 */
#include "foundation/tasks/Coroutines.h"

#include "foundation/logging/Log.h"
#include "platform/system/Application.h"

#include <deque>
#include <mutex>

namespace ostrel {
namespace {

std::mutex mutex;
std::deque<Job> jobQueue;

std::optional<Job> TakeJob()
{
    const std::scoped_lock lock(mutex);
    if (jobQueue.empty())
        return std::nullopt;
    // The job leaves the queue under the lock but runs after its release, so it may queue further
    // jobs without a deadlock.
    Job job = std::move(jobQueue.front());
    jobQueue.pop_front();
    return job;
}

std::deque<Job> TakeAllJobs()
{
    const std::scoped_lock lock(mutex);
    return std::exchange(jobQueue, {});
}

void Drain()
{
    while (const std::optional<Job> job = TakeJob()) {
        Log::Info("Executing item from Coroutines jobQueue.");
        (*job)();
    }
}

Routine RunForOneFrame(Job job)
{
    job();
    co_await NextFrame();
}

} // namespace

Coroutines::Coroutines(QObject* parent) : Singleton(parent)
{
    keepRunning = true;
}

RoutineHandle Coroutines::Start(Routine routine, std::function<bool()> mayResume)
{
    if (Application::IsMainThread())
        return StartRoutine(*sharedInstance().routines, std::move(routine), std::move(mayResume));

    // A `Job` must be copyable, so the routine sits behind a shared pointer and is moved out when
    // the job runs.
    StartMainThread([waiting = std::make_shared<Routine>(std::move(routine)), mayResume = std::move(mayResume)] {
        Start(std::move(*waiting), mayResume);
    });
    return {};
}

RoutineHandle Coroutines::Start(Job job)
{
    return Start(RunForOneFrame(std::move(job)));
}

void Coroutines::Stop(const RoutineHandle& routine)
{
    if (Application::IsMainThread())
        routine.Stop();
    else
        StartMainThread([routine] { routine.Stop(); });
}

void Coroutines::StartMainThread(Job job)
{
    const std::scoped_lock lock(mutex);
    jobQueue.push_back(std::move(job));
    MainThread::Post(Drain);
}

void Coroutines::AbortAll()
{
    Log::Info("Aborting all coroutines, those running, and those starting in the future.");
    TakeAllJobs();
    // The host is fetched before the flag is cleared, since the constructor of a new host would
    // set it again.
    Coroutines& host = sharedInstance();
    keepRunning = false;
    host.routines = std::make_unique<QObject>();
}

} // namespace ostrel
