// Library code: no program uses it yet.
#pragma once

#include "foundation/pickers/IPicker.h"

#include <algorithm>
#include <ranges>

namespace ostrel {

/// Chooses an entry with a chance in proportion to its weight. Every choice makes one draw, also a failing one.
template <class T>
class RandomPicker final : public IPicker<T>
{
public:
    using typename IPicker<T>::Bundle;
    using IPicker<T>::Add;
    using IPicker<T>::Pick;
    using IPicker<T>::Pop;

    explicit RandomPicker(IRand& rng = Rand::Default()) : IPicker<T>(rng) {}
    /// Each item weighs 1.
    RandomPicker(IRand& rng, const std::ranges::input_range auto& items) : IPicker<T>(rng)
    {
        for (const auto& item : items)
            Add(item);
    }
    explicit RandomPicker(const std::ranges::input_range auto& items) : RandomPicker(Rand::Default(), items) {}

    void Add(T item, float weight) override
    {
        if (!this->AcceptsWeight(item, weight))
            return;
        this->Append(std::move(item), weight);
        max += weight;
    }

    int Update(const T& item, float weight) override
    {
        if (!this->AcceptsWeight(item, weight))
            return 0;
        int matches = 0;
        for (Bundle& entry : this->options) {
            if (entry.item == item) {
                max = max - entry.weight + weight;
                this->Reweigh(entry, weight);
                ++matches;
            }
        }
        return matches;
    }

    int Remove(const T& item) override
    {
        // The order decides how the total is rounded, and with it the draws that follow.
        for (const Bundle& entry : std::as_const(this->options) | std::views::reverse)
            if (entry.item == item)
                max -= entry.weight;
        return IPicker<T>::Remove(item);
    }

    /// `probability` is -1 for an empty picker.
    T Pick(float& probability) override
    {
        auto [position, entry] = Draw();
        probability = entry.weight;
        return std::move(entry.item);
    }

    T Pop(float& probability) override
    {
        auto [position, entry] = Draw();
        probability = entry.weight;
        if (this->TryPick())
            max -= this->Take(position).weight;
        return std::move(entry.item);
    }

    /// The first of the first `n` entries at which the running sum of weights reaches `rand`, with its position.
    /// If there is none, it logs an error and gives the last entry of all.
    std::pair<int, Bundle> GetRandom(float rand, int n) const
    {
        const QList<Bundle>& entries = this->options;
        if (entries.isEmpty()) {
            Log::Error("Cannot pick random entry from empty RandomPicker instance of type {0}", TypeName(typeid(T)));
            return {0, {.weight = -1}};
        }
        float sum = 0;
        for (int i = 0, end = std::min(n, this->Extent()); i < end; ++i) {
            sum += entries[i].weight;
            if (sum >= rand && entries[i].weight != 0)
                return {i, entries[i]};
        }
        Log::Error("Random picker did not pick anything. Returning last item instead.");
        return {this->Extent() - 1, entries.last()};
    }

private:
    std::pair<int, Bundle> Draw() { return GetRandom(this->rng->RandomFloat(0, max), this->Extent()); }

    /// The total weight, kept up with every change and never summed afresh.
    float max = 0;
};

} // namespace ostrel
