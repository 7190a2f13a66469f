#include "support/Figures.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

namespace ostrel::figures {
namespace {

struct Figure
{
    std::string what;
    double measured;
    const char* bound;
    double target;
    std::string unit;
    bool isMet;
};

std::vector<Figure> recorded;

} // namespace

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
    // The two take turns, so that a change in the machine's load falls on both.
    std::array<double, 21> ratios{};
    for (double& ratio : ratios)
        ratio = MedianMilliseconds(3, ours) / MedianMilliseconds(3, standard);
    std::ranges::sort(ratios);
    return ratios[ratios.size() / 2];
}

void AtMost(const std::string& what, double measured, double target, const std::string& unit)
{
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
