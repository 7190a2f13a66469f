#pragma once

#include "foundation/tasks/MainThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace ostrel {

/// A fixed number of threads that take jobs in the order they were added. A job that throws is logged and passed over.
class ThreadPool
{
public:
    /// One thread for each processor.
    ThreadPool();
    explicit ThreadPool(int threads);
    virtual ~ThreadPool();

    void Add(Job job);

    /// The arguments are copied now.
    template <class Function, class First, class... Rest>
    void Add(Function job, First first, Rest... rest)
    {
        Add(std::bind_front(std::move(job), std::move(first), std::move(rest)...));
    }

    /// Blocks until every job has run. A job must not wait for its own pool.
    void Wait();
    /// Runs the jobs that are left and ends the threads. Later jobs are not taken.
    virtual void Dispose();

    /// The job that ends the thread that takes it.
    static void Sentinel() {}

private:
    void Work();

    std::mutex mutex;
    std::condition_variable jobAdded;
    std::condition_variable jobDone;
    std::deque<Job> jobs;
    int busy = 0;
    std::vector<std::jthread> workers;
};

} // namespace ostrel
