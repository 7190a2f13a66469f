#pragma once

#include <QDateTime>

/// Stored times are ticks: 100-nanosecond intervals since the start of the year 1 on the clock they were read from.
namespace ostrel::Ticks {

inline constexpr qint64 perMillisecond = 10'000;
inline constexpr qint64 perSecond = 1'000 * perMillisecond;

qint64 UtcNow();
qint64 LocalNow();

/// The moment that ticks of the UTC clock stand for. Ticks outside the years 1 to 9999 give the nearer end.
QDateTime ToDateTime(qint64 utcTicks);
qint64 FromDateTime(const QDateTime& moment);

} // namespace ostrel::Ticks
