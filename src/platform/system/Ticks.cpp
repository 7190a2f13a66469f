/*
 * Shifts between the Unix epoch, from which the system clock and Qt count, and the year 1.
 */
#include "platform/system/Ticks.h"

#include <algorithm>
#include <chrono>

namespace ostrel::Ticks {
namespace {

constexpr qint64 unixEpoch = 621'355'968'000'000'000;
constexpr qint64 endOfYear9999 = 3'155'378'975'999'999'999;

} // namespace

qint64 UtcNow()
{
    using Tick = std::chrono::duration<qint64, std::ratio<1, perSecond>>;
    return unixEpoch + std::chrono::duration_cast<Tick>(std::chrono::system_clock::now().time_since_epoch()).count();
}

qint64 LocalNow()
{
    return UtcNow() + QDateTime::currentDateTime().offsetFromUtc() * perSecond;
}

QDateTime ToDateTime(qint64 utcTicks)
{
    const qint64 ticks = std::clamp<qint64>(utcTicks, 0, endOfYear9999);
    // Dividing before subtracting rounds down before 1970 too: one tick before the epoch gives -1
    // ms, where dividing the difference would give 0.
    return QDateTime::fromMSecsSinceEpoch(ticks / perMillisecond - unixEpoch / perMillisecond, Qt::UTC);
}

qint64 FromDateTime(const QDateTime& moment)
{
    return unixEpoch + moment.toMSecsSinceEpoch() * perMillisecond;
}

} // namespace ostrel::Ticks
