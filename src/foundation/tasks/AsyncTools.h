#pragma once

#include "foundation/tasks/MainThread.h"

#include <QPointer>

#include <future>
#include <memory>
#include <optional>

/// Runs work on a worker and hands its result back to the main thread, from which it must be called.
/// Work that has begun when the program ends is finished first.
namespace ostrel::AsyncTools {
namespace detail {

/// `onComplete` follows unless `work` threw. Both are destroyed on the main thread.
void Run(Job work, Job onComplete);

} // namespace detail

/// Returns at once; `onComplete(result)` comes from the event loop. The work returns its failures as values.
template <std::invocable Work, std::invocable<std::invoke_result_t<Work>> Completion>
void ExecuteThreadedReturnMainThread(Work work, Completion onComplete)
{
    struct Task
    {
        Work work;
        Completion onComplete;
        std::optional<std::invoke_result_t<Work>> result;
    };
    const auto task = std::make_shared<Task>(std::move(work), std::move(onComplete));
    detail::Run([task] { task->result.emplace(task->work()); }, [task] { task->onComplete(std::move(*task->result)); });
}

/// The same, but the completion is dropped if the receiver has gone by then. The work is done in any case.
template <std::invocable Work, std::invocable<std::invoke_result_t<Work>> Completion>
void ExecuteThreadedReturnMainThread(const QObject* receiver, Work work, Completion onComplete)
{
    auto guarded = [alive = QPointer(receiver),
                    onComplete = std::move(onComplete)](std::invoke_result_t<Work> result) mutable {
        if (alive)
            onComplete(std::move(result));
    };
    ExecuteThreadedReturnMainThread(std::move(work), std::move(guarded));
}

/// Does both on the calling thread. The result goes to `onComplete` alone: the finished task holds a default value.
template <std::invocable Work, class T = std::invoke_result_t<Work>>
std::future<T> ExecuteRightNow(Work work, std::invocable<T> auto onComplete)
{
    onComplete(work());
    std::promise<T> task;
    task.set_value(T{});
    return task.get_future();
}

/// Blocks until all work has ended. The completions still need the event loop.
void WaitForWorkers();

} // namespace ostrel::AsyncTools
