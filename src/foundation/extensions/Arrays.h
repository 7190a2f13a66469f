// Library code: no program uses it yet.
#pragma once

#include "foundation/error/Error.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

/// Helpers that make new arrays from old ones, and choices among arguments.
namespace ostrel::Utils {

template <class T>
[[nodiscard]] std::vector<T> ArrayPush(std::vector<T> array, std::type_identity_t<T> item)
{
    array.push_back(std::move(item));
    return array;
}

/// Fails for an index outside the array.
template <class T>
ErrorOr<std::vector<T>> ArrayRemoveAt(std::vector<T> array, qsizetype index)
{
    if (index < 0 || index >= std::ssize(array))
        return IndexOutOfRange(index, std::ssize(array));
    array.erase(array.begin() + index);
    return array;
}

template <class T>
[[nodiscard]] std::vector<T> ArrayRemoveAll(std::vector<T> array, const std::type_identity_t<T>& item)
{
    std::erase(array, item);
    return array;
}

template <std::swappable T>
void Swap(T& left, T& right)
{
    std::ranges::swap(left, right);
}

/// A view that runs through one array after the other. It copies nothing, so they must outlive it.
template <std::ranges::contiguous_range First, std::ranges::contiguous_range... Rest>
auto Combine(First&& first,
             Rest&&... rest) requires(std::ranges::borrowed_range<First>&&...&& std::ranges::borrowed_range<Rest>)
{
    using Sequence = std::span<const std::ranges::range_value_t<First>>;
    return std::array{Sequence(first), Sequence(rest)...} | std::views::join;
}

/// A sorted copy of a, and the items of b in the same new order. Items of b beyond a's length are reset to the default.
/// Fails when b is shorter than a.
template <class T, class U>
ErrorOr<std::pair<std::vector<T>, std::vector<U>>> PairwiseSort(std::strict_weak_order<T, T> auto isLess,
                                                                const std::vector<T>& a, const std::vector<U>& b)
{
    if (b.size() < a.size())
        return Error(QStringLiteral("The second list has %1 items, fewer than the %2 of the first.")
                         .arg(b.size())
                         .arg(a.size()));
    std::vector<std::size_t> order(a.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, [&](std::size_t left, std::size_t right) { return isLess(a[left], a[right]); });

    std::pair<std::vector<T>, std::vector<U>> sorted;
    for (const std::size_t index : order) {
        sorted.first.push_back(a[index]);
        sorted.second.push_back(b[index]);
    }
    sorted.second.resize(b.size());
    return sorted;
}

namespace detail {

/// The type's own order, with NaN below every number.
struct DefaultOrder
{
    template <class T>
    bool operator()(const T& left, const T& right) const
    {
        if constexpr (std::floating_point<T>)
            return std::isnan(left) ? !std::isnan(right) : left < right;
        else
            return left < right;
    }
};

} // namespace detail

template <class T, class U>
ErrorOr<std::pair<std::vector<T>, std::vector<U>>> PairwiseSort(const std::vector<T>& a, const std::vector<U>& b)
{
    return PairwiseSort(detail::DefaultOrder(), a, b);
}

/// The position of the first greatest argument. NaN is below every number.
template <class T>
int ArgMax(const T& first, const std::same_as<T> auto&... rest)
{
    const std::array values{first, rest...};
    return static_cast<int>(std::ranges::max_element(values, detail::DefaultOrder()) - values.begin());
}

/// The position of the first smallest argument. NaN is below every number.
template <class T>
int ArgMin(const T& first, const std::same_as<T> auto&... rest)
{
    const std::array values{first, rest...};
    return static_cast<int>(std::ranges::min_element(values, detail::DefaultOrder()) - values.begin());
}

} // namespace ostrel::Utils
