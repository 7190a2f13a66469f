#include "foundation/tasks/AsyncTools.h"

#include "foundation/localisation/Locale.h"
#include "foundation/logging/Log.h"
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

void detail::RunContained(const Job& work, std::exception_ptr& thrown)
{
    try {
        work();
    } catch (const std::exception& exception) {
        Log::Exception(Failure(exception), "A job failed on a worker thread.");
        thrown = std::current_exception();
    } catch (...) {
        Log::Error("A job failed on a worker thread.");
        thrown = std::current_exception();
    }
}

Error detail::WorkFailure(const std::exception_ptr& thrown)
{
    try {
        std::rethrow_exception(thrown);
    } catch (const std::bad_alloc&) {
        return Error(Locale::Text("There was not enough memory to finish."));
    } catch (const std::exception& exception) {
        return Error(
            Locale::Text("The work stopped with an unexpected error: {0}", QString::fromUtf8(exception.what())));
    } catch (...) {
        return Error(Locale::Text("The work stopped with an unexpected error."));
    }
}

void WaitForWorkers()
{
    if (pool)
        pool->Wait();
}

} // namespace ostrel::AsyncTools
