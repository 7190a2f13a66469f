#pragma once

#include <QtGlobal>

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
    float& operator[](std::size_t index) { return data[Checked(index)]; }
    float operator[](std::size_t index) const { return data[Checked(index)]; }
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
    std::size_t Checked(std::size_t index) const
    {
        Q_ASSERT(index < data.size());
        return index;
    }

    template <class F>
    ValArray& Apply(F change)
    {
        std::ranges::transform(data, data.begin(), change);
        return *this;
    }

    std::vector<float> data;
};

} // namespace ostrel
