// Library code: no program uses it yet.
#pragma once

#include "foundation/statistics/MovingAverage.h"

namespace ostrel {

/// The mean step between the last few values, and where it leads.
class AverageChange : public Serializable
{
public:
    explicit AverageChange(int historyCount) : average(historyCount) {}

    void Add(float value);

    float Get() const { return average.Get(); }
    /// The number of further values that reach the target at the mean rate, rounded up.
    /// Without any change that is the smallest integer, or 0 when the target is already met.
    int Predict(float expectedValue) const;
    int Count() const { return count; }
    int HistorySize() const { return average.HistorySize(); }
    QString ToString() const { return average.ToString(); }

    void Serialize(Context& context, SerializationVersion version, Phase phase) override;

private:
    MovingAverage average;
    float lastValue = 0;
    int count = 0;
};

} // namespace ostrel
