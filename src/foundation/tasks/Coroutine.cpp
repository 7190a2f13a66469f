#include "foundation/tasks/Coroutine.h"

#include "foundation/logging/Log.h"
#include "foundation/tasks/Coroutines.h"

namespace ostrel {

// The flags of a run, kept apart from the `Coroutine` so that the run can still read them once
// that object is gone.
struct Coroutine::State
{
    bool MayResume() const
    {
        if (Coroutines::keepRunning)
            return !doStop;
        Log::Info(hasBegun ? "Explicitly aborting coroutine. Markpoint #2"
                           : "Explicitly aborting coroutine. Markpoint #1");
        return false;
    }

    RoutineGetter routine;
    bool doStop = false;
    bool hasBegun = false;
};

Coroutine::Coroutine(RoutineGetter routine, bool autostart) : state(std::make_shared<State>(std::move(routine)))
{
    if (autostart)
        Start();
}

Coroutine::~Coroutine()
{
    run.Stop();
}

void Coroutine::Start()
{
    // Clearing the flags while a stopped run still waits for its next step would bring that run
    // back to life.
    if (run.IsRunning() || run.IsExecuting())
        return;
    state->doStop = false;
    state->hasBegun = false;
    run = Coroutines::Start(Run(state), [state = state] { return state->MayResume(); });
}

void Coroutine::Stop()
{
    state->doStop = true;
    // A routine that stops itself does not sit out its next wait.
    if (run.IsExecuting())
        run.Stop();
}

bool Coroutine::IsRunning() const
{
    return run.IsRunning() && !state->doStop;
}

Routine Coroutine::Run(std::shared_ptr<State> state)
{
    Routine inner = state->routine();
    // Waiting here first keeps the routine's start out of the caller's frame, and `hasBegun` tells
    // the two abort messages apart.
    co_await NextFrame();
    state->hasBegun = true;
    co_await inner;
}

} // namespace ostrel
