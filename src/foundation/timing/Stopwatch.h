// Library code: no program uses it yet.
#pragma once

#include <chrono>
#include <optional>

namespace ostrel {

/// Adds up the stretches of real time between `Start` and `Stop`. A new one stands at zero.
class Stopwatch
{
public:
    void Start()
    {
        if (!runningSince)
            runningSince = Clock::now();
    }

    void Stop()
    {
        earlier = Elapsed();
        runningSince.reset();
    }

    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Elapsed()).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::duration Elapsed() const { return runningSince ? earlier + (Clock::now() - *runningSince) : earlier; }

    Clock::duration earlier{};
    std::optional<Clock::time_point> runningSince;
};

} // namespace ostrel
