// Library code: no program uses it yet.
#pragma once

#include "platform/math/Vector.h"

#include <vector>

namespace ostrel {

/// The latest few timed samples, averaged over a recent window of time.
class TimeSeries
{
public:
    struct Bundle
    {
        Vector2 data;
        float timestamp = 0;
    };

    /// It keeps at least one sample. The window is in the unit of the timestamps.
    TimeSeries(int maxsize, float timespan);

    int Count() const { return count; }
    /// Overwrites the oldest sample when the series is full.
    void Add(Vector2 data, float time);
    void Clear();

    /// The mean of the samples that are less than the window old, or zero.
    Vector2 Get(float now) const;
    /// An empty series warns and gives zero.
    Vector2 Last() const;

private:
    std::vector<Bundle> entries;
    float timespan;
    int index = -1;
    int count = 0;
};

} // namespace ostrel
