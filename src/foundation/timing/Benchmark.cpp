/*
 * Times a titled task and logs its milliseconds.
 */
#include "foundation/timing/Benchmark.h"

#include "foundation/logging/Log.h"

namespace ostrel {
namespace {

constexpr const char* report = "Task '{0}' took {1} ms";

} // namespace

Benchmark::Benchmark(QString title) : title(std::move(title))
{
    stopwatch.Start();
}

void Benchmark::End() const
{
    Log::Debug(report, title, Millies());
}

void Benchmark::Dispose()
{
    // The destructor calls this again, so the flag limits the line to one.
    if (!std::exchange(isDisposed, true))
        Log::Info(report, title, Millies());
}

} // namespace ostrel
