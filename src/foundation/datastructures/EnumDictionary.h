// Library code: no program uses it yet.
#pragma once

#include "foundation/datastructures/Enumerable.h"
#include "foundation/serialization/Context.h"
#include "platform/text/TypeName.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace ostrel {

/// Maps the members of an enumeration, or other numbers from 0 up, to values, and lists its entries by ascending key.
/// It has a slot for every number up to its greatest key below `slotKeys`. The rare greater keys are kept apart, in
/// order, so that no key, be it from code or from a damaged save, claims gigabytes of slots.
template <class T>
class EnumDictionary : public Serializable, public Enumerable<EnumDictionary<T>, std::pair<int, T>>
{
public:
    using GetEnum = Cursor<EnumDictionary, std::pair<int, T>>;

    static constexpr int slotKeys = 1 << 20;

    struct Key
    {
        // clang-format off
        Key(int number) : number(number) {}
        template <class E> requires std::is_enum_v<E> Key(E member) : number(static_cast<int>(member)) {}
        // clang-format on

        bool IsInRange() const { return number >= 0; }

        int number;
    };

    int Count() const { return count; }

    /// Replaces the value that the key had. Fails for a key below 0.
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

    using Entry = std::pair<int, T>;

    // A cursor walks the slots, then the keys kept apart.
    int Extent() const { return static_cast<int>(data.size() + apart.size()); }
    bool IsOccupied(int position) const { return position >= std::ssize(data) || data[position].has_value(); }
    Entry ItemAt(int position) const
    {
        return position < std::ssize(data) ? Entry(position, *data[position]) : apart[position - data.size()];
    }

    const T* Find(Key key) const
    {
        if (key.number < 0)
            return nullptr;
        if (key.number < slotKeys)
            return key.number < std::ssize(data) && data[key.number] ? &*data[key.number] : nullptr;
        const auto found = std::ranges::lower_bound(apart, key.number, {}, &Entry::first);
        return found != apart.end() && found->first == key.number ? &found->second : nullptr;
    }

    void Store(int key, T value)
    {
        if (key >= slotKeys)
            return StoreApart(key, std::move(value));
        if (key >= std::ssize(data))
            data.resize(key + 1);
        count += !data[key].has_value();
        data[key] = std::move(value);
    }

    void StoreApart(int key, T value)
    {
        const auto found = std::ranges::lower_bound(apart, key, {}, &Entry::first);
        if (found != apart.end() && found->first == key) {
            found->second = std::move(value);
            return;
        }
        apart.emplace(found, key, std::move(value));
        ++count;
    }

    std::vector<std::optional<T>> data;
    /// By ascending key.
    std::vector<Entry> apart;
    int count = 0;
};

} // namespace ostrel
