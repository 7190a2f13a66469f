#pragma once

#include <optional>

namespace ostrel {

/// A value that may be absent: a `std::optional` with the accessors of the other result types.
/// An empty pointer makes an empty `Optional`, so a present value is always safe to follow.
template <class T>
class Optional : public std::optional<T>
{
public:
    Optional() = default;
    Optional(std::nullopt_t) {}
    Optional(T value)
    {
        if constexpr (requires { *value; })
            if (value == nullptr)
                return;
        this->emplace(std::move(value));
    }

    bool HasValue() const { return this->has_value(); }
    T GetValueOrDefault(T defaultValue) const { return this->value_or(std::move(defaultValue)); }

    bool TryGet(T& out) const
    {
        out = GetValueOrDefault(T{});
        return HasValue();
    }
};

} // namespace ostrel
