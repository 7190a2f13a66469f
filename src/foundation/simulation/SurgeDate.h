// Library code: no program uses it yet.
#pragma once

#include "foundation/serialization/Serializable.h"
#include "foundation/simulation/ISimulator.h"

#include <QString>

namespace ostrel {

/// A day in a simulated world, whose year has twelve months of the simulator's length. All three parts count from 0.
/// Totals wrap around beyond 32 bits.
struct SurgeDate final : Serializable
{
    SurgeDate() = default;
    SurgeDate(int year, int month, int day) : year(year), month(month), day(day) {}

    /// A turn is a week.
    static SurgeDate FromGameTurn(int turn, const ISimulator& simulator);
    /// Before day 0 no part is positive.
    static SurgeDate FromDays(int days, const ISimulator& simulator);

    int TotalDays(const ISimulator& simulator) const;
    int TotalMonths() const;

    void Serialize(Context& context, SerializationVersion version, Phase phase) override;

    friend bool operator==(const SurgeDate& left, const SurgeDate& right)
    {
        return left.year == right.year && left.month == right.month && left.day == right.day;
    }

    int year = 0;
    int month = 0;
    int day = 0;
};

namespace Locale {

/// "Jan" to "Dec" in the current language, or "Unk".
QString Month(const SurgeDate& date);
/// The month and the year: "Jan 2020".
QString Date(const SurgeDate& date);

} // namespace Locale
} // namespace ostrel
