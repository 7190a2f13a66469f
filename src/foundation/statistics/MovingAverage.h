// Library code: no program uses it yet.
#pragma once

#include "foundation/serialization/Serializable.h"

#include <QString>

#include <vector>

namespace ostrel {

/// The mean of the last few values. From the first time it is asked for them, it also keeps their extremes current.
class MovingAverage : public Serializable
{
public:
    /// With a size below 1 it takes no values.
    explicit MovingAverage(int size);

    void Add(float added);
    /// Multiplies every value in the window.
    void Scale(float amount);

    float Get() const { return value; }
    float Sum() const { return value * static_cast<float>(count); }
    int Count() const { return count; }
    int HistorySize() const { return static_cast<int>(entries.size()); }
    float Min();
    float Max();
    QString ToString() const;

    bool IsCalcMinMax() const { return calcMinMax; }
    /// Whether every `Add` keeps the extremes current.
    void SetCalcMinMax(bool isOn);
    /// Looks for the extremes anew, and tracks them from then on.
    void CalcMinMax();

    /// A record of another size is not taken over: its slots are added as values, with a warning.
    void Serialize(Context& context, SerializationVersion version, Phase phase) override;

private:
    void TrackExtremes(float dropped, float added);
    bool IsRingConsistent() const;

    float value = 0;
    /// A ring, filled from its first slot.
    std::vector<float> entries;
    /// The slot of the latest value.
    int index = -1;
    int count = 0;

    bool calcMinMax = false;
    float max = 0;
    float min = 0;
    /// How often each extreme is known to repeat in the window. Too low a number costs only a search.
    int maxCount = 0;
    int minCount = 0;
};

} // namespace ostrel
