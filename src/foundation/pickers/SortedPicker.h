// Library code: no program uses it yet.
#pragma once

#include "foundation/error/Error.h"
#include "foundation/pickers/IPicker.h"

#include <algorithm>
#include <vector>

namespace ostrel {

/// Hands out the heaviest entry, or an even choice among the heaviest few. It sorts only when a choice needs the order,
/// and equal weights stay in the order they were in.
template <class T>
class SortedPicker final : public IPicker<T>
{
public:
    using typename IPicker<T>::Bundle;
    using IPicker<T>::Add;
    using IPicker<T>::Pick;
    using IPicker<T>::Pop;

    /// An item, and where it stands; -1 when nothing could be chosen.
    struct Choice
    {
        T item{};
        int position = -1;
    };

    explicit SortedPicker(IRand& rng = Rand::Default()) : IPicker<T>(rng) {}

    void Add(T item, float weight) override
    {
        if (!this->AcceptsWeight(item, weight))
            return;
        this->Append(std::move(item), weight);
        isDirty |= weight != 0;
    }

    int Update(const T& item, float weight) override
    {
        if (!this->AcceptsWeight(item, weight))
            return 0;
        int matches = 0;
        for (Bundle& entry : this->options) {
            if (entry.item == item) {
                isDirty |= entry.weight != weight;
                this->Reweigh(entry, weight);
                ++matches;
            }
        }
        return matches;
    }

    /// The heaviest item, without a draw. `probability` is 0 for an empty picker.
    T Pick(float& probability) override
    {
        Bundle heaviest = PickPopChecks() ? this->options.constFirst() : Bundle{};
        probability = heaviest.weight;
        return std::move(heaviest.item);
    }

    T Pop(float& probability) override
    {
        Bundle heaviest = PickPopChecks() ? this->Take(0) : Bundle{};
        probability = heaviest.weight;
        return std::move(heaviest.item);
    }

    /// Up to `n` items that weigh something, heaviest first. A negative `n` is an error.
    ErrorOr<std::vector<T>> PickTop(int n)
    {
        if (n < 0)
            return NegativeAmount(n);
        if (this->Count() > 0)
            SortIfDirty();
        return std::vector<T>(this->begin(), std::ranges::next(this->begin(), n, this->end()));
    }

    /// The same, and their entries are removed.
    ErrorOr<std::vector<T>> PopTop(int n)
    {
        if (n < 0)
            return NegativeAmount(n);
        std::vector<T> items;
        while (std::ssize(items) < n && this->Count() > 0)
            items.push_back(Pop());
        return items;
    }

    T PickFromTop(int n) { return GetFromTop(n).item; }

    T PopFromTop(int n)
    {
        const int position = GetFromTop(n).position;
        return position >= 0 ? this->Take(position).item : T{};
    }

    /// An even choice among the `n` heaviest, with one draw. Entries that weigh 0 take part only if there are no
    /// others.
    Choice GetFromTop(int n)
    {
        SortIfDirty();
        int candidates = std::min(n, this->Count());
        if (candidates == 0) {
            Log::Error(n == 0 ? "Picking items from top 0 of a SortedPicker. Can't do that :("
                              : "Picking items from SortedPicker when no item has a non-zero probability.");
            candidates = std::min(n, this->Extent());
        }
        if (candidates <= 0) {
            Log::Error(nothingToPick);
            return {};
        }
        const int position = this->rng->RandomInt(0, candidates);
        return {this->options.at(position).item, position};
    }

private:
    static constexpr const char* nothingToPick = "Cannot pick random entry from empty SortedPicker instance.";

    static Error NegativeAmount(int n) { return Error(Format("Cannot take {0} items from a SortedPicker.", n)); }

    /// Brings the heaviest entry to the front, and tells whether there is one.
    bool PickPopChecks()
    {
        SortIfDirty();
        if (this->Count() <= 0)
            Log::Error(
                "Picking items from SortedPicker when no item has a non-zero probability. Including zero entries for now.");
        if (!this->TryPick())
            Log::Error(nothingToPick);
        return this->TryPick();
    }

    void SortIfDirty()
    {
        if (std::exchange(isDirty, false))
            std::ranges::stable_sort(this->options, std::greater(), &Bundle::weight);
    }

    bool isDirty = false;
};

} // namespace ostrel
