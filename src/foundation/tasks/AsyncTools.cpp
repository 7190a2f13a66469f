#include "foundation/tasks/AsyncTools.h"

#include "foundation/localisation/Locale.h"
#include "foundation/logging/Log.h"
#include "foundation/tasks/ThreadPool.h"
#include "platform/system/Application.h"

#include <QCoreApplication>

#include <atomic>

namespace ostrel::AsyncTools {
namespace {

/// At least two, so that a long task does not hold up everything else.
const std::size_t sharedWorkers = std::clamp(std::thread::hardware_concurrency(), 2U, 8U);

std::unique_ptr<ThreadPool> shared;
std::unique_ptr<ThreadPool> saving;
/// The shared pool as a task that runs on it sees it: a task may add more, and never makes a pool.
std::atomic<ThreadPool*> sharedForTasks = nullptr;

ThreadPool& Pool(Lane lane)
{
    std::unique_ptr<ThreadPool>& pool = lane == Lane::Saving ? saving : shared;
    if (!pool) {
        pool = std::make_unique<ThreadPool>(lane == Lane::Saving ? 1 : int(sharedWorkers));
        if (lane == Lane::Shared)
            sharedForTasks = pool.get();
        qAddPostRoutine([] {
            sharedForTasks = nullptr;
            shared.reset();
            saving.reset();
        });
    }
    return *pool;
}

} // namespace

void detail::Run(Lane lane, Job work, Job onComplete)
{
    auto job = [work = std::move(work), onComplete = std::move(onComplete)]() mutable {
        std::exception_ptr thrown;
        RunContained(work, thrown);
        MainThread::Post([work = std::move(work), onComplete = std::move(onComplete)] { onComplete(); });
    };
    if (Application::IsMainThread())
        return Pool(lane).Add(std::move(job));
    // A task that splits its work; once the program ends there is no pool to take the parts.
    if (ThreadPool* const pool = sharedForTasks; pool && lane == Lane::Shared)
        pool->Add(std::move(job));
}

std::size_t detail::SharedWorkerCount()
{
    return sharedWorkers;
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
    if (!thrown)
        return Error(Locale::Text("The work stopped with an unexpected error."));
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
    for (const std::unique_ptr<ThreadPool>* pool : {&shared, &saving})
        if (*pool)
            (*pool)->Wait();
}

} // namespace ostrel::AsyncTools
