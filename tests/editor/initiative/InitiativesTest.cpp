#include "editor/labs/initiative/Initiatives.h"

#include "support/ConsoleCapture.h"

namespace ostrel::editor {
namespace {

struct InitiativeRules : testing::Test
{
    InitiativeRules()
    {
        scenario->overview.scenario_governor_selection = sources::Governor::Type::General;
        scenario->overview.scenario_map_selection = sources::Map::Type::HERAT;
    }

    std::shared_ptr<TechVariables> Add()
    {
        Initiatives::Add(*scenario, TechVariables::Tab::Civilian, 0);
        return scenario->initiative.techs.back();
    }

    std::shared_ptr<ZoneActionVariables> AddAction(TechVariables& tech)
    {
        Initiatives::AddZoneAction(*scenario, tech);
        return scenario->initiative.actions.back();
    }

    const std::shared_ptr<Scenario> scenario = Scenario::CreateNew("rules");
};

TEST_F(InitiativeRules, TheRegionListNamesExactlyAndExcludesInAnyCase)
{
    const std::pair<const char*, bool> cases[]{
        {"", true},        {"HERAT", true},          {"herat", false},         {"!KHOST", true},
        {"!HERAT", false}, {"!herat,!KHOST", false}, {"KHOST,!BADGHIS", true}, {"HERAT,!HERAT", true}};
    TechVariables tech;
    for (const auto& [level, isApplicable] : cases) {
        tech.level = QString(level).split(',', Qt::SkipEmptyParts);
        EXPECT_EQ(Initiatives::IsTechApplicable(*scenario, tech), isApplicable) << level;
    }
}

TEST_F(InitiativeRules, CaveTacticsAreHiddenByNothingButBeingDisabled)
{
    const std::function<void(TechVariables&)> ways[]{
        [](TechVariables& tech) { tech.force_hide = true; },
        [](TechVariables& tech) { tech.campaign_force = "exclusive_disable"; },
        [](TechVariables& tech) { tech.partner = {"Banker"}; }};
    for (const auto& hide : ways) {
        TechVariables tech;
        hide(tech);
        EXPECT_FALSE(Initiatives::IsTechApplicable(*scenario, tech));
        tech.ident = "cave_combat_tactics";
        EXPECT_TRUE(Initiatives::IsTechApplicable(*scenario, tech));
        tech.disabled = true;
        EXPECT_FALSE(Initiatives::IsTechApplicable(*scenario, tech));
    }
}

TEST_F(InitiativeRules, TheFirstZoneActionSetsTheSupportThatAnInitiativePromises)
{
    const auto tech = Add();
    const auto action = AddAction(*tech);
    action->local_global_gov_perception_max_change = 0.5f;
    action->local_gov_perception_change = 2;
    action->local_global_hostile_perception_max_change = 1;
    action->local_hostile_perception_gov_change = 10;

    const ConsoleCapture console;
    AddAction(*tech);
    Initiatives::SyncTechAndActions(*scenario, *tech);
    EXPECT_EQ(tech->visual_pro_gov, 17);
    EXPECT_EQ(console.Count("changed to: 17"), 1);
    EXPECT_EQ(console.Count("More than one custom zone action"), 2);

    scenario->initiative.actions.clear();
    tech->special_outcomes = {sources::SpecialOutcome::Type::ZoneAction};
    Initiatives::SyncTechAndActions(*scenario, *tech);
    EXPECT_EQ(tech->visual_pro_gov, 17);

    Initiatives::Duplicate(*scenario, *tech, 1);
    EXPECT_TRUE(Initiatives::CanHaveCustomZoneAction(*scenario->initiative.techs.back()));
    EXPECT_EQ(scenario->initiative.techs.back()->visual_pro_gov, 0);
}

TEST_F(InitiativeRules, RemovingAnInitiativeKeepsOnlyTheZoneActionsThatOthersOwnToo)
{
    const auto doomed = Add();
    const auto other = Add();
    other->orChoice2 = doomed->ident;
    AddAction(*doomed);
    const auto shared = AddAction(*doomed);
    shared->techs_required << other->ident;
    const auto orphan = AddAction(*other);
    orphan->techs_required = {"nobody"};

    Initiatives::Remove(*scenario, doomed);

    EXPECT_THAT(scenario->initiative.techs, testing::ElementsAre(other));
    EXPECT_THAT(scenario->initiative.actions, testing::ElementsAre(shared, orphan));
    EXPECT_EQ(other->orChoice2, "");
}

} // namespace
} // namespace ostrel::editor
