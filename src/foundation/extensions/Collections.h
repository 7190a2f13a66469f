#pragma once

#include "foundation/error/Error.h"
#include "foundation/logging/Log.h"

#include <algorithm>
#include <concepts>
#include <functional>
#include <list>
#include <numeric>
#include <ranges>
#include <vector>

/// Queries and changes for any list or array. Elements are visited in order, and a callback must not add or remove any.
namespace ostrel::Extensions {

template <class R>
using ElementOf = std::ranges::range_value_t<R>;

template <class F, class R>
concept PredicateOn = std::predicate < F&,
        const ElementOf<R>
& > ;

/// Anything with a size and an indexer, such as a ring buffer.
template <class C>
concept Indexable = requires(const C& collection)
{
    collection[std::size(collection)];
};

template <std::ranges::range R>
bool Every(const R& items, PredicateOn<R> auto predicate)
{
    return std::ranges::all_of(items, predicate);
}

template <std::ranges::range R>
bool Some(const R& items, PredicateOn<R> auto predicate)
{
    return std::ranges::any_of(items, predicate);
}

/// The opposite of `Every`, not of `Some`: true as soon as one element fails the predicate.
template <std::ranges::range R>
bool None(const R& items, PredicateOn<R> auto predicate)
{
    return !Every(items, predicate);
}

template <std::ranges::range R>
int Tally(const R& items, PredicateOn<R> auto predicate)
{
    return static_cast<int>(std::ranges::count_if(items, predicate));
}

/// The first match, or a default-constructed element.
template <std::ranges::random_access_range R>
ElementOf<R> Find(const R& items, PredicateOn<R> auto predicate)
{
    const auto found = std::ranges::find_if(items, predicate);
    return found != std::ranges::end(items) ? *found : ElementOf<R>{};
}

/// The node of the first match, or the list's end.
template <class T>
auto FindFirstNode(std::list<T>& items, std::predicate<const T&> auto predicate)
{
    return std::ranges::find_if(items, predicate);
}

template <class T>
auto Find(std::list<T>& items, std::predicate<const T&> auto predicate)
{
    return FindFirstNode(items, predicate);
}

/// The node of the last match, or the list's end.
template <class T>
auto FindLastNode(std::list<T>& items, std::predicate<const T&> auto predicate)
{
    const auto found = std::find_if(items.rbegin(), items.rend(), predicate);
    return found != items.rend() ? std::prev(found.base()) : items.end();
}

/// The position of the first match, or -1.
template <std::ranges::forward_range R>
int IndexOf(const R& items, PredicateOn<R> auto predicate)
{
    const auto found = std::ranges::find_if(items, predicate);
    return found != std::ranges::end(items) ? static_cast<int>(std::distance(std::ranges::begin(items), found)) : -1;
}

template <std::ranges::forward_range R>
int IndexOf(const R& items, const ElementOf<R>& item)
{
    return IndexOf(items, [&](const ElementOf<R>& element) { return item == element; });
}

template <std::ranges::range R>
bool Contains(const R& items, const ElementOf<R>& item)
{
    return std::ranges::find(items, item) != std::ranges::end(items);
}

/// The number of a standard map's entries that hold the value.
template <class Map>
int CountValues(const Map& map, const typename Map::mapped_type& value)
{
    return static_cast<int>(std::ranges::count(map | std::views::values, value));
}

/// The callback takes the element, or the element and its index.
template <std::ranges::range R, class F>
void ForEach(R&& items, F callback)
{
    if constexpr (std::invocable<F&, std::ranges::range_reference_t<R>>)
        std::ranges::for_each(items, callback);
    else
        for (int index = 0; auto&& item : items)
            callback(item, index++);
}

void Visit(std::ranges::range auto&& items, auto callback)
{
    std::ranges::for_each(items, callback);
}

/// Replaces each element by the callback's result.
template <std::ranges::range R>
R& Transform(R& items, auto callback)
{
    for (auto&& item : items)
        item = std::invoke(callback, item);
    return items;
}

template <std::ranges::sized_range R, class F>
auto Map(const R& items, F transform)
{
    std::vector<std::remove_cvref_t<std::invoke_result_t<F&, const ElementOf<R>&>>> results;
    results.reserve(std::ranges::size(items));
    for (const auto& item : items)
        results.push_back(std::invoke(transform, item));
    return results;
}

auto MapToArray(const std::ranges::sized_range auto& items, auto transform)
{
    return Map(items, transform);
}

template <std::ranges::sized_range R>
std::vector<ElementOf<R>> Filter(const R& items, PredicateOn<R> auto predicate)
{
    std::vector<ElementOf<R>> matches;
    matches.reserve(std::ranges::size(items));
    std::ranges::copy_if(items, std::back_inserter(matches), predicate);
    return matches;
}

/// The reducer takes the accumulator and the element, and may go on to take the index and the collection.
template <Indexable C, class V>
V Reduce(const C& items, auto reducer, V initial)
{
    V accumulator = std::move(initial);
    for (int index = 0, count = static_cast<int>(std::size(items)); index < count; ++index) {
        if constexpr (requires { reducer(std::move(accumulator), items[index]); })
            accumulator = reducer(std::move(accumulator), items[index]);
        else
            accumulator = reducer(std::move(accumulator), items[index], index, items);
    }
    return accumulator;
}

/// Starts from a default-constructed element, not from the first.
auto Reduce(const Indexable auto& items, auto reducer)
{
    return Reduce(items, reducer, std::remove_cvref_t<decltype(items[0])>{});
}

/// Adds in order and in the elements' own precision; integers wrap around.
template <std::ranges::range R>
ElementOf<R> Sum(const R& numbers)
{
    using Accumulator = std::conditional_t<std::integral<ElementOf<R>>, quint64, ElementOf<R>>;
    return static_cast<ElementOf<R>>(std::accumulate(std::begin(numbers), std::end(numbers), Accumulator{}));
}

/// Removes in constant time: the last element takes the place. An index outside the list fails and changes nothing.
template <std::ranges::random_access_range List>
Error RemoveAtSwap(List& items, qsizetype index)
{
    if (index < 0 || index >= std::ssize(items))
        return IndexOutOfRange(index, std::ssize(items));
    if (index != std::ssize(items) - 1)
        items[index] = std::move(items.back());
    items.pop_back();
    return Error::none;
}

/// Removes the first equal element as `RemoveAtSwap` does. False when there is none.
template <std::ranges::random_access_range List>
bool RemoveSwap(List& items, const ElementOf<List>& item)
{
    const auto found = std::ranges::find(items, item);
    if (found == items.end())
        return false;
    return !RemoveAtSwap(items, found - items.begin()).HasError();
}

template <class T>
void Resize(std::vector<T>& items, std::size_t size, const std::type_identity_t<T>& element)
{
    items.resize(size, element);
}

namespace detail {

int BestIndex(const std::ranges::random_access_range auto& items, auto isReplacedBy, const char* emptyMessage)
{
    if (std::ranges::empty(items)) {
        Log::Error(emptyMessage);
        return -1;
    }
    return static_cast<int>(std::ranges::max_element(items, isReplacedBy) - std::ranges::begin(items));
}

inline constexpr const char* noMin = "Cannot find Min in empty collection.";
inline constexpr const char* noMax = "Cannot find Max in empty collection.";

} // namespace detail

/// With `a > b` as the comparison, the position of the first smallest element. An empty list is logged and gives -1.
int ArgMin(const std::ranges::random_access_range auto& items, auto cmp)
{
    return detail::BestIndex(items, cmp, detail::noMin);
}

/// With `a > b` as the comparison, the position of the first greatest element. An empty list is logged and gives -1.
template <std::ranges::random_access_range R>
int ArgMax(const R& items, auto cmp)
{
    const auto flipped = [&](const ElementOf<R>& best, const ElementOf<R>& candidate) { return cmp(candidate, best); };
    return detail::BestIndex(items, flipped, detail::noMax);
}

/// `cmp(best, candidate)` says whether the candidate takes over, so this wants `a > b`.
/// An empty list is logged and gives a default-constructed element.
template <std::ranges::random_access_range R>
ElementOf<R> Min(const R& items, auto cmp)
{
    const int index = ArgMin(items, cmp);
    return index >= 0 ? items[index] : ElementOf<R>{};
}

/// As `Min`, so this wants `a < b`.
template <std::ranges::random_access_range R>
ElementOf<R> Max(const R& items, auto cmp)
{
    const int index = detail::BestIndex(items, cmp, detail::noMax);
    return index >= 0 ? items[index] : ElementOf<R>{};
}

} // namespace ostrel::Extensions
