/*
 * Keeps the last values in a ring and updates their mean from the value that drops out and the one
 * that comes in. Extremes are found by a search over the window, after which `Add` adjusts them
 * and searches again only when one may have left. Loaded data is checked against the ring's rules
 * before it replaces anything.
 */
#include "foundation/statistics/MovingAverage.h"

#include "foundation/serialization/Context.h"

#include <algorithm>
#include <span>

namespace ostrel {

MovingAverage::MovingAverage(int size) : entries(std::max(size, 0)) {}

void MovingAverage::Add(float added)
{
    // Without slots the modulo below would divide by zero.
    if (entries.empty())
        return;
    index = (index + 1) % HistorySize();
    const float dropped = std::exchange(entries[index], added);
    // `Sum` uses the old count, so this must come before the count grows. With 3, 6 and 9 in a
    // ring of three, adding 12 gives 18 - 3 + 12 = 27 and a mean of 9. A slot not yet used holds 0
    // in a new ring, so dropping it changes nothing.
    const float sum = Sum() - dropped + added;
    count = std::min(count + 1, HistorySize());
    value = sum / static_cast<float>(count);
    if (calcMinMax)
        TrackExtremes(dropped, added);
}

void MovingAverage::Scale(float amount)
{
    for (float& entry : std::span(entries).first(count))
        entry *= amount;
    value *= amount;
    max *= amount;
    min *= amount;
    // A negative factor reverses the order: 2 and 5 times -1 make -5 the minimum. The repeat
    // counts belong to their extremes and move with them.
    if (amount < 0) {
        std::swap(min, max);
        std::swap(minCount, maxCount);
    }
}

float MovingAverage::Min()
{
    if (!calcMinMax)
        CalcMinMax();
    return min;
}

float MovingAverage::Max()
{
    if (!calcMinMax)
        CalcMinMax();
    return max;
}

QString MovingAverage::ToString() const
{
    return Format("{0:F2}", value);
}

void MovingAverage::SetCalcMinMax(bool isOn)
{
    // An empty window needs no search: both extremes are still 0, and the first value drops a 0,
    // which makes `TrackExtremes` search.
    if (isOn && !calcMinMax && count > 0)
        CalcMinMax();
    calcMinMax = isOn;
}

void MovingAverage::CalcMinMax()
{
    if (entries.empty()) {
        Log::Warning("Attempted to retrive min/max without adding any values, defaulting to 0");
        min = max = 0;
        return;
    }
    // Before any value is added this reads the first slot, since `minmax` needs a range that is
    // not empty.
    const auto extremes = std::ranges::minmax(std::span(entries).first(std::max(count, 1)));
    min = extremes.min;
    max = extremes.max;
    // Repeats that were counted before a pause in the tracking may have left the window since.
    if (!std::exchange(calcMinMax, true))
        minCount = maxCount = 0;
}

void MovingAverage::Serialize(Context& context, SerializationVersion, Phase)
{
    MovingAverage stored = *this;
    context.Serialize(stored.calcMinMax).Serialize(stored.value).Serialize(stored.index);
    context.Serialize(stored.min).Serialize(stored.max).Serialize(stored.maxCount).Serialize(stored.minCount);
    context.Serialize(stored.count).Serialize(stored.entries);
    if (!context.HasLoaded() || !context.Require(stored.IsRingConsistent(), "A moving average does not fit its ring."))
        return;

    if (stored.HistorySize() == HistorySize()) {
        *this = std::move(stored);
        // A count above the window's size would hide the loss of an extreme for longer than the
        // window lasts.
        minCount = std::clamp(minCount, 0, count);
        maxCount = std::clamp(maxCount, 0, count);
        return;
    }
    Log::Warning("Deserialized enteries length is different to current instance, this is probably okay...");
    SetCalcMinMax(stored.calcMinMax);
    for (const float entry : stored.entries)
        Add(entry);
}

void MovingAverage::TrackExtremes(float dropped, float added)
{
    const auto countRepeats = [&](float extreme, int& repeats) {
        // The counts are of repeats beyond the first occurrence, so dropping an extreme that has
        // none gives -1, the sign that it is gone.
        if (dropped == extreme)
            --repeats;
        else if (added == extreme)
            ++repeats;
    };
    countRepeats(max, maxCount);
    countRepeats(min, minCount);
    // A new extreme replaces the old one, so a loss noted above no longer matters and needs no
    // search.
    if (added < min) {
        min = added;
        minCount = 0;
    }
    if (added > max) {
        max = added;
        maxCount = 0;
    }

    const bool hasLostAnExtreme = minCount < 0 || maxCount < 0;
    if (hasLostAnExtreme) {
        minCount = std::max(minCount, 0);
        maxCount = std::max(maxCount, 0);
        CalcMinMax();
    }
}

bool MovingAverage::IsRingConsistent() const
{
    if (count < 0 || count > HistorySize())
        return false;
    const bool isFull = count > 0 && count == HistorySize();
    // Until the ring is full the latest value is in slot `count - 1`: index 2 after three values,
    // -1 when empty. Once full, any slot may be the latest.
    return isFull ? index >= 0 && index < count : index == count - 1;
}

} // namespace ostrel
