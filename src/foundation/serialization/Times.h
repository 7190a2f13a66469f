#pragma once

#include "platform/system/Ticks.h"

#include <chrono>

namespace ostrel {

using TimeSpan = std::chrono::duration<qint64, std::ratio<1, Ticks::perSecond>>;

/// A moment as it is saved: to the tick, and without saying which clock it was read from.
struct DateTime
{
    /// The end of the year 9999.
    static constexpr qint64 maxTicks = 3'155'378'975'999'999'999;

    friend auto operator<=>(DateTime, DateTime) = default;

    qint64 ticks = 0;
};

} // namespace ostrel
