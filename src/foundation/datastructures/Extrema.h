#pragma once

#include "foundation/logging/Log.h"

#include <cmath>
#include <limits>
#include <vector>

namespace ostrel {

/// The smallest and greatest value seen so far, each with the data of all observations that tie for it, in order.
template <class T>
struct Extrema
{
    /// True when the value reaches or passes either extreme. NaN is ignored with a warning.
    bool Consider(float value, const T& data)
    {
        if (std::isnan(value)) {
            Log::Warning("Extrema<T> considerd NaN and ignored it.");
            return false;
        }
        ++observations;

        if (value > maxima) {
            maxima = value;
            maximaData.clear();
        }
        if (value < minima) {
            minima = value;
            minimaData.clear();
        }
        if (value == maxima)
            maximaData.push_back(data);
        if (value == minima)
            minimaData.push_back(data);
        return value == maxima || value == minima;
    }

    /// Minus infinity until a value has been considered.
    float Range() const { return maxima - minima; }

    float minima = std::numeric_limits<float>::infinity();
    float maxima = -std::numeric_limits<float>::infinity();
    std::vector<T> minimaData;
    std::vector<T> maximaData;
    int observations = 0;
};

namespace ExtremaExtensions {

/// Considers a number as its own datum.
template <class Number>
bool Consider(Extrema<Number>& self, std::type_identity_t<Number> value) requires std::is_arithmetic_v<Number>
{
    return self.Consider(static_cast<float>(value), value);
}

} // namespace ExtremaExtensions
} // namespace ostrel
