// Library code: no program uses it yet.
#pragma once

#include "foundation/error/Error.h"

#include <algorithm>
#include <concepts>
#include <numeric>
#include <span>
#include <vector>

namespace ostrel {

/// A fixed number of floats with element-wise arithmetic. A copy has values of its own.
class ValArray
{
public:
    /// That many zeros.
    explicit ValArray(std::size_t size) : data(size) {}
    explicit ValArray(std::span<const float> values) : data(values.begin(), values.end()) {}
    ValArray(std::initializer_list<float> values) : data(values) {}

    int Length() const { return static_cast<int>(data.size()); }
    /// A position outside the values fails, and `Set` then changes nothing.
    ErrorOr<float> operator[](qsizetype index) const
    {
        if (!IsInside(index))
            return IndexOutOfRange(index, Length());
        return data[index];
    }
    Error Set(qsizetype index, float value)
    {
        if (!IsInside(index))
            return IndexOutOfRange(index, Length());
        data[index] = value;
        return Error::none;
    }
    auto begin() const { return data.begin(); }
    auto end() const { return data.end(); }

    float Sum() const { return std::accumulate(begin(), end(), 0.0f); }

    /// Replaces all values; it does not append.
    void Add(float first, std::convertible_to<float> auto... rest) { data = {first, static_cast<float>(rest)...}; }

    /// In place. NaN stays.
    ValArray& Clamp(float min, float max)
    {
        return Apply([=](float value) { return value < min ? min : std::min(value, max); });
    }
    ValArray& Clamp01() { return Clamp(0, 1); }

    friend bool operator==(const ValArray&, const ValArray&) = default;
    // clang-format off
    friend ValArray operator+(ValArray values, float num) { return values.Apply([=](float x) { return x + num; }); }
    friend ValArray operator-(ValArray values, float num) { return values.Apply([=](float x) { return x - num; }); }
    friend ValArray operator*(ValArray values, float num) { return values.Apply([=](float x) { return x * num; }); }
    friend ValArray operator/(ValArray values, float num) { return values.Apply([=](float x) { return x / num; }); }
    // clang-format on

private:
    bool IsInside(qsizetype index) const { return index >= 0 && index < std::ssize(data); }

    template <class F>
    ValArray& Apply(F change)
    {
        std::ranges::transform(data, data.begin(), change);
        return *this;
    }

    std::vector<float> data;
};

} // namespace ostrel
