/*
 * Compares CountSet and DynBitSet with the standard containers that could stand in for them. Each
 * comparison hands two callables that do the same work on the same input to one helper, which
 * fails ours if it costs more than 1.5 times the standard. Inputs are drawn at random from a fixed
 * seed. Results go through DoNotOptimize, as the compiler could otherwise drop the work being
 * timed.
 */
#include "foundation/datastructures/CountSet.h"
#include "foundation/datastructures/DynBitSet.h"

#include "support/Figures.h"

#include <span>
#include <unordered_map>

namespace ostrel {
namespace {

// With 20,000 draws from about 2,000 numbers, each number comes up about ten times, so counting
// mostly raises existing counts and seldom inserts.
constexpr int drawCount = 20'000;
constexpr int distinctCount = 2'000;
constexpr int indexCount = 50'000;
constexpr int highestIndex = 100'000;

void Compare(const std::string& what, const std::string& counterpart, const auto& ours, const auto& standard)
{
    // The ratio is our cost over the standard's: 3 ms against 2 ms gives 1.5, just within the
    // limit.
    figures::AtMost(what, figures::CostRatio(ours, standard), 1.5, "x " + counterpart);
}

template <class T>
void CompareCountSets(const std::string& kind, const std::vector<T>& draws)
{
    const auto countAll = [](const auto& items, auto& counts, const auto& add) {
        for (const T& item : items)
            add(counts, item);
    };
    const auto addOurs = [](CountSet<T>& counts, const T& item) { counts.Add(item); };
    const auto addStandard = [](std::unordered_map<T, int>& counts, const T& item) { ++counts[item]; };

    // The containers are created inside the callables, so their growth and destruction are part of
    // the cost.
    Compare(
        "CountSet of " + kind + ": counting", "std::unordered_map",
        [&] {
            CountSet<T> counts;
            countAll(draws, counts, addOurs);
            benchmark::DoNotOptimize(counts.Count());
        },
        [&] {
            std::unordered_map<T, int> counts;
            countAll(draws, counts, addStandard);
            benchmark::DoNotOptimize(counts.size());
        });

    // Half of the lookups are for items that were never counted.
    const std::span half = std::span(draws).first(draws.size() / 2);
    CountSet<T> ours;
    std::unordered_map<T, int> standard;
    countAll(half, ours, addOurs);
    countAll(half, standard, addStandard);
    Compare(
        "CountSet of " + kind + ": looking up", "std::unordered_map",
        [&] {
            for (const T& item : draws)
                benchmark::DoNotOptimize(ours[item]);
        },
        [&] {
            for (const T& item : draws) {
                // Looking up with operator[] would insert the missing items, and so change the map
                // while it is being measured.
                const auto found = standard.find(item);
                benchmark::DoNotOptimize(found != standard.end() ? found->second : 0);
            }
        });

    // The map keeps no record of its greatest count, so the standard side walks through all
    // entries and compares their second members.
    Compare(
        "CountSet of " + kind + ": finding the greatest count", "std::unordered_map",
        [&] { benchmark::DoNotOptimize(ours.MaxItem()); },
        [&] { benchmark::DoNotOptimize(std::ranges::max_element(standard, {}, &std::pair<const T, int>::second)); });
}

FIGURES(CountSetOperations)
{
    Rand rand(1);
    std::vector<int> numbers;
    std::vector<QString> texts;
    for (int i = 0; i < drawCount; ++i) {
        numbers.push_back(rand.RandomInt(0, distinctCount));
        // The same numbers as text, so both runs count the same distribution and differ only in
        // the cost of hashing, comparing and copying the items.
        texts.push_back(QString::number(numbers.back()));
    }
    CompareCountSets("numbers", numbers);
    CompareCountSets("texts", texts);
}

/// Grows the bits to reach the index, as the set does.
void Put(std::vector<bool>& bits, int index, bool state)
{
    // Writing past the end of a vector<bool> is undefined, so it grows first, with the new bits
    // false. Index 9 on an empty vector makes ten bits and then sets the last.
    if (index >= std::ssize(bits))
        bits.resize(index + 1);
    bits[index] = state;
}

std::vector<bool> BitsOf(std::span<const int> indices)
{
    std::vector<bool> bits;
    for (const int index : indices)
        Put(bits, index, true);
    return bits;
}

FIGURES(DynBitSetOperations)
{
    Rand rand(1);
    std::vector<int> indices(indexCount);
    std::ranges::generate(indices, [&] { return rand.RandomInt(0, highestIndex); });
    const auto forEachIndex = [&](const auto& operation) {
        for (const int index : indices)
            operation(index);
    };

    // Both live outside the callables, so repeated runs reuse the room gained by the first. Each
    // run removes all that it added, so the sets have no members when the next comparison fills
    // them.
    DynBitSet ours;
    std::vector<bool> standard;
    Compare(
        "DynBitSet: adding and removing", "std::vector<bool>",
        [&] {
            forEachIndex([&](int index) { ours.Add(index); });
            forEachIndex([&](int index) { ours.Remove(index); });
        },
        [&] {
            forEachIndex([&](int index) { Put(standard, index, true); });
            forEachIndex([&](int index) { Put(standard, index, false); });
        });

    const std::span half = std::span(indices).first(indices.size() / 2);
    ours.Add(half);
    standard = BitsOf(half);
    Compare(
        "DynBitSet: looking up", "std::vector<bool>",
        [&] { forEachIndex([&](int index) { benchmark::DoNotOptimize(ours.Contains(index)); }); },
        [&] {
            // The vector reaches only to the highest index of the first half, so the length is
            // checked before the bit is read.
            forEachIndex([&](int index) { benchmark::DoNotOptimize(index < std::ssize(standard) && standard[index]); });
        });

    Compare(
        "DynBitSet: listing the members", "std::vector<bool>",
        [&] {
            for (const int index : ours)
                benchmark::DoNotOptimize(index);
        },
        [&] {
            // The vector has to be tested at every position, close to 100,000 of them, to find at
            // most 25,000 members.
            for (int index = 0; index < std::ssize(standard); ++index)
                if (standard[index])
                    benchmark::DoNotOptimize(index);
        });

    // The two halves share no draws, though the same index may have been drawn in both, so the
    // union also meets bits that are already set.
    const std::span rest = std::span(indices).last(indices.size() - half.size());
    const DynBitSet other(rest);
    const std::vector<bool> otherStandard = BitsOf(rest);
    Compare(
        "DynBitSet: uniting", "std::vector<bool>",
        [&] {
            const DynBitSet united = ours + other;
            benchmark::DoNotOptimize(united.NumItems());
        },
        [&] {
            // Works on a copy because our side builds a new set too. It is lengthened to the
            // longer of the two before the other's bits are written, and bits are only ever set,
            // so those already there survive.
            std::vector<bool> united = standard;
            united.resize(std::max(united.size(), otherStandard.size()));
            for (size_t index = 0; index < otherStandard.size(); ++index)
                if (otherStandard[index])
                    united[index] = true;
            benchmark::DoNotOptimize(united.size());
        });
}

} // namespace
} // namespace ostrel
