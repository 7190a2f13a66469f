#pragma once

#include "foundation/extensions/Collections.h"
#include "foundation/random/Rand.h"

#include <tuple>

/// Even choices among a collection's elements. A choice from an empty collection draws nothing, is logged as an error
/// and gives a default-constructed element.
namespace ostrel::Extensions {
namespace detail {

/// Reservoir sampling: one draw for each candidate, and no list of them.
template <class T>
T PickInOnePass(std::ranges::range auto&& candidates, IRand& rng)
{
    T kept{};
    for (std::size_t seen = 0; const auto& candidate : candidates) {
        bool isTaken = rng.OneIn(++seen);
        if constexpr (requires { kept.operator->(); } || std::is_pointer_v<T>)
            isTaken = isTaken || !kept;
        if (isTaken)
            kept = candidate;
    }
    return kept;
}

} // namespace detail

/// Draws once.
template <std::ranges::random_access_range R>
ElementOf<R> Random(const R& items, IRand& rng = Rand::Default())
{
    if (std::ranges::empty(items)) {
        Log::Error("Cannot pick random item from empty collection. Returning a default constructed item instead.");
        return {};
    }
    return items[rng.RandomInt(0, static_cast<int>(std::ranges::size(items)))];
}

/// An entry of a standard map. Draws once for each.
template <class Map, class Entry = std::pair<typename Map::key_type, typename Map::mapped_type>>
Entry Random(const Map& map, IRand& rng = Rand::Default())
{
    if (map.empty())
        Log::Error("Cannot pick random item from empty dictionary. Returning a default constructed item instead.");
    return detail::PickInOnePass<Entry>(map, rng);
}

/// Draws once for each match. Without a match it gives a default-constructed element, silently.
template <std::ranges::forward_range R>
ElementOf<R> FindRandom(const R& items, PredicateOn<R> auto predicate, IRand& rng = Rand::Default())
{
    if (std::ranges::empty(items)) {
        constexpr bool isList = requires(R list)
        {
            list.clear();
        };
        Log::Error(isList ? "Calling FindRandom on an empty list." : "Calling FindRandom on an empty array.");
    }
    return detail::PickInOnePass<ElementOf<R>>(items | std::views::filter(predicate), rng);
}

/// Takes an element out as `RemoveAtSwap` does.
template <std::ranges::random_access_range List>
ElementOf<List> RemoveRandomSwap(List& items)
{
    if (items.empty()) {
        Log::Error("Tried to remove random value from empty list. Returning default list value.");
        return {};
    }
    const int index = Rand::Int(0, static_cast<int>(items.size()));
    ElementOf<List> removed = std::move(items[index]);
    std::ignore = RemoveAtSwap(items, index); // The index was drawn from within the list.
    return removed;
}

/// Unlike `std::shuffle`, it gives the same order for a seed with every standard library.
template <std::ranges::random_access_range R>
R& Shuffle(R& items, IRand& rand = Rand::Default())
{
    const auto first = std::ranges::begin(items);
    for (int count = static_cast<int>(std::ranges::size(items)); count > 1; --count)
        std::iter_swap(first + rand.RandomInt(0, count), first + (count - 1));
    return items;
}

} // namespace ostrel::Extensions
