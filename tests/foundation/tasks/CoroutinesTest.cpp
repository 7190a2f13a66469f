/*
 * Drives routines by hand, without real time. The fixture puts the frame clock in manual mode, so
 * an awaited frame passes only on FrameClock::Step, while calls from a worker wait in a job queue
 * until the main thread processes events. Coroutines::Start on the main thread runs a routine to
 * its first wait at once, whereas the Coroutine wrapper takes its first step on the next Step. The
 * steps counter shows how far a routine got.
 */
#include "foundation/tasks/Coroutines.h"

#include "foundation/tasks/Coroutine.h"
#include "platform/system/Application.h"
#include "support/ConsoleCapture.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

#include <thread>

namespace ostrel {
namespace {

class CoroutinesTest : public testing::Test
{
protected:
    CoroutinesTest() { FrameClock::SetManual(true); }

    Routine Count()
    {
        // The wait sits in the loop's increment, so a new routine counts once before it first
        // waits.
        for (;; co_await NextFrame())
            ++steps;
    }

    int steps = 0;
    Coroutine counter{[this] { return Count(); }};
    ConsoleCapture console;
};

TEST_F(CoroutinesTest, JobsFromAWorkerRunInOrderWithoutTheClock)
{
    std::vector<int> order;
    std::jthread([&] {
        for (const int job : {1, 2})
            Coroutines::StartMainThread([&order, job] {
                EXPECT_TRUE(Application::IsMainThread());
                order.push_back(job);
                // A job started from the main thread is queued as well, behind those already
                // waiting. Run on the spot, the order would be 1, 10, 2, 20.
                Coroutines::StartMainThread([&order, job] { order.push_back(job * 10); });
            });
    }).join();

    EXPECT_FALSE(FrameClock::IsRunning());
    QCoreApplication::processEvents();
    EXPECT_THAT(order, testing::ElementsAre(1, 2, 10, 20));
    EXPECT_EQ(console.Count("Executing item from Coroutines jobQueue."), 4);
}

TEST_F(CoroutinesTest, AWorkerStartsAndStopsRoutinesThroughTheQueue)
{
    const RoutineHandle first = Coroutines::Start(Count());
    std::jthread([&] {
        Coroutines::Stop(first);
        Coroutines::Start(Count());
    }).join();
    // The worker has finished, yet neither its Stop nor its Start has taken effect; both need the
    // main thread's queue.
    EXPECT_TRUE(first.IsRunning());
    EXPECT_EQ(steps, 1);

    QCoreApplication::processEvents();
    EXPECT_FALSE(first.IsRunning());
    EXPECT_EQ(steps, 2);
}

TEST_F(CoroutinesTest, AStoppedRunEndsAtItsNextStepAndCanThenRestart)
{
    counter.Start();
    EXPECT_EQ(steps, 0);
    FrameClock::Step();
    counter.Stop();
    EXPECT_FALSE(counter.IsRunning());
    // This Start comes between Stop and the step that ends the old run, so it starts nothing: the
    // step finishes the stopped run and steps stays at 1.
    counter.Start();
    FrameClock::Step();
    EXPECT_FALSE(counter.IsRunning());
    EXPECT_FALSE(FrameClock::IsRunning());

    counter.Start();
    FrameClock::Step();
    EXPECT_EQ(steps, 2);
}

TEST_F(CoroutinesTest, ARoutineMayDestroyItsOwnWrapper)
{
    std::optional<Coroutine> wrapper;
    wrapper.emplace(
        [&]() -> Routine {
            // Destroys the wrapper from inside its own running routine. The current step still
            // completes, so the first increment counts, but the routine is not resumed after its
            // wait.
            wrapper.reset();
            ++steps;
            co_await NextFrame();
            ++steps;
        },
        true);
    FrameClock::Step();
    FrameClock::Step();
    EXPECT_EQ(steps, 1);
}

TEST_F(CoroutinesTest, AbortingEndsJobsAndRunsUntilRunningIsAllowedAgain)
{
    counter.Start();
    Coroutines::StartMainThread([] { ADD_FAILURE(); });
    // Drops the queued job as well as the run, and leaves running disallowed, so the Start below
    // counts nothing until keepRunning is set again.
    Coroutines::AbortAll();
    QCoreApplication::processEvents();
    EXPECT_FALSE(counter.IsRunning());

    counter.Start();
    FrameClock::Step();
    EXPECT_EQ(console.Count("Markpoint #1"), 1);
    EXPECT_EQ(steps, 0);

    Coroutines::keepRunning = true;
    counter.Start();
    FrameClock::Step();
    // Withdrawn between two steps, so the run that has already counted once ends at the next step
    // without counting again.
    Coroutines::keepRunning = false;
    FrameClock::Step();
    EXPECT_EQ(console.Count("Markpoint #2"), 1);
    EXPECT_EQ(steps, 1);
}

} // namespace
} // namespace ostrel
