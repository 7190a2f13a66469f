/*
 * Converts between counts of days or turns and a date split into year, month and day, using the
 * simulator's lengths of week and month. `TotalDays` undoes `FromDays` if the simulator's month
 * has not changed in between. The two `Locale` functions put a date into words.
 */
#include "foundation/simulation/SurgeDate.h"

#include "foundation/localisation/Locale.h"
#include "foundation/serialization/Context.h"

#include <array>

namespace ostrel {
namespace {

constexpr int monthsPerYear = 12;

} // namespace

SurgeDate SurgeDate::FromGameTurn(int turn, const ISimulator& simulator)
{
    // Multiplied in 64 bits, so that a large turn wraps in the cast instead of overflowing a
    // signed `int`.
    return FromDays(static_cast<int>(qint64{turn} * simulator.GetDaysPerWeek()), simulator);
}

SurgeDate SurgeDate::FromDays(int days, const ISimulator& simulator)
{
    const int daysPerMonth = simulator.GetDaysPerMonth();
    // With months of 30 days, day 400 is 13 months and 10 days, hence year 1, month 1, day 10.
    // Division truncates towards zero, so -400 gives -1, -1, -10.
    const int months = days / daysPerMonth;
    return {months / monthsPerYear, months % monthsPerYear, days % daysPerMonth};
}

int SurgeDate::TotalDays(const ISimulator& simulator) const
{
    return static_cast<int>(day + qint64{TotalMonths()} * simulator.GetDaysPerMonth());
}

int SurgeDate::TotalMonths() const
{
    return static_cast<int>(month + qint64{year} * monthsPerYear);
}

void SurgeDate::Serialize(Context& context, SerializationVersion, Phase phase)
{
    if (phase == Phase::Saving || phase == Phase::Loading)
        context.SerializeTogether(year, month, day);
}

QString Locale::Month(const SurgeDate& date)
{
    static const std::array<QString, monthsPerYear> names{
        Locale::T("Jan"), Locale::T("Feb"), Locale::T("Mar"), Locale::T("Apr"), Locale::T("May"), Locale::T("Jun"),
        Locale::T("Jul"), Locale::T("Aug"), Locale::T("Sep"), Locale::T("Oct"), Locale::T("Nov"), Locale::T("Dec")};
    // Dates before day 0 can have a negative month, which must not index the table.
    return date.month >= 0 && date.month < monthsPerYear ? Text(names[date.month]) : "Unk";
}

QString Locale::Date(const SurgeDate& date)
{
    if (CurrentLanguage().englishname == "Japanese")
        return Format("{0}{1}{2}", date.year, Locale::Text("Year"), Month(date));
    return Format("{0} {1}", Month(date), date.year);
}

} // namespace ostrel
