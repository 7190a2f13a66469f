/*
 * Checks how tech and zone action tables turn from CSV into objects and back, and how unreadable
 * cells are reported. The table tests write a file into a temporary folder and let one section
 * object load that whole folder. The tests of TechVariables alone work on bare objects and need no
 * file.
 */
#include "scenarios/variables/InitiativeVariables.h"

#include "support/ConsoleCapture.h"
#include "support/Files.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace ostrel {
namespace {

using testing::ElementsAre;

class InitiativeTables : public testing::Test
{
protected:
    /// Loads a table whose cells are divided by "|".
    Error Load(const char* table, QByteArray text)
    {
        // Quotes each cell, so that a cell may itself hold commas: a|b becomes "a","b". Empty text
        // stays empty, so that a test can load a file without any content.
        if (!text.isEmpty())
            text = '"' + text.replace("|", "\",\"").replace("\n", "\"\n\"") + '"';
        WriteFile(folder.filePath("initiatives.json"), "{}");
        WriteFile(folder.filePath(table), text);
        return section.Load(folder.path());
    }

    QTemporaryDir folder;
    InitiativeVariables section;
};

TEST(TechVariables, GovernorsAreFilteredByListOrByExclusion)
{
    // An empty list and ALL let everyone in, and names match in any case. An entry with "!" admits
    // whoever it does not name, so General passes {"!Warlord", "Banker"}, but "!general" outweighs
    // "General" in the same list.
    const std::pair<QStringList, bool> cases[]{
        {{}, true},
        {{"ALL"}, true},
        {{"Banker", "general"}, true},
        {{"Banker", "Smuggler"}, false},
        {{"!Warlord", "Banker"}, true},
        {{"!general", "General"}, false},
    };
    for (const auto& [partner, allowed] : cases) {
        TechVariables tech;
        tech.partner = partner;
        EXPECT_EQ(tech.IsAllowedForPartner("General"), allowed) << partner.join(',').toStdString();
    }
}

TEST(TechVariables, RemovingADependencyClearsEveryChoiceThatNamesIt)
{
    TechVariables roads;
    TechVariables trade;
    EXPECT_FALSE(trade.DependsOn(roads));

    trade.andChoice2 = trade.orChoice3 = roads.ident = "roads";
    // Differs from the ident only in case, which makes it another name here, so it outlasts the
    // removal.
    trade.orChoice1 = "Roads";
    trade.RemoveDependency(nullptr);
    EXPECT_TRUE(trade.DependsOn(roads));
    trade.RemoveDependency(&roads);
    EXPECT_FALSE(trade.DependsOn(roads));
    EXPECT_EQ(trade.orChoice1, "Roads");
}

TEST_F(InitiativeTables, PrerequisitesAreWrittenInThreeSlotsAndReadBackWithoutGaps)
{
    TechVariables& tech = *section.techs.emplace_back(std::make_shared<TechVariables>());
    tech.andChoice1 = "roads";
    tech.orChoice3 = "water";
    ASSERT_EQ(section.Save(folder.path()), Error::none);
    // A cell keeps three places, so the third choice stands behind two empty ones. Reading drops
    // the empty ones, which moves "water" from orChoice3 to orChoice1.
    EXPECT_TRUE(ReadFile(folder.filePath("techs.csv")).contains(R"("roads,,",",,water")"));

    ASSERT_EQ(section.Load(folder.path()), Error::none);
    // Still one, because loading replaces the tech added above instead of appending to it.
    ASSERT_EQ(section.techs.size(), 1);
    EXPECT_EQ(section.techs[0]->required_initiatives_and, QStringList("roads"));
    EXPECT_EQ(section.techs[0]->orChoice1, "water");
    EXPECT_EQ(section.techs[0]->orChoice3, "");
}

TEST_F(InitiativeTables, RowsAreNeitherInitialisedNorRepaired)
{
    const QByteArray longName(40, 'n');
    ASSERT_EQ(Load("techs.csv", "name|required_initiatives_and\n" + longName + "|a b c d"), Error::none);
    const TechVariables& tech = *section.techs.at(0);
    EXPECT_EQ(tech.name, QString(longName));
    EXPECT_EQ(tech.aa_cooldown_modifier_change, 1);
    EXPECT_EQ(tech.tech_icon, "");
    EXPECT_EQ(tech.andChoice3, "c");
    EXPECT_THAT(tech.required_techs.at(0).allOf, ElementsAre("a", "b", "c", "d"));
}

TEST_F(InitiativeTables, ZoneActionsDeriveWhatIsNotSaved)
{
    const ConsoleCapture console;
    // The build points are cost by time, 10 / 4 = 2.5, or the cost itself where the time is 0.
    // Zone types are divided by spaces or commas; "moon" is skipped with a message and the load
    // still succeeds.
    ASSERT_EQ(Load("actions.csv", "cost_to_build|minimum_time_to_do|core_zone_have_either\n"
                                  "10|4|Urban remote,moon\n"
                                  "10|0|7"),
              Error::none);
    const ZoneActionVariables& action = *section.actions.at(0);
    EXPECT_EQ(action.max_build_points, 2.5f);
    EXPECT_EQ(action.max_fire_cap, 2147483647);
    EXPECT_THAT(action.core_zone_have_either, ElementsAre(game::CoreZoneType::Urban, game::CoreZoneType::Remote));
    EXPECT_TRUE(action.core_zone_have_not.empty());
    EXPECT_EQ(section.actions.at(1)->max_build_points, 10);
    EXPECT_TRUE(section.actions.at(1)->core_zone_have_either.empty());
    EXPECT_EQ(console.Count("Could not parse 'moon' into a CoreZoneType from column 'core_zone_have_either'"), 1);
}

TEST_F(InitiativeTables, AnUnknownNameStopsTheLoadAndTheLastTableHasTheSay)
{
    EXPECT_EQ(Load("techs.csv", "name|tab_classification\na|military\nb|Navy").GetLocalisedError(),
              "Failed to load initiative at index: 1 of count 2 with first error: Couldn't parse enum "
              "'roz.uvozirevuvederu.foundation.TechVariables.Tab' from value 'Navy'");
    EXPECT_TRUE(Load("techs.csv", "name|special_outcomes\na|TCTank Nonsense").GetLocalisedError().contains("Nonsense"));
    // The techs.csv of the call before is still in the folder with its bad cell, yet the error
    // returned is that of actions.csv.
    EXPECT_TRUE(Load("actions.csv", "name|priority_type\na|Fun")
                    .GetLocalisedError()
                    .startsWith("Failed to load zoneaction at index: 0 of count 1 with first error: "));
    EXPECT_EQ(Load("actions.csv", "").GetLocalisedError(), "CSV file is empty");
}

} // namespace
} // namespace ostrel
