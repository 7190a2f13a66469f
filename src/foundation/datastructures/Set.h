#pragma once

#include "foundation/datastructures/ItemHash.h"
#include "foundation/random/Rand.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <ranges>
#include <unordered_set>
#include <utility>
#include <vector>

namespace ostrel {

/// An unordered collection of distinct items, hashed by `std::hash` or else by `qHash`. A null pointer is never an
/// item.
template <class T>
class Set
{
public:
    using value_type = T;
    class SetEnumerator;

    /// An equality of the caller's own. Hashes stay the items' own, so it is asked only about items whose hashes agree.
    class EqualityComparer
    {
    public:
        EqualityComparer() = default;
        explicit EqualityComparer(std::function<bool(const T&, const T&)> compare) : compare(std::move(compare)) {}

        bool Equals(const T& x, const T& y) const { return compare ? compare(x, y) : x == y; }
        static std::size_t GetHashCode(const T& item) { return Hash()(item); }

        bool operator()(const T& x, const T& y) const { return compare ? CompareWithinHash(x, y) : x == y; }

    private:
        // Out of line, so that a lookup without a comparer stays small enough to be inlined.
        [[gnu::noinline, gnu::cold]] bool CompareWithinHash(const T& x, const T& y) const
        {
            return GetHashCode(x) == GetHashCode(y) && compare(x, y);
        }

        std::function<bool(const T&, const T&)> compare;
    };

    Set() = default;
    explicit Set(EqualityComparer comparer) : storage(0, Hash(), std::move(comparer)) {}
    Set(std::initializer_list<T> initialValues) { AddRange(initialValues); }
    template <std::ranges::input_range R>
    // NOLINTNEXTLINE(bugprone-forwarding-reference-overload): the constraint leaves copies and moves alone.
    explicit Set(R&& initialValues) requires(!std::same_as<std::remove_cvref_t<R>, Set>)
    {
        AddRange(initialValues);
    }

    int Count() const { return static_cast<int>(storage.size()); }
    auto begin() const { return storage.begin(); }
    auto end() const { return storage.end(); }
    SetEnumerator GetEnumerator() const { return SetEnumerator(*this); }
    std::vector<T> ToArray() const { return {begin(), end()}; }

    bool Contains(const T& item) const { return storage.contains(item); }
    bool Contains(std::predicate<const T&> auto predicate) const { return std::ranges::any_of(storage, predicate); }
    bool ContainsAll(std::ranges::input_range auto&& items) const
    {
        return std::ranges::all_of(items, [this](const T& item) { return Contains(item); });
    }
    bool ContainsSome(std::ranges::input_range auto&& items) const
    {
        return std::ranges::any_of(items, [this](const T& item) { return Contains(item); });
    }

    /// False, with nothing changed, when the item is already there.
    bool TryAdd(T item) { return !IsNull(item) && NoteChange(storage.insert(std::move(item)).second); }
    void Add(T item) { TryAdd(std::move(item)); }
    void AddRange(std::ranges::input_range auto&& collection)
    {
        for (const auto& item : collection)
            Add(item);
    }

    bool Remove(const T& item) { return NoteChange(storage.erase(item) > 0); }
    /// The number removed. The predicate sees the whole set: removal begins after its last call.
    int Remove(std::predicate<const T&> auto predicate)
    {
        std::vector<Position> matches;
        for (Position position = begin(); position != end(); ++position)
            if (std::invoke(predicate, *position))
                matches.push_back(position);
        for (const Position& position : matches)
            storage.erase(position);
        NoteChange(!matches.empty());
        return static_cast<int>(matches.size());
    }

    void Clear()
    {
        NoteChange(!storage.empty());
        storage.clear();
    }

    /// An even choice, with one draw for each item. An empty set gives a default-constructed one.
    T Random(IRand& rng = Rand::Default()) const
    {
        const T* chosen = nullptr;
        for (std::size_t seen = 0; const T& item : storage)
            if (rng.OneIn(++seen))
                chosen = &item;
        return chosen ? *chosen : T{};
    }

    /// The new set uses its items' own equality.
    template <std::invocable<const T&> F>
    auto Map(F transform) const
    {
        using Result = std::remove_cvref_t<std::invoke_result_t<F&, const T&>>;
        return Set<Result>(storage | std::views::transform(transform));
    }

    /// The reducer takes the accumulator, the item, its index and this set.
    template <class V = T>
    V Reduce(auto reducer, V initial = {}) const
    {
        V accumulator = std::move(initial);
        for (int index = 0; const T& item : storage)
            accumulator = reducer(std::move(accumulator), item, index++, *this);
        return accumulator;
    }

private:
    using Hash = ItemHash<T>;
    using Storage = std::unordered_set<T, Hash, EqualityComparer>;
    using Position = typename Storage::const_iterator;

    static bool IsNull([[maybe_unused]] const T& item)
    {
        if constexpr (std::is_pointer_v<T> || requires { item.operator->(); })
            return !item;
        else
            return false;
    }

    bool NoteChange(bool hasChanged)
    {
        changes += hasChanged;
        return hasChanged;
    }

    Storage storage;
    std::size_t changes = 0;
};

/// One pass over a set, a step at a time. Unlike an iterator it notices when the set changes under it.
template <class T>
class Set<T>::SetEnumerator
{
public:
    explicit SetEnumerator(const Set& container) : set(&container), next(container.begin()), changes(container.changes)
    {}

    /// False after the last item, after `Dispose` and once the set has changed.
    bool MoveNext()
    {
        if (!set || IsInvalidated() || next == set->end())
            return false;
        current = *next++;
        return true;
    }

    const T& Current() const { return current; }
    bool IsInvalidated() const { return set && set->changes != changes; }
    /// The current item as a sequence of its own.
    std::ranges::single_view<T> MakeEnumerator() const { return std::ranges::single_view<T>(current); }

    /// Starts again, on the set as it is now.
    void Reset()
    {
        if (set)
            *this = SetEnumerator(*set);
    }

    void Dispose() { set = nullptr; }

private:
    const Set* set;
    Position next;
    std::size_t changes;
    T current{};
};

} // namespace ostrel
