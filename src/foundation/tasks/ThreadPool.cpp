/*
 * Workers share one locked queue and sleep until a job arrives. Each runs its job outside the
 * lock, then reports back so that `Wait` can check again.
 */
#include "foundation/tasks/ThreadPool.h"

#include "foundation/logging/Log.h"

namespace ostrel {
namespace {

bool IsSentinel(const Job& job)
{
    const auto* function = job.target<void (*)()>();
    return function && *function == &ThreadPool::Sentinel;
}

// The job is taken by value so that it is destroyed here, before the pool's lock is taken again.
void RunContained(Job job) // NOLINT(performance-unnecessary-value-param)
{
    try {
        job();
    } catch (const std::exception& exception) {
        Log::Exception(Failure(exception), "A job failed on a worker thread.");
    }
}

} // namespace

ThreadPool::ThreadPool() : ThreadPool(int(std::thread::hardware_concurrency())) {}

ThreadPool::ThreadPool(int threads)
{
    for (int started = 0; started < std::max(threads, 1); ++started)
        workers.emplace_back([this] { Work(); });
}

ThreadPool::~ThreadPool()
{
    ThreadPool::Dispose();
}

void ThreadPool::Add(Job job)
{
    const std::scoped_lock lock(mutex);
    jobs.push_back(std::move(job));
    jobAdded.notify_one();
}

void ThreadPool::Wait()
{
    std::unique_lock lock(mutex);
    // Once the workers are gone, jobs added later stay in the queue, and waiting for them would
    // never end.
    jobDone.wait(lock, [this] { return busy == 0 && (jobs.empty() || workers.empty()); });
}

void ThreadPool::Dispose()
{
    // One sentinel per worker goes behind the jobs that are left; each worker ends after taking
    // one, and clearing the vector joins the threads.
    for (size_t count = workers.size(); count > 0; --count)
        Add(&Sentinel);
    workers.clear();
}

void ThreadPool::Work()
{
    std::unique_lock lock(mutex);
    for (bool isLast = false; !isLast;) {
        jobAdded.wait(lock, [this] { return !jobs.empty(); });
        Job job = std::move(jobs.front());
        jobs.pop_front();
        isLast = IsSentinel(job);
        // Counted before the lock is released, or `Wait` could see an empty queue while this job
        // still runs.
        ++busy;

        lock.unlock();
        RunContained(std::move(job));
        lock.lock();

        --busy;
        jobDone.notify_all();
    }
}

} // namespace ostrel
