// Library code: no program uses it yet.
#pragma once

#include "foundation/datastructures/ItemHash.h"
#include "foundation/serialization/Context.h"
#include "platform/text/TypeName.h"

#include <algorithm>
#include <unordered_map>

namespace ostrel {

/// How `CountSet::Sorted` lists the items; by default the highest count comes first.
struct CountOrder
{
    bool ascending = false;
    /// Also the items whose count is zero or below.
    bool withNonPositive = false;
};

/// A count for each item, 0 for one that was never set. Items are listed in the order they were first set, so ties
/// come out the same in every run.
template <class T>
class CountSet : public Serializable
{
public:
    using value_type = std::pair<T, int>;

    /// The number of items, also of those whose count is 0 or below.
    int Count() const { return static_cast<int>(entries.size()); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    int operator[](const T& item) const
    {
        const auto found = positions.find(item);
        return found != positions.end() ? entries[found->second].second : 0;
    }

    void Set(const T& item, int count) { CountOf(item) = count; }
    void Add(const T& item, int amount = 1)
    {
        int& count = CountOf(item);
        count = WrappingSum(count, amount);
    }

    void Clear()
    {
        entries.clear();
        positions.clear();
    }

    /// Wraps around beyond 32 bits.
    int Sum() const
    {
        int sum = 0;
        for (const auto& [item, count] : entries)
            sum = WrappingSum(sum, count);
        return sum;
    }

    /// The first with the greatest count. If no count is above 0, it logs an error and gives T's default.
    T MaxItem() const
    {
        const auto best = std::ranges::max_element(entries, {}, &value_type::second);
        if (best != end() && best->second > 0)
            return best->first;
        Log::Error("CountSet::MaxItem() when no item has a non-zero count.");
        return T{};
    }

    /// All that share the greatest count, unless that is negative.
    std::vector<T> MaxItems() const
    {
        std::vector<T> items;
        for (int best = 0; const auto& [item, count] : entries) {
            if (count > best) {
                best = count;
                items.clear();
            }
            if (count == best)
                items.push_back(item);
        }
        return items;
    }

    /// By count.
    std::vector<value_type> Sorted(CountOrder order = {}) const
    {
        std::vector<value_type> sorted = entries;
        if (!order.withNonPositive)
            std::erase_if(sorted, [](const value_type& entry) { return entry.second <= 0; });
        std::ranges::stable_sort(
            sorted, [=](int left, int right) { return order.ascending ? left < right : left > right; },
            &value_type::second);
        return sorted;
    }

    /// Only a set of texts can be saved. Loading keeps the items that the record does not name.
    void Serialize(Context& context, SerializationVersion, Phase) override
    {
        if constexpr (std::same_as<T, QString>) {
            std::vector<value_type> stored = entries;
            stored.resize(context.SerializeCount(Count(), 1 + sizeof(int)));
            for (auto& [item, count] : stored)
                context.Serialize(item).Serialize(count);
            if (context.HasLoaded())
                for (const auto& [item, count] : stored)
                    Set(item, count);
        } else {
            context.Fail(Format("CountSet<T> is not specialized for type {0}.", TypeName(typeid(T))));
        }
    }

private:
    static int WrappingSum(int left, int right) { return static_cast<int>(qint64{left} + right); }

    int& CountOf(const T& item)
    {
        const auto [position, isNew] = positions.try_emplace(item, entries.size());
        if (isNew)
            entries.emplace_back(item, 0);
        return entries[position->second].second;
    }

    std::vector<value_type> entries;
    std::unordered_map<T, std::size_t, ItemHash<T>> positions;
};

} // namespace ostrel
