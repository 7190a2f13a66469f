/*
 * Feeds the steps between successive values into a moving average, and divides a remaining
 * distance by their mean to predict how many more values it takes.
 */
#include "foundation/statistics/AverageChange.h"

#include "foundation/serialization/Context.h"
#include "platform/math/Numbers.h"

namespace ostrel {

void AverageChange::Add(float value)
{
    // The first value has no predecessor and is only remembered.
    if (count != 0)
        average.Add(value - lastValue);
    if (count < HistorySize())
        ++count;
    lastValue = value;
}

int AverageChange::Predict(float expectedValue) const
{
    // After 10, 12 and 16 the mean step is 3, so 25 is 3 values away.
    return TruncateToInt(std::ceil((expectedValue - lastValue) / Get()));
}

void AverageChange::Serialize(Context& context, SerializationVersion, Phase)
{
    AverageChange stored = *this;
    context.Serialize(stored.average).Serialize(stored.count).Serialize(stored.lastValue);
    if (context.HasLoaded() && context.Require(stored.count >= 0, "An average change has a negative count.")) {
        *this = std::move(stored);
        count = std::min(count, HistorySize());
    }
}

} // namespace ostrel
