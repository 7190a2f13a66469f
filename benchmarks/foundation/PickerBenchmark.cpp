/*
 * Holds three pickers to at most one and a half times the cost of a standard library counterpart
 * doing the same job. Each benchmark wraps both sides in lambdas and hands them to Compare, which
 * reports the ratio of their costs. The random generators have fixed seeds, and the weighted
 * benchmarks share one recipe for their weights.
 */
#include "foundation/pickers/RandomPicker.h"
#include "foundation/pickers/Reservoir.h"
#include "foundation/pickers/SortedPicker.h"
#include "support/Figures.h"

#include <numeric>
#include <queue>
#include <random>

namespace ostrel {
namespace {

constexpr int entryCount = 2'000;
constexpr int choiceCount = 200;

std::vector<float> RandomWeights()
{
    Rand rand(1);
    std::vector<float> weights(entryCount);
    std::ranges::generate(weights, [&] { return rand.RandomFloat(1, 100); });
    return weights;
}

void Fill(auto& picker, const std::vector<float>& weights)
{
    // Items are numbered from 0 in the order of the weights, so item 5 weighs weights[5].
    for (int item = 0; const float weight : weights)
        picker.Add(item++, weight);
}

void Compare(const std::string& what, const std::string& counterpart, const auto& ours, const auto& standard)
{
    figures::AtMost(what, figures::CostRatio(ours, standard), 1.5, "x " + counterpart);
}

FIGURES(RandomPickerOperations)
{
    const std::vector<float> weights = RandomWeights();
    // std::reduce may add in another order than the running sum below, so a draw close to total
    // can exceed the last sum. find_if then gives the end iterator, which is never dereferenced.
    const float total = std::reduce(weights.begin(), weights.end());
    Rand rand(2);
    std::minstd_rand engine;
    RandomPicker<int> picker(rand);
    Fill(picker, weights);

    // A picker's weights may change between choices, so it cannot keep the table that a distribution searches.
    Compare(
        "RandomPicker: picking", "std::find_if on a running sum",
        [&] {
            for (int i = 0; i < choiceCount; ++i)
                benchmark::DoNotOptimize(picker.Pick());
        },
        [&] {
            for (int i = 0; i < choiceCount; ++i) {
                const float draw = std::uniform_real_distribution<float>(0, total)(engine);
                float sum = 0;
                benchmark::DoNotOptimize(std::ranges::find_if(weights, [&](float w) { return (sum += w) >= draw; }));
            }
        });

    Compare(
        "RandomPicker: filling and popping", "std::discrete_distribution",
        [&] {
            // Popping uses a picker up, so each run fills a new one: 200 pops leave 1,800 of the
            // 2,000 items.
            RandomPicker<int> shrinking(rand);
            Fill(shrinking, weights);
            for (int i = 0; i < choiceCount; ++i)
                benchmark::DoNotOptimize(shrinking.Pop());
        },
        [&] {
            std::vector<float> left = weights;
            // Erasing changes the weights, so the distribution is built anew for each draw, first
            // over 2,000 weights and last over 1,801. It yields an index into what is left, not
            // the original item number.
            for (int i = 0; i < choiceCount; ++i)
                left.erase(left.begin() + std::discrete_distribution<int>(left.begin(), left.end())(engine));
        });
}

FIGURES(SortedPickerOperations)
{
    const std::vector<float> weights = RandomWeights();
    Compare(
        "SortedPicker: filling and emptying", "std::priority_queue",
        [&] {
            SortedPicker<int> picker;
            Fill(picker, weights);
            while (picker.TryPick())
                benchmark::DoNotOptimize(picker.Pop());
        },
        [&] {
            // The weight comes first because pairs compare by their first member; the item only
            // breaks ties.
            std::priority_queue<std::pair<float, int>> queue;
            for (int item = 0; const float weight : weights)
                queue.emplace(weight, item++);
            for (; !queue.empty(); queue.pop())
                benchmark::DoNotOptimize(queue.top());
        });
}

FIGURES(ReservoirOperations)
{
    constexpr auto stream = std::views::iota(0, 50'000);
    Rand rand(3);
    std::minstd_rand engine;
    Compare(
        "Reservoir: considering", "std::sample",
        [&] {
            Reservoir<int> reservoir(rand);
            for (const int item : stream)
                reservoir.Consider(item);
            benchmark::DoNotOptimize(reservoir.Get());
        },
        [&] {
            // An iota iterator passes for a single-pass one here, so this too samples a stream of unknown length.
            int kept = 0;
            std::sample(stream.begin(), stream.end(), &kept, 1, engine);
            benchmark::DoNotOptimize(kept);
        });
}

} // namespace
} // namespace ostrel
