#pragma once

#include "foundation/datastructures/Enumerable.h"
#include "foundation/serialization/Context.h"
#include "platform/text/TypeName.h"

namespace ostrel {

/// Maps the members of an enumeration, or small numbers, to values, and lists its entries by ascending key.
/// It has a slot for every number up to its greatest key.
template <class T>
class EnumDictionary : public Serializable, public Enumerable<EnumDictionary<T>, std::pair<int, T>>
{
public:
    using GetEnum = Cursor<EnumDictionary, std::pair<int, T>>;

    /// Keeps a few damaged bytes in a save from claiming gigabytes of slots.
    static constexpr int maxKey = (1 << 20) - 1;

    struct Key
    {
        // clang-format off
        Key(int number) : number(number) {}
        template <class E> requires std::is_enum_v<E> Key(E member) : number(static_cast<int>(member)) {}
        // clang-format on

        bool IsInRange() const { return number >= 0 && number <= maxKey; }

        int number;
    };

    int Count() const { return count; }

    /// Replaces the value that the key had. Fails for a key below 0 or above `maxKey`.
    Error Add(Key key, T value)
    {
        if (!key.IsInRange())
            return OutOfRange(key);
        Store(key.number, std::move(value));
        return Error::none;
    }

    ErrorOr<T> Get(Key key) const
    {
        if (const T* value = Find(key))
            return *value;
        return key.IsInRange() ? Error(Format("The key {0} is not in the dictionary.", key.number)) : OutOfRange(key);
    }
    ErrorOr<T> operator[](Key key) const { return Get(key); }

    /// Without an entry the value becomes T's default.
    bool TryGet(Key key, T& value) const
    {
        value = GetOrDefault(key, T{});
        return Find(key) != nullptr;
    }

    /// A key that is out of range is logged as an error.
    T GetOrDefault(Key key, T defaultValue) const
    {
        if (!key.IsInRange())
            Log::Error(OutOfRange(key).GetLocalisedError());
        const T* value = Find(key);
        return value ? *value : defaultValue;
    }

    /// Only a dictionary of integers can be saved. Loading keeps the entries that the record does not name.
    void Serialize(Context& context, SerializationVersion, Phase) override
    {
        if constexpr (std::same_as<T, int>) {
            std::vector<std::pair<int, int>> stored(this->begin(), this->end());
            stored.resize(context.SerializeCount(count, 2 * sizeof(int)));
            for (auto& [key, value] : stored) {
                context.Serialize(key).Serialize(value);
                context.Require(Key(key).IsInRange(), "A key of a dictionary is out of range.");
            }
            if (context.HasLoaded())
                for (const auto& [key, value] : stored)
                    Store(key, value);
        } else {
            context.Fail(Format("EnumDictionary<T> is not specialized for type {0}.", TypeName(typeid(T))));
        }
    }

private:
    friend GetEnum;

    static Error OutOfRange(Key key) { return Error(Format("The key {0} is out of range.", key.number)); }

    int Extent() const { return static_cast<int>(data.size()); }
    bool IsOccupied(int key) const { return data[key].has_value(); }
    std::pair<int, T> ItemAt(int key) const { return {key, *data[key]}; }

    const T* Find(Key key) const
    {
        return key.number >= 0 && key.number < Extent() && IsOccupied(key.number) ? &*data[key.number] : nullptr;
    }

    void Store(int key, T value)
    {
        if (key >= Extent())
            data.resize(key + 1);
        count += !IsOccupied(key);
        data[key] = std::move(value);
    }

    std::vector<std::optional<T>> data;
    int count = 0;
};

} // namespace ostrel
