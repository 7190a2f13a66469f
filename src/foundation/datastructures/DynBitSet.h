// Library code: no program uses it yet.
#pragma once

#include "foundation/datastructures/Enumerable.h"
#include "foundation/random/Rand.h"
#include "foundation/serialization/Serializable.h"
#include "platform/math/Numbers.h"

#include <QString>

#include <algorithm>
#include <functional>
#include <limits>
#include <ranges>
#include <vector>

namespace ostrel {

/// A text literal does not count as a sequence of numbers.
template <class R, class Item>
concept RangeOf = std::ranges::input_range<R> && std::convertible_to<std::ranges::range_reference_t<R>, Item> &&
                  !std::same_as<std::ranges::range_value_t<R>, char> &&
                  !std::same_as<std::ranges::range_value_t<R>, char16_t>;

/// A set of small numbers, kept as bits. It grows on demand and lists its members in ascending order.
/// A negative number is never a member.
class DynBitSet : public Serializable, public Enumerable<DynBitSet, int>
{
public:
    using GetEnum = Enumerator;

    /// An object that a bit stands for.
    class IOrdinal
    {
    public:
        virtual ~IOrdinal() = default;

        virtual int GetOrdinal() const = 0;
    };

    /// Whatever names a bit.
    struct Bit
    {
        // clang-format off
        Bit(std::integral auto number) : index(Saturate<int>(number)) {}
        Bit(std::floating_point auto number) : index(RoundToInt(number)) {}
        template <class E> requires std::is_enum_v<E> Bit(E member) : index(static_cast<int>(member)) {}
        Bit(const IOrdinal& object) : index(object.GetOrdinal()) {}
        Bit(const IOrdinal* object) : index(object ? object->GetOrdinal() : -1) {}
        // clang-format on

        int index;
    };

    static constexpr int bitlimit = 64;

    DynBitSet() = default;
    /// Empty, with room for that many bits.
    explicit DynBitSet(int suggestedSize);
    /// One bit for each character, true unless that is "0".
    explicit DynBitSet(const QString& initial) { MergeString(initial); }
    DynBitSet(std::initializer_list<Bit> items) { Add(items); }
    explicit DynBitSet(const RangeOf<Bit> auto& items) { Add(items); }

    /// The length in bits: one more than the highest index ever set, whether to true or to false.
    int HighestBitEverTouched() const { return length; }
    int NumItems() const { return trueCount; }

    // Both are inline: sets of this kind are touched bit by bit in the tightest loops.
    bool Get(Bit item) const
    {
        return item.index >= 0 && item.index < length && (storage[WordOf(item.index)] & MaskOf(item.index)) != 0;
    }
    void Set(Bit item, bool state)
    {
        // No length reaches beyond the greatest integer.
        if (item.index < 0 || item.index == std::numeric_limits<int>::max())
            return;
        const std::size_t word = WordOf(item.index);
        if (word >= storage.size()) [[unlikely]]
            storage.resize(word + 1);
        length = std::max(length, item.index + 1);
        quint64& bits = storage[word];
        const quint64 mask = MaskOf(item.index);
        trueCount += static_cast<int>(state) - static_cast<int>((bits & mask) != 0);
        bits = state ? bits | mask : bits & ~mask;
    }
    bool operator[](Bit item) const { return Get(item); }

    bool Contains(Bit item) const { return Get(item); }
    void Add(Bit item) { Set(item, true); }
    void Remove(Bit item) { Set(item, false); }

    /// Whether all of them are members.
    bool Contains(const RangeOf<Bit> auto& items) const
    {
        return std::ranges::all_of(items, [this](Bit item) { return Get(item); });
    }
    void Add(const RangeOf<Bit> auto& items)
    {
        for (const Bit item : items)
            Add(item);
    }
    void Remove(const RangeOf<Bit> auto& items)
    {
        for (const Bit item : items)
            Remove(item);
    }

    /// Lengthens the set so that it reaches an index above 0.
    void EnsureBitExists(int index);
    /// Gives up the length and the room too.
    void Clear() { *this = DynBitSet(); }

    /// -1 for an empty set.
    int FirstTrueBit() const { return begin().Current().value_or(-1); }
    /// An even choice, with one draw for each member; -1 for an empty set.
    int Random(IRand& rng = Rand::Default()) const;

    /// The indices whose bit has that state, lazily and once, up to the length that the set has at this call.
    auto Enumerate(bool state) const
    {
        return std::views::iota(0, length) |
               std::views::filter([this, state](int index) { return Get(index) == state; });
    }

    template <std::invocable<int> F>
    auto ToList(F mapper) const
    {
        std::vector<std::remove_cvref_t<std::invoke_result_t<F&, int>>> list;
        list.reserve(trueCount);
        for (const int index : *this)
            list.push_back(std::invoke(mapper, index));
        return list;
    }

    /// A "1" or a "0" for each bit up to the length.
    QString StringForSerialization() const;
    /// Adds the positions at which the text has anything but "0".
    void MergeString(QStringView representation);
    /// Every bit that there is room for, in groups of eight.
    QString ToString() const;

    void Serialize(Context& context, SerializationVersion version, Phase phase) override;

    /// Union and difference are as long as the longer operand.
    friend DynBitSet operator+(DynBitSet left, const DynBitSet& right);
    friend DynBitSet operator-(DynBitSet left, const DynBitSet& right);

private:
    friend Enumerator;

    int Extent() const { return length; }
    bool IsOccupied(int index) const { return Get(index); }
    int ItemAt(int index) const { return index; }

    bool IsConsistent() const;

    static std::size_t WordOf(int index) { return static_cast<std::size_t>(index / bitlimit); }
    static quint64 MaskOf(int index) { return quint64{1} << (index % bitlimit); }

    /// Bit 0 is the lowest bit of the first word.
    std::vector<quint64> storage;
    int length = 0;
    int trueCount = 0;
};

/// A number that no other id of the same T has, counted from 0. Ids are made on the main thread.
template <class T>
class UniqueId final : public DynBitSet::IOrdinal
{
public:
    int GetOrdinal() const override { return id; }
    explicit operator int() const { return id; }
    QString ToString() const { return QString::number(id); }

private:
    static inline int lastGeneratedId = -1;

    int id = ++lastGeneratedId;
};

} // namespace ostrel
