#include "foundation/tasks/AsyncTools.h"
#include "foundation/tasks/ThreadPool.h"
#include "platform/system/Application.h"
#include "support/ConsoleCapture.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace ostrel {
namespace {

void FinishTasks()
{
    AsyncTools::WaitForWorkers();
    QCoreApplication::processEvents();
}

TEST(AsyncTools, WorksOnAWorkerAndCompletesLaterOnTheMainThread)
{
    int sum = 0;
    for (int task = 1; task <= 100; ++task)
        AsyncTools::ExecuteThreadedReturnMainThread(
            [task] { return std::make_unique<int>(Application::IsMainThread() ? 0 : task); },
            [&](std::unique_ptr<int> result) { sum += Application::IsMainThread() ? *result : 0; });
    EXPECT_EQ(sum, 0);
    while (sum != 5050)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

TEST(AsyncTools, DropsTheCompletionOfADeadReceiverAndOfFailedWork)
{
    const ConsoleCapture console;
    bool hasWorked = false;
    const auto never = [](bool) { ADD_FAILURE(); };
    AsyncTools::ExecuteThreadedReturnMainThread(
        std::make_unique<QObject>().get(), [&] { return hasWorked = true; }, never);
    AsyncTools::ExecuteThreadedReturnMainThread([]() -> bool { throw std::runtime_error("lost"); }, never);
    FinishTasks();
    EXPECT_TRUE(hasWorked);
    EXPECT_EQ(console.Count("Exception: lost"), 1);
}

TEST(AsyncTools, ExecuteRightNowCompletesBeforeItReturns)
{
    int result = 0;
    std::future<int> task = AsyncTools::ExecuteRightNow([] { return 5; }, [&](int value) { result = value; });
    EXPECT_EQ(result, 5);
    EXPECT_EQ(task.get(), 0);
}

TEST(ThreadPool, RunsEveryJobWithTheArgumentsItWasGiven)
{
    std::atomic<int> sum = 0;
    ThreadPool pool(4);
    for (int term = 1; term <= 10; ++term)
        pool.Add([&](int a, int b) { sum += a * b; }, term, 2);
    pool.Wait();
    EXPECT_EQ(sum, 110);

    pool.Add([&] { ++sum; });
    pool.Dispose();
    EXPECT_EQ(sum, 111);
}

} // namespace
} // namespace ostrel
