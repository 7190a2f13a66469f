// Library code: no program uses it yet.
#pragma once

#include "foundation/datastructures/Enumerable.h"

#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

namespace ostrel {

/// A map for a few entries, searched linearly. It only grows, and a key keeps the place where it was first stored.
template <class K, class V>
class Listionary : public Enumerable<Listionary<K, V>, std::pair<K, V>>
{
public:
    static constexpr bool outlastsDispose = true;

    int Count() const { return static_cast<int>(keys.size()); }
    bool ContainsKey(const K& key) const { return PositionOf(key) < Count(); }
    bool ContainsValue(const V& value) const { return std::find(values.begin(), values.end(), value) != values.end(); }

    /// Without an entry the value becomes V's default.
    bool TryGetValue(const K& key, V& value) const
    {
        const int position = PositionOf(key);
        value = position < Count() ? values[position] : V{};
        return position < Count();
    }

    /// V's default for a missing key, which is not stored.
    V operator[](const K& key) const
    {
        V value{};
        TryGetValue(key, value);
        return value;
    }

    void Set(K key, V value)
    {
        if (const int position = PositionOf(key); position < Count()) {
            values[position] = std::move(value);
        } else {
            keys.push_back(std::move(key));
            values.push_back(std::move(value));
        }
    }

private:
    friend Cursor<Listionary, std::pair<K, V>>;

    int Extent() const { return Count(); }
    bool IsOccupied(int) const { return true; }
    std::pair<K, V> ItemAt(int position) const { return {keys[position], values[position]}; }

    int PositionOf(const K& key) const { return static_cast<int>(std::ranges::find(keys, key) - keys.begin()); }

    std::vector<K> keys;
    std::vector<V> values;
};

using StringListionary = Listionary<QString, QString>;
using IntListionary = Listionary<QString, int>;
using FloatListionary = Listionary<QString, float>;

} // namespace ostrel
