#pragma once

#include "foundation/error/Error.h"
#include "foundation/tasks/MainThread.h"

#include <QPointer>

#include <future>
#include <memory>
#include <optional>
#include <vector>

/// Runs work on a worker and hands its result back to the main thread, from which it must be called.
/// Work that has begun when the program ends is finished first.
namespace ostrel::AsyncTools {
namespace detail {

/// `onComplete` follows `work` in any case. Both are destroyed on the main thread.
void Run(Job work, Job onComplete);

/// Runs the work and keeps what it threw, which a worker cannot hand on.
void RunContained(const Job& work, std::exception_ptr& thrown);

/// Why the work did not finish, in words for the user.
Error WorkFailure(const std::exception_ptr& thrown);

} // namespace detail

/// A result that can tell its receiver that the work failed.
template <class T>
concept CarriesFailure = std::constructible_from<T, Error> || std::same_as<T, std::vector<Error>>;

/// Returns at once; `onComplete(result)` comes from the event loop, exactly once. The work returns its failures as
/// values; if it throws all the same, the completion is given the failure in its place.
template <std::invocable Work, std::invocable<std::invoke_result_t<Work>> Completion>
requires CarriesFailure<std::invoke_result_t<Work>>
void ExecuteThreadedReturnMainThread(Work work, Completion onComplete)
{
    using Result = std::invoke_result_t<Work>;
    struct Task
    {
        Work work;
        Completion onComplete;
        std::optional<Result> result;
        std::exception_ptr thrown;
    };
    const auto task = std::make_shared<Task>(std::move(work), std::move(onComplete));
    const auto complete = [task] {
        if (!task->result)
            task->result.emplace(Result{detail::WorkFailure(task->thrown)});
        task->onComplete(std::move(*task->result));
    };
    detail::Run([task] { detail::RunContained([&task] { task->result.emplace(task->work()); }, task->thrown); },
                complete);
}

/// The same, but the completion is dropped if the receiver has gone by then. The work is done in any case.
template <std::invocable Work, std::invocable<std::invoke_result_t<Work>> Completion>
requires CarriesFailure<std::invoke_result_t<Work>>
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
