#include "foundation/tasks/AsyncTools.h"

#include "foundation/tasks/ThreadPool.h"

#include <QCoreApplication>

namespace ostrel::AsyncTools {
namespace {

std::unique_ptr<ThreadPool> pool;

ThreadPool& Pool()
{
    if (!pool) {
        // At least two, so that a long save does not hold up everything else.
        pool = std::make_unique<ThreadPool>(std::clamp(int(std::thread::hardware_concurrency()), 2, 8));
        qAddPostRoutine([] { pool.reset(); });
    }
    return *pool;
}

} // namespace

void detail::Run(Job work, Job onComplete)
{
    Pool().Add([work = std::move(work), onComplete = std::move(onComplete)]() mutable {
        work();
        MainThread::Post([work = std::move(work), onComplete = std::move(onComplete)] { onComplete(); });
    });
}

void WaitForWorkers()
{
    if (pool)
        pool->Wait();
}

} // namespace ostrel::AsyncTools
