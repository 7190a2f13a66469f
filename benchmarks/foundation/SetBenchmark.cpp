/*
 * Compares adding, removing and looking up in Set with std::unordered_set, once for integers and
 * once for the same integers as text, and allows at most one and a half times the standard's cost.
 */
#include "foundation/datastructures/Set.h"

#include "support/Figures.h"

#include <span>

namespace ostrel {
namespace {

constexpr int itemCount = 20'000;

template <class T>
void CompareWithStandard(const std::string& kind, const std::vector<T>& items)
{
    const auto report = [&](const std::string& what, const auto& ours, const auto& standard) {
        figures::AtMost("Set of " + kind + ": " + what, figures::CostRatio(ours, standard), 1.5,
                        "x std::unordered_set");
    };
    const auto forEachItem = [&](const auto& operation) {
        for (const T& item : items)
            benchmark::DoNotOptimize(operation(item));
    };

    Set<T> ours;
    std::unordered_set<T> standard;
    report(
        "adding and removing",
        [&] {
            // A run leaves the set empty, so the next one starts from the same state. If a number
            // was drawn twice, its second adding and second removal find nothing to do.
            forEachItem([&](const T& item) { return ours.TryAdd(item); });
            forEachItem([&](const T& item) { return ours.Remove(item); });
        },
        [&] {
            forEachItem([&](const T& item) { return standard.insert(item).second; });
            forEachItem([&](const T& item) { return standard.erase(item); });
        });

    // Filled only after the first report, whose runs would remove these items again. With the
    // first 10,000 of 20,000 items present, about half the lookups hit and half miss.
    const std::span half = std::span(items).first(items.size() / 2);
    ours.AddRange(half);
    standard.insert(half.begin(), half.end());
    report(
        "looking up", [&] { forEachItem([&](const T& item) { return ours.Contains(item); }); },
        [&] { forEachItem([&](const T& item) { return standard.contains(item); }); });
}

FIGURES(SetOperations)
{
    Rand rand(1);
    std::vector<int> numbers;
    std::vector<QString> texts;
    for (int i = 0; i < itemCount; ++i) {
        numbers.push_back(rand.RandomInt(0, 1'000'000'000));
        texts.push_back(QString::number(numbers.back()));
    }
    CompareWithStandard("numbers", numbers);
    CompareWithStandard("texts", texts);
}

} // namespace
} // namespace ostrel
