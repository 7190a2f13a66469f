/*
 * Checks option sources from two sides: a template holds the built-in ones to fixed counts and
 * looks up their pictures, and two further tests cover finding an option by its ident and sorting
 * options added at run time. A new option or enumeration member needs its count changed here too.
 */
#include "scenarios/datasources/DataSource.h"

#include "platform/resources/Resources.h"
#include "scenarios/datasources/EnableDisableBool.h"
#include "scenarios/datasources/InitiativeSources.h"
#include "scenarios/datasources/MetaSources.h"
#include "scenarios/datasources/OverviewSources.h"
#include "scenarios/datasources/VariableLevel.h"
#include "scenarios/datasources/ZoneSources.h"

#include <gtest/gtest.h>

namespace ostrel::sources {
namespace {

// The two counts may differ, since an enumeration can have values that are not offered:
// HexBackground offers 14 of its 16, and HazardHex is one of those left out.
template <class Source>
void ExpectSource(size_t offered, size_t members)
{
    const EnumInfo& idents = EnumInfo::Of<typename Source::Type>();
    SCOPED_TRACE(idents.FullName().toStdString());
    const Source source;
    EXPECT_EQ(source.GetDataOptions().size(), offered);
    EXPECT_EQ(idents.Members().size(), members);
    for (const DataOption& option : source.GetDataOptions()) {
        // Images under maps/ pass by their path alone and are not looked up.
        const bool isMadeWithTheMaps = option.image.startsWith("maps/");
        EXPECT_TRUE(isMadeWithTheMaps || Resources::Exists(option.image)) << option.image.toStdString();
    }
}

TEST(DataSource, EverySourceHasAllItsValuesAndAPictureForEachOption)
{
    ExpectSource<VariableLevelDataSource>(2, 2);
    ExpectSource<ScenarioCategory>(8, 8);
    ExpectSource<Language>(12, 12);
    ExpectSource<Governor>(10, 10);
    ExpectSource<Map>(11, 11);
    ExpectSource<Difficulty>(5, 5);
    ExpectSource<Month>(12, 12);
    ExpectSource<Perk>(3, 3);
    ExpectSource<ScenarioVisibility>(3, 3);
    ExpectSource<CoreZoneType>(3, 3);
    ExpectSource<ZoneControl>(3, 3);
    ExpectSource<HexBackground>(14, 16);
    ExpectSource<EnableDisableBool>(87, 101);
    ExpectSource<SpecialOutcome>(17, 20);
    ExpectSource<ActiveAbility>(4, 18);
    ExpectSource<Attachment>(5, 7);
    ExpectSource<CustomCommand>(13, 85);
    ExpectSource<ZoneActionPriority>(11, 11);
}

TEST(DataSource, PositionsAreIndependentOfTheStoredNumbers)
{
    const HexBackground backgrounds;
    // The option at position 7 is stored as 14, so neither number can stand in for the other.
    EXPECT_EQ(backgrounds.GetDataOptions()[7].GetIdent().As<int>(), 14);
    EXPECT_EQ(backgrounds.GetOption(HexBackground::Type::UltramarineHex).value().title, "Dark Blue");
    EXPECT_FALSE(backgrounds.GetOption(HexBackground::Type::HazardHex));
}

TEST(DataSource, DynamicOptionsSortAsAReaderWouldAndTheFirstMatchWins)
{
    DynamicData data;
    // Plain code point order would give "Zebra", "apple", "Éclair"; the expected order ignores
    // case and puts É with E.
    for (const QString title : {"Zebra", "", "Éclair", "apple"})
        data.AddOption("same", title, {});
    data.SortByTitle();
    // Added after sorting, which would otherwise move it between "Éclair" and "Zebra".
    data.AddOptionFirst("same", "No dependency", "icons/bullet");

    QStringList titles;
    for (const DataOption& option : data.GetDataOptions())
        titles.append(option.GetUiOption().text);
    EXPECT_EQ(titles, QStringList({"No dependency", "", "apple", "Éclair", "Zebra"}));
    // All five options share one ident, and only the first has an image, so an image shows which
    // one was found.
    EXPECT_TRUE(data.GetOption("same").value().GetUiOption().image);
    EXPECT_FALSE(data.GetDataOptions().back().GetUiOption().image);
    EXPECT_FALSE(data.GetOption("SAME"));
}

} // namespace
} // namespace ostrel::sources
