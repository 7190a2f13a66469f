/*
 * Tests work that runs on pool threads and answers on the main thread. A completion waits in the
 * main thread's event queue, so nothing arrives until a test processes events; ExecuteRightNow is
 * the exception and completes before it returns. Most tests start their tasks, call FinishTasks
 * and then compare the collected answers, sorted where tasks may finish in any order. ThreadPool
 * is tested directly at the end.
 */
#include "foundation/error/Error.h"
#include "foundation/tasks/AsyncTools.h"
#include "foundation/tasks/ThreadPool.h"
#include "platform/system/Application.h"
#include "platform/text/Format.h"
#include "support/ConsoleCapture.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace ostrel {
namespace {

// The order matters: once the workers are done their completions are already queued, so one pass
// over the events delivers them. The other way round, late completions would be missed.
void FinishTasks()
{
    AsyncTools::WaitForWorkers();
    QCoreApplication::processEvents();
}

TEST(AsyncTools, WorksOnAWorkerAndCompletesLaterOnTheMainThread)
{
    int sum = 0;
    // Work on the main thread would return 0 and a completion elsewhere would add 0, so the sum
    // reaches 100 * 101 / 2 = 5050 only if all tasks used the right threads. The unique_ptr also
    // requires results to be moved, as it cannot be copied.
    for (int task = 1; task <= 100; ++task)
        AsyncTools::ExecuteThreadedReturnMainThread(
            [task] { return ErrorOr(std::make_unique<int>(Application::IsMainThread() ? 0 : task)); },
            [&](ErrorOr<std::unique_ptr<int>> result) {
                sum += Application::IsMainThread() ? *std::move(result).GetValue() : 0;
            });
    // No events have been processed yet, so no completion can have run, even if workers have
    // finished.
    EXPECT_EQ(sum, 0);
    while (sum != 5050)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

TEST(AsyncTools, DropsTheCompletionOfADeadReceiver)
{
    bool hasWorked = false;
    // The temporary receiver lives until the end of this statement: it is valid during the call
    // but gone before FinishTasks delivers anything. The work itself still has to run.
    AsyncTools::ExecuteThreadedReturnMainThread(
        std::make_unique<QObject>().get(),
        [&] {
            hasWorked = true;
            return Error::none;
        },
        [](const Error&) { ADD_FAILURE(); });
    FinishTasks();
    EXPECT_TRUE(hasWorked);
}

/// Work that throws answers its caller once, with a failure that the caller shows as it would any other.
TEST(AsyncTools, AnswersFailedWorkOnceWithWhyItFailed)
{
    const ConsoleCapture console;
    struct Case
    {
        std::function<void()> fail;
        QString error;
    };
    // Three kinds of throw: a standard exception whose text is quoted, running out of memory with
    // a wording of its own, and a value that carries no text.
    const std::vector<Case> cases{
        {[] { throw std::runtime_error("lost"); }, "The work stopped with an unexpected error: lost"},
        {[] { throw std::bad_alloc(); }, "There was not enough memory to finish."},
        {[] { throw 7; }, "The work stopped with an unexpected error."},
    };
    std::vector<QString> answers;
    for (const Case& test : cases) {
        AsyncTools::ExecuteThreadedReturnMainThread(
            [&test] {
                test.fail();
                return Error::none;
            },
            [&](const Error& result) { answers.push_back("Error: " + result.GetLocalisedError()); });
        AsyncTools::ExecuteThreadedReturnMainThread(
            [&test]() -> ErrorOr<int> {
                test.fail();
                return 1;
            },
            [&](const ErrorOr<int>& result) { answers.push_back("ErrorOr: " + result.GetLocalisedError()); });
        // Has to outlive the FinishTasks call at the end of this pass, because the completion of a
        // dead receiver is dropped.
        const QObject receiver;
        AsyncTools::ExecuteThreadedReturnMainThread(
            &receiver,
            [&test] {
                test.fail();
                return std::vector<Error>();
            },
            [&](const std::vector<Error>& result) {
                // A vector has no failure state of its own, so the exception arrives as its only
                // element.
                answers.push_back(Format("{0} errors: {1}", result.size(), result.at(0).GetLocalisedError()));
            });
        FinishTasks();
    }

    std::vector<QString> expected;
    for (const Case& test : cases)
        expected.insert(expected.end(), {"Error: " + test.error, "ErrorOr: " + test.error, "1 errors: " + test.error});
    // The three of a case run side by side, so they may answer in any order.
    std::ranges::sort(answers);
    std::ranges::sort(expected);
    EXPECT_EQ(answers, expected);
    // One log line for each of the three result types.
    EXPECT_EQ(console.Count("Exception: lost"), 3);
}

/// The inputs are spread over the workers, yet each answer lands at its input's place, a failure among them too.
TEST(AsyncTools, RunsTheWorkOfEachListedInputAndAnswersOnceInTheirOrder)
{
    const ConsoleCapture console;
    using Results = ErrorOr<std::vector<ErrorOr<int>>>;
    std::vector<QString> answers;
    // Condenses a whole answer into one text, so that the number of entries in answers is also the
    // number of completions.
    const auto note = [&](const Results& results) {
        QStringList texts;
        for (const ErrorOr<int>& result : results.GetValue())
            texts << (result.HasError() ? result.GetLocalisedError() : QString::number(result.GetValue()));
        answers.push_back(results.HasError() ? results.GetLocalisedError() : texts.join(','));
    };
    // The input 3 fails by throwing; its neighbours must still deliver their results.
    const auto inOrder = [](const int& input) -> ErrorOr<int> {
        if (input == 3)
            throw std::runtime_error("three");
        return input * 10;
    };
    const auto numbers = [] { return ErrorOr(std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}); };

    const QObject receiver;
    AsyncTools::ExecuteEachThreadedReturnMainThread(&receiver, numbers, inOrder, note);
    // An empty list still answers once, with an empty result.
    AsyncTools::ExecuteEachThreadedReturnMainThread(
        &receiver, [] { return ErrorOr(std::vector<int>()); }, inOrder, note);
    // If the list itself cannot be made, whether by a returned error or a throw, the answer is
    // that one error in place of any results.
    AsyncTools::ExecuteEachThreadedReturnMainThread(
        &receiver, [] { return ErrorOr<std::vector<int>>(Error("no list")); }, inOrder, note);
    AsyncTools::ExecuteEachThreadedReturnMainThread(
        &receiver, []() -> ErrorOr<std::vector<int>> { throw std::bad_alloc(); }, inOrder, note);
    AsyncTools::ExecuteEachThreadedReturnMainThread(std::make_unique<QObject>().get(), numbers, inOrder,
                                                    [](const Results&) { ADD_FAILURE(); });
    FinishTasks();

    // The four live calls may answer in any order. Sorting puts the empty text first, then digits,
    // capitals and small letters; the numbers within an answer are not sorted and so prove the
    // input order.
    std::ranges::sort(answers);
    EXPECT_EQ(answers, (std::vector<QString>{
                           "",
                           "0,10,20,The work stopped with an unexpected error: three,40,50,60,70,80,90,100",
                           "There was not enough memory to finish.",
                           "no list",
                       }));
}

TEST(AsyncTools, ExecuteRightNowCompletesBeforeItReturns)
{
    int result = 0;
    std::future<int> task = AsyncTools::ExecuteRightNow([] { return 5; }, [&](int value) { result = value; });
    EXPECT_EQ(result, 5);
    // The work's result goes to the completion; the future holds 0 instead of the 5.
    EXPECT_EQ(task.get(), 0);
}

TEST(ThreadPool, RunsEveryJobWithTheArgumentsItWasGiven)
{
    // Atomic because up to four workers add to it at once.
    std::atomic<int> sum = 0;
    ThreadPool pool(4);
    for (int term = 1; term <= 10; ++term)
        pool.Add([&](int a, int b) { sum += a * b; }, term, 2);
    // Wait returns with all jobs done: 2 * (1 + ... + 10) = 110. The pool accepts further jobs
    // afterwards.
    pool.Wait();
    EXPECT_EQ(sum, 110);

    pool.Add([&] { ++sum; });
    // There is no Wait before this, so Dispose itself must let the queued job finish.
    pool.Dispose();
    EXPECT_EQ(sum, 111);
}

} // namespace
} // namespace ostrel
