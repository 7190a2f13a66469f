// Library code: no program uses it yet.
#pragma once

#include "foundation/datastructures/Enumerable.h"
#include "foundation/logging/Log.h"
#include "foundation/random/Rand.h"
#include "platform/text/TypeName.h"

#include <QList>

namespace ostrel {

/// A list of weighted entries to choose items from; an item may be in several. Entries that weigh 0 are kept, but are
/// neither counted nor listed. A choice that cannot be made is logged as an error and gives T's default.
/// The generator must outlive the picker.
template <class T>
class IPicker : public Enumerable<IPicker<T>, T>
{
public:
    using Iterator = Cursor<IPicker, T>;

    struct Bundle
    {
        T item{};
        float weight = 0;
    };

    virtual ~IPicker() = default;

    int Count() const { return nonNullEntries; }

    /// A negative weight is refused with an error in the log.
    virtual void Add(T item, float weight) = 0;
    void Add(T item) { Add(std::move(item), 1.0f); }
    void Add(T item, std::same_as<bool> auto pickme) { Add(std::move(item), pickme ? 1.0f : 0.0f); }

    /// All its entries, also those that weigh 0.
    virtual void AddRange(const IPicker& picker)
    {
        // A copy, because a picker may be added to itself.
        const QList<Bundle> entries = picker.options;
        for (const Bundle& entry : entries)
            Add(entry.item, entry.weight);
    }

    /// Gives every entry of the item that weight, and returns their number. A negative weight is refused as by `Add`.
    virtual int Update(const T& item, float weight) = 0;

    /// Removes every entry of the item, and returns their number.
    virtual int Remove(const T& item)
    {
        for (const Bundle& entry : std::as_const(options))
            nonNullEntries -= entry.item == item && entry.weight != 0;
        return static_cast<int>(options.removeIf([&](const Bundle& entry) { return entry.item == item; }));
    }

    /// `probability` receives the weight of the chosen entry, not its share of the total.
    virtual T Pick(float& probability) = 0;
    /// The same, and the entry is removed.
    virtual T Pop(float& probability) = 0;

    T Pick()
    {
        float unused = 0;
        return Pick(unused);
    }
    T Pop()
    {
        float unused = 0;
        return Pop(unused);
    }

    /// Whether there is any entry, if only one that weighs 0.
    bool TryPick() const { return !options.isEmpty(); }
    /// As `Pick`, but an empty picker is no error.
    bool TryPick(T& output)
    {
        output = TryPick() ? Pick() : T{};
        return TryPick();
    }

    /// A line for each entry, with its weight and its share.
    QString GetDebugString() const
    {
        float total = 0;
        for (const Bundle& entry : options)
            total += entry.weight;
        QString text = Format("Random picker with {0} entries\n", Count());
        for (const auto& [item, weight] : options)
            text += Format("{0} with weight: {1:F2}, probably: {2:P2}\n", Describe(item), weight,
                           total != 0 ? weight / total : 0.0f);
        return text;
    }

protected:
    explicit IPicker(IRand& rng) : rng(&rng) {}

    static bool AcceptsWeight(const T& item, float weight)
    {
        if (weight >= 0) [[likely]]
            return true;
        Log::Error("Item not added, attempted to add item ({0}) with a negative weight ({1})", Describe(item), weight);
        return false;
    }

    // These three keep the count of entries that weigh something.
    void Append(T item, float weight)
    {
        options.append({std::move(item), weight});
        nonNullEntries += weight != 0;
    }
    void Reweigh(Bundle& entry, float weight)
    {
        nonNullEntries += (weight != 0) - (entry.weight != 0);
        entry.weight = weight;
    }
    Bundle Take(int position)
    {
        Bundle entry = options.takeAt(position);
        nonNullEntries -= entry.weight != 0;
        return entry;
    }

    int Extent() const { return static_cast<int>(options.size()); }

    /// Unlike a vector, this list gives up its first entry in constant time.
    QList<Bundle> options;
    IRand* rng;

private:
    friend Iterator;

    static QString Describe([[maybe_unused]] const T& item)
    {
        if constexpr (std::constructible_from<FormatArg, const T&>)
            return ToText(item);
        else if constexpr (requires { item->ToString(); })
            return item ? item->ToString() : QString();
        else
            return TypeName(typeid(T));
    }

    bool IsOccupied(int position) const { return options[position].weight != 0; }
    T ItemAt(int position) const { return options[position].item; }

    int nonNullEntries = 0;
};

} // namespace ostrel
