#pragma once

#include "platform/frames/Routine.h"

namespace ostrel {

/// A routine that can be stopped and started afresh. A run begins with the frame after its start, and ends at the
/// latest with this object, so the routine may use whatever owns it.
class Coroutine
{
public:
    using RoutineGetter = std::function<Routine()>;

    explicit Coroutine(RoutineGetter routine, bool autostart = false);
    ~Coroutine();
    Q_DISABLE_COPY_MOVE(Coroutine)

    /// Does nothing until the previous run has ended, which after `Stop` is at that run's next step.
    void Start();
    void Stop();
    /// False as soon as a stop has been asked for.
    bool IsRunning() const;

private:
    struct State;
    static Routine Run(std::shared_ptr<State> state);

    /// Shared with the run, which may destroy this object from within.
    std::shared_ptr<State> state;
    RoutineHandle run;
};

} // namespace ostrel
