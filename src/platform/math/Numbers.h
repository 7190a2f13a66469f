#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>

namespace ostrel {

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float degreesToRadians = pi / 180;
inline constexpr float radiansToDegrees = 180 / pi;

/// Truncates toward zero. NaN gives 0 and whatever lies outside the type's range gives the nearer limit.
template <std::integral T>
constexpr T Saturate(double value)
{
    using Limits = std::numeric_limits<T>;
    if (value != value)
        return 0;
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return static_cast<T>(value);
}

/// The library's conversion of a float: as `Saturate`, but both infinities give the smallest integer.
inline int TruncateToInt(double value)
{
    return std::isinf(value) ? std::numeric_limits<int>::min() : Saturate<int>(value);
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value)
{
    return TruncateToInt(std::nearbyint(value));
}

constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

/// Works for numbers, vectors and colours alike.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

} // namespace ostrel
