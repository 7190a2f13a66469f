/*
 * Pins down the calendar arithmetic and the way dates are written per language. World fixes the
 * calendar at 7-day weeks and 30-day months, and CalendarServices offers English and Japanese
 * while keeping the preference in memory.
 */
#include "foundation/simulation/SurgeDate.h"

#include "foundation/localisation/Locale.h"
#include "foundation/services/FoundationServices.h"
#include "foundation/simulation/FoundationSimulator.h"
#include "support/ConsoleCapture.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

struct World : FoundationSimulator
{
    void Serialize(Context&, SerializationVersion, Phase) override {}
    int GetDaysPerMonth() const override { return 30; }
    int GetDaysPerWeek() const override { return 7; }
};

struct CalendarServices : FoundationServices
{
    CalendarServices() : FoundationServices(true) {}

    void SaveUserPreferredlanguage(const QString& ident) override { preferred = ident; }
    std::optional<QString> GetUserPreferredLanguage() override { return preferred; }
    Languages GetAvailableLanguages() override { return {&Locale::EN, &Locale::JA}; }

    QString preferred = Locale::EN.ident;
};

TEST(SurgeDateTest, ConvertsTurnsAndDays)
{
    const World world;
    // A turn is a week: 10 turns are 70 days, or two months of 30 and 10 days.
    EXPECT_EQ(SurgeDate::FromGameTurn(10, world), SurgeDate(0, 2, 10));
    EXPECT_EQ(SurgeDate::FromDays(359, world), SurgeDate(0, 11, 29));
    EXPECT_EQ(SurgeDate::FromDays(360, world), SurgeDate(1, 0, 0));
    // Every part takes the sign: 423 is 360 + 2 * 30 + 3, so -423 gives -1, -2 and -3.
    EXPECT_EQ(SurgeDate::FromDays(-423, world), SurgeDate(-1, -2, -3));
    EXPECT_EQ(SurgeDate(1, 2, 3).TotalDays(world), 423);
    EXPECT_EQ(SurgeDate(1, 2, 3).TotalMonths(), 14);
}

TEST(SurgeDateTest, JapanesePutsTheYearFirst)
{
    const ConsoleCapture console;
    // Has an effect only if no other services were installed earlier in this process.
    FoundationServices::SetupOnce<CalendarServices>();
    EXPECT_EQ(Locale::Date({2020, 0, 5}), "Jan 2020");
    // Months count from 0 to 11, so 12 and -1 both lie just outside.
    EXPECT_EQ(Locale::Month({0, 12, 0}), "Unk");
    EXPECT_EQ(Locale::Month({0, -1, 0}), "Unk");
    Locale::SwitchLanguage(Locale::JA);
    EXPECT_EQ(Locale::Date({2020, 11, 5}), "2020YearDec");
}

} // namespace
} // namespace ostrel
