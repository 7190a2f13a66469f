/*
 * Keeps samples in a ring buffer of fixed size, where `index` marks the newest slot and `count`
 * tells both readers how many slots are filled.
 */
#include "foundation/datastructures/TimeSeries.h"

#include "foundation/logging/Log.h"

#include <algorithm>
#include <ranges>

namespace ostrel {

TimeSeries::TimeSeries(int maxsize, float timespan) : entries(std::max(maxsize, 1)), timespan(timespan) {}

void TimeSeries::Add(Vector2 data, float time)
{
    const int capacity = static_cast<int>(entries.size());
    // With 3 slots the fourth sample goes to (2 + 1) % 3 = 0, over the oldest.
    index = (index + 1) % capacity;
    entries[index] = {data, time};
    count = std::min(count + 1, capacity);
}

void TimeSeries::Clear()
{
    count = 0;
    // The next sample must land in slot 0, because `Get` reads the first `count` slots.
    index = -1;
}

Vector2 TimeSeries::Get(float now) const
{
    Vector2 sum;
    int recent = 0;
    for (const Bundle& entry : entries | std::views::take(count)) {
        if (entry.timestamp > now - timespan) {
            sum += entry.data;
            ++recent;
        }
    }
    return recent > 0 ? sum / static_cast<float>(recent) : Vector2{};
}

Vector2 TimeSeries::Last() const
{
    if (count == 0) {
        Log::Warning("Calling TimeSeries.Last() with empty series. Check (timeseries.Count > 0) first.");
        return {};
    }
    return entries[index].data;
}

} // namespace ostrel
