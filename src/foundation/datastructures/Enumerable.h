// Library code: no program uses it yet.
#pragma once

#include <iterator>
#include <optional>

namespace ostrel {

/// One pass over the occupied positions of a container, by `MoveNext` or as an iterator. It holds nothing but a
/// position and looks at the container anew with every step, so the container may change under it.
///
/// The container has `int Extent()`, `bool IsOccupied(int)` and `Item ItemAt(int)`, and says by `outlastsDispose`
/// whether a disposed cursor may begin again.
template <class Container, class Item>
class Cursor
{
public:
    using value_type = Item;
    using difference_type = std::ptrdiff_t;

    Cursor() = default;
    explicit Cursor(const Container& container) : container(&container) {}

    bool MoveNext()
    {
        do
            ++position;
        while (IsInside() && !container->IsOccupied(position));
        return IsInside();
    }

    /// None before the first step and after the last.
    std::optional<Item> Current() const { return IsInside() ? std::optional<Item>(**this) : std::nullopt; }
    void Reset() { position = -1; }
    void Dispose()
    {
        Reset();
        if (!Container::outlastsDispose)
            container = nullptr;
    }

    Item operator*() const { return container->ItemAt(position); }
    Cursor& operator++()
    {
        MoveNext();
        return *this;
    }
    Cursor operator++(int)
    {
        const Cursor before = *this;
        MoveNext();
        return before;
    }
    friend bool operator==(const Cursor& left, const Cursor& right)
    {
        return left.IsInside() == right.IsInside() && (!left.IsInside() || left.position == right.position);
    }

private:
    bool IsInside() const { return container && position >= 0 && position < container->Extent(); }

    const Container* container = nullptr;
    int position = -1;
};

/// Makes a container that a `Cursor` can walk a range of its items.
template <class Container, class Item>
class Enumerable
{
public:
    using value_type = Item;
    using Enumerator = Cursor<Container, Item>;
    using const_iterator = Enumerator;

    static constexpr bool outlastsDispose = false;

    Enumerator GetEnumerator() const { return Enumerator(static_cast<const Container&>(*this)); }
    Enumerator begin() const { return ++GetEnumerator(); }
    Enumerator end() const { return {}; }

protected:
    ~Enumerable() = default;
};

} // namespace ostrel
