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

/// A result that can tell its receiver that the work failed.
template <class T>
concept CarriesFailure = std::constructible_from<T, Error> || std::same_as<T, std::vector<Error>>;

/// The workers that a task may take. Saving has one of its own, so a save never waits behind reads that hang.
enum class Lane { Shared, Saving };

namespace detail {

/// `onComplete` follows `work` in any case. Both are destroyed on the main thread. A task may call this for the shared
/// lane; nothing else may call it off the main thread.
void Run(Lane lane, Job work, Job onComplete);

/// Runs the work and keeps what it threw, which a worker cannot hand on.
void RunContained(const Job& work, std::exception_ptr& thrown);

/// Why the work did not finish, in words for the user.
Error WorkFailure(const std::exception_ptr& thrown);

/// How many workers share the tasks of the shared lane.
std::size_t SharedWorkerCount();

template <class Work, class Completion>
void Execute(Lane lane, Work work, Completion onComplete)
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
            task->result.emplace(Result{WorkFailure(task->thrown)});
        task->onComplete(std::move(*task->result));
    };
    Run(
        lane, [task] { RunContained([&task] { task->result.emplace(task->work()); }, task->thrown); }, complete);
}

template <class Completion>
auto Guarded(const QObject* receiver, Completion onComplete)
{
    return [alive = QPointer(receiver), onComplete = std::move(onComplete)](auto result) mutable {
        if (alive)
            onComplete(std::move(result));
    };
}

} // namespace detail

/// Returns at once; `onComplete(result)` comes from the event loop, exactly once. The work returns its failures as
/// values; if it throws all the same, the completion is given the failure in its place.
template <std::invocable Work, std::invocable<std::invoke_result_t<Work>> Completion>
requires CarriesFailure<std::invoke_result_t<Work>>
void ExecuteThreadedReturnMainThread(Work work, Completion onComplete, Lane lane = Lane::Shared)
{
    detail::Execute(lane, std::move(work), std::move(onComplete));
}

/// The same, but the completion is dropped if the receiver has gone by then. The work is done in any case.
template <std::invocable Work, std::invocable<std::invoke_result_t<Work>> Completion>
requires CarriesFailure<std::invoke_result_t<Work>>
void ExecuteThreadedReturnMainThread(const QObject* receiver, Work work, Completion onComplete)
{
    detail::Execute(Lane::Shared, std::move(work), detail::Guarded(receiver, std::move(onComplete)));
}

/// Runs `list` on a worker and then `work` on each input that it gives, spread over the shared workers. `onComplete`
/// gets every result in the order of the inputs once the last has come, or the failure of `list`, unless the receiver
/// has gone by then. An input whose work threw gets the failure as its result, and the others go on.
template <std::invocable List, class Work, class Completion,
          class Inputs = std::remove_cvref_t<decltype(std::declval<std::invoke_result_t<List>>().GetValue())>,
          class Result = std::invoke_result_t<Work, const typename Inputs::value_type&>>
requires CarriesFailure<Result> && std::invocable<Completion, ErrorOr<std::vector<Result>>>
void ExecuteEachThreadedReturnMainThread(const QObject* receiver, List list, Work work, Completion onComplete)
{
    /// The results of a run of inputs, which one worker fills and the main thread reads once that worker is done.
    struct Part
    {
        std::size_t begin = 0;
        std::size_t end = 0;
        std::vector<std::optional<Result>> results;
        std::vector<std::exception_ptr> thrown;
    };
    struct Gathering
    {
        Work work;
        std::function<void(ErrorOr<std::vector<Result>>)> onComplete;
        Inputs inputs;
        std::vector<Part> parts;
        std::size_t pending = 0;
    };
    const auto gathering =
        std::make_shared<Gathering>(std::move(work), detail::Guarded(receiver, std::move(onComplete)));

    const auto finish = [gathering] {
        std::vector<Result> results;
        results.reserve(gathering->inputs.size());
        for (Part& part : gathering->parts) {
            for (std::size_t index = 0; index < part.end - part.begin; ++index) {
                const bool hasResult = index < part.results.size() && part.results[index];
                const std::exception_ptr thrown = index < part.thrown.size() ? part.thrown[index] : nullptr;
                results.push_back(hasResult ? std::move(*part.results[index]) : Result{detail::WorkFailure(thrown)});
            }
        }
        gathering->onComplete(std::move(results));
    };
    const auto fill = [gathering](Part& part) {
        part.results.reserve(part.end - part.begin);
        part.thrown.resize(part.end - part.begin);
        for (std::size_t index = part.begin; index < part.end; ++index) {
            std::optional<Result>& result = part.results.emplace_back();
            detail::RunContained([&] { result.emplace(gathering->work(gathering->inputs[index])); },
                                 part.thrown[index - part.begin]);
        }
    };
    // The parts are added before the listing ends, so that waiting for the workers waits for them too.
    const auto split = [gathering, fill, finish](Inputs inputs) {
        const std::size_t count = inputs.size();
        const std::size_t partCount = std::clamp<std::size_t>(count, 1, detail::SharedWorkerCount());
        gathering->inputs = std::move(inputs);
        for (std::size_t part = 0; part < partCount; ++part)
            gathering->parts.push_back({.begin = count * part / partCount, .end = count * (part + 1) / partCount});
        gathering->pending = partCount;
        for (Part& part : gathering->parts) {
            const auto gather = [gathering, finish] {
                if (--gathering->pending == 0)
                    finish();
            };
            detail::Run(
                Lane::Shared, [fill, &part] { fill(part); }, gather);
        }
    };

    struct Listing
    {
        std::optional<Error> failure;
        std::exception_ptr thrown;
    };
    const auto listing = std::make_shared<Listing>();
    const auto listAndSplit = [list = std::move(list), split, listing]() mutable {
        detail::RunContained(
            [&] {
                auto listed = list();
                if (listed.HasError())
                    listing->failure.emplace(listed.Demote());
                else
                    split(std::move(listed).GetValue());
            },
            listing->thrown);
    };
    const auto answerFailure = [gathering, listing] {
        if (listing->failure)
            gathering->onComplete(*listing->failure);
        else if (listing->thrown && gathering->pending == 0)
            gathering->onComplete(detail::WorkFailure(listing->thrown));
    };
    detail::Run(Lane::Shared, listAndSplit, answerFailure);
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
