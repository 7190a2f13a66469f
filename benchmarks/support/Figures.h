#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace ostrel::figures {

/// The median duration of some runs of the work, in milliseconds.
double MedianMilliseconds(int runs, const std::function<void()>& work);
/// How many times as long the first work takes as the second, measured again until the figure holds to within a tenth.
double CostRatio(const std::function<void()>& ours, const std::function<void()>& standard);
/// The memory that the process holds in RAM, in millions of bytes.
double ResidentMegabytes();

/// Records a measured figure with its target; the program lists them all when it ends.
void AtMost(const std::string& what, double measured, double target, const std::string& unit);
void AtLeast(const std::string& what, double measured, double target, const std::string& unit);

void Print();

} // namespace ostrel::figures

/// Declares a benchmark that runs once and does its own measuring.
#define FIGURES(name)                                                                                                  \
    void name();                                                                                                       \
    void Measure##name(benchmark::State& state)                                                                        \
    {                                                                                                                  \
        for ([[maybe_unused]] auto once : state)                                                                       \
            name();                                                                                                    \
    }                                                                                                                  \
    BENCHMARK(Measure##name)->Name(#name)->Iterations(1)->Unit(benchmark::kMillisecond);                               \
    void name()
