/*
 * Reduces repeated timings to medians and collects judged figures in one list for the whole
 * process. AtMost and AtLeast decide whether a target is met at the moment of recording; Print
 * only lists the results, in the order they were recorded. The list has no lock, so figures must
 * be recorded from one thread at a time.
 */
#include "support/Figures.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <span>
#include <unistd.h>
#include <vector>

namespace ostrel::figures {
namespace {

struct Figure
{
    std::string what;
    double measured;
    // Not owned: it points to a string literal, which outlives the list.
    const char* bound;
    double target;
    std::string unit;
    bool isMet;
};

std::vector<Figure> recorded;

// Sorts the caller's values in place and needs at least one. An even count gives the upper of the
// two middle values: index 2 of 4.
double Median(std::span<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

} // namespace

// Needs at least one run, since the middle element is read without a check.
double MedianMilliseconds(int runs, const std::function<void()>& work)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> durations;
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        work();
        durations.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(durations);
    return durations[durations.size() / 2];
}

double CostRatio(const std::function<void()>& ours, const std::function<void()>& standard)
{
    // The two take turns, so that a change in the machine's load falls on both. A figure near its target would flip
    // with the noise, so batches follow until two in a row agree to within a tenth.
    constexpr int batchSize = 21;
    constexpr int mostBatches = 12;
    constexpr double agreement = 0.1;
    std::vector<double> ratios;
    double previous = 0;
    for (int batch = 0; batch < mostBatches; ++batch) {
        std::array<double, batchSize> batchRatios{};
        // A median of three drops a single outlier on either side. One batch thus runs each work
        // 63 times, and twelve batches 756 times.
        for (double& ratio : batchRatios)
            ratio = MedianMilliseconds(3, ours) / MedianMilliseconds(3, standard);
        ratios.insert(ratios.end(), batchRatios.begin(), batchRatios.end());
        const double median = Median(batchRatios);
        // Medians of 1.20 and then 1.30 differ by 0.10, within the 0.12 allowed, so the loop ends.
        // The first batch has nothing to be compared with.
        if (batch > 0 && std::abs(median - previous) <= agreement * std::min(median, previous))
            break;
        previous = median;
    }
    // Taken over the ratios of all batches, not just the two that agreed.
    return Median(ratios);
}

double ResidentMegabytes()
{
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    long pages = 0;
    long resident = 0;
    if (!statm || std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
        std::abort();
    std::fclose(statm);
    // The file counts in pages: 25,000 resident pages of 4,096 bytes give 102.4.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void AtMost(const std::string& what, double measured, double target, const std::string& unit)
{
    // Equality counts as met, so a target of 0 can be reached.
    recorded.push_back({what, measured, "at most", target, unit, measured <= target});
}

void AtLeast(const std::string& what, double measured, double target, const std::string& unit)
{
    recorded.push_back({what, measured, "at least", target, unit, measured >= target});
}

void Print()
{
    for (const Figure& figure : recorded)
        std::printf("%-6s %-64s %10.2f %-6s (%s %g)\n", figure.isMet ? "met" : "MISSED", figure.what.c_str(),
                    figure.measured, figure.unit.c_str(), figure.bound, figure.target);
}

} // namespace ostrel::figures
