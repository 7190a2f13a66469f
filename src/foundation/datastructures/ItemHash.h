#pragma once

#include <QHashFunctions>

#include <functional>

namespace ostrel {

/// Hashes by `std::hash`, or else by `qHash`.
template <class T>
struct ItemHash
{
    // As with `std::hash`, `noexcept` lets the table do without stored hashes where they are cheap.
    std::size_t operator()(const T& item) const noexcept(std::is_scalar_v<T>)
    {
        if constexpr (std::is_default_constructible_v<std::hash<T>>)
            return std::hash<T>()(item);
        else
            return qHash(item, 0);
    }
};

} // namespace ostrel
