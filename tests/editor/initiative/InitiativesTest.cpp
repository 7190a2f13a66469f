/*
 * Checks the rules by which initiatives are offered, and how the initiatives and zone actions of
 * one scenario stay consistent while they are added, synchronised, copied and removed. Each
 * fixture test gets a new scenario with a fixed governor and region, because the applicability
 * rules read both. Helpers append a record through the editor's own functions and return the last
 * entry of the scenario's list, so they rely on new records going to the end. The copy test writes
 * all lists out as text, grows them in one record and compares the text of the other.
 */
#include "editor/labs/initiative/Initiatives.h"

#include "support/ConsoleCapture.h"

namespace ostrel::editor {
namespace {

// Pointers to members let one loop read or grow the same list in whichever record it is given. A
// text list missing here is neither compared nor grown, so sharing it would go unnoticed.
constexpr std::array techLists{&TechVariables::partner, &TechVariables::level, &TechVariables::required_initiatives_and,
                               &TechVariables::required_initiatives_or};
constexpr std::array actionLists{&ZoneActionVariables::actions_required,
                                 &ZoneActionVariables::techs_required,
                                 &ZoneActionVariables::actions_prohibited,
                                 &ZoneActionVariables::base_terrain_have_either,
                                 &ZoneActionVariables::base_terrain_have_not,
                                 &ZoneActionVariables::terrain_detail_have_all,
                                 &ZoneActionVariables::terrain_detail_have_not,
                                 &ZoneActionVariables::connection_have_either,
                                 &ZoneActionVariables::connection_have_not,
                                 &ZoneActionVariables::tag_have_all,
                                 &ZoneActionVariables::tag_have_not};

/// Every list of an initiative and of its zone action, each written out as one text.
QStringList ListsOf(const TechVariables& tech, const ZoneActionVariables& action)
{
    // Enumeration values have no text of their own here, so their numbers are joined instead.
    const auto numbers = [](const auto& values) {
        QStringList texts;
        std::ranges::transform(values, std::back_inserter(texts),
                               [](auto value) { return QString::number(int(value)); });
        return texts.join(',');
    };
    QStringList lists;
    for (const auto list : techLists)
        lists << (tech.*list).join(',');
    for (const auto list : actionLists)
        lists << (action.*list).join(',');
    // The nested lists are written out too, because copying the outer list alone could leave the
    // inner ones shared.
    for (const auto& required : tech.required_techs)
        lists << required.tech + ':' + required.allOf.join(',') + ':' + required.anyOf.join(',');
    return lists << numbers(tech.special_outcomes) << numbers(action.core_zone_have_either)
                 << numbers(action.core_zone_have_not);
}

/// Grows every list in place, where storage that two records shared would show the change in both.
void AddToLists(TechVariables& tech, ZoneActionVariables& action, const QString& text)
{
    for (const auto list : techLists)
        (tech.*list) << text;
    for (const auto list : actionLists)
        (action.*list) << text;
    // Existing entries grow before a new one is appended, so the change reaches lists inside an
    // entry that both records might hold, as well as the outer list.
    for (auto& required : tech.required_techs)
        required.allOf << text;
    tech.required_techs.push_back({text, {text}, {text}});
    tech.special_outcomes.push_back(sources::SpecialOutcome::Type::Placeholder);
    action.core_zone_have_either.push_back(game::CoreZoneType::Remote);
    action.core_zone_have_not.push_back(game::CoreZoneType::Urban);
}

struct InitiativeRules : testing::Test
{
    InitiativeRules()
    {
        // The tests count on these two choices: HERAT is the region that the level lists are
        // matched against, and a General is not the Banker that one initiative asks for as its
        // partner.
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
    // With HERAT selected, a plain name must match in case, so "herat" fails, while an exclusion
    // ignores case, so "!herat" hides. A plain match beats an exclusion of the same region, and
    // "KHOST,!BADGHIS" passes although KHOST is not selected, because the exclusion names another
    // region.
    const std::pair<const char*, bool> cases[]{
        {"", true},        {"HERAT", true},          {"herat", false},         {"!KHOST", true},
        {"!HERAT", false}, {"!herat,!KHOST", false}, {"KHOST,!BADGHIS", true}, {"HERAT,!HERAT", true}};
    TechVariables tech;
    for (const auto& [level, isApplicable] : cases) {
        // Skipping empty parts turns the empty text into an empty list, which means no
        // restriction, rather than a list holding one empty name.
        tech.level = QString(level).split(',', Qt::SkipEmptyParts);
        EXPECT_EQ(Initiatives::IsTechApplicable(*scenario, tech), isApplicable) << level;
    }
}

TEST_F(InitiativeRules, CaveTacticsAreHiddenByNothingButBeingDisabled)
{
    // Each way must hide an ordinary initiative by itself, so every pass starts from a new record
    // and applies just one of them.
    const std::function<void(TechVariables&)> ways[]{
        [](TechVariables& tech) { tech.force_hide = true; },
        [](TechVariables& tech) { tech.campaign_force = "exclusive_disable"; },
        [](TechVariables& tech) { tech.partner = {"Banker"}; }};
    for (const auto& hide : ways) {
        TechVariables tech;
        hide(tech);
        EXPECT_FALSE(Initiatives::IsTechApplicable(*scenario, tech));
        // Only the identifier changes here, so the opposite result comes from it alone. Setting
        // the disabled flag afterwards shows that this flag still outranks the exception.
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

    // Capturing starts after the first action exists, so the counts cover only adding the second
    // action and the explicit synchronisation. Together they warn twice about the extra action,
    // but report the new value once.
    const ConsoleCapture console;
    // The second action keeps its default values; the result of 17 still comes from the numbers
    // set on the first.
    AddAction(*tech);
    Initiatives::SyncTechAndActions(*scenario, *tech);
    EXPECT_EQ(tech->visual_pro_gov, 17);
    EXPECT_EQ(console.Count("changed to: 17"), 1);
    EXPECT_EQ(console.Count("More than one custom zone action"), 2);

    // With no action left to compute from, synchronising must keep the 17 instead of resetting it.
    scenario->initiative.actions.clear();
    tech->special_outcomes = {sources::SpecialOutcome::Type::ZoneAction};
    Initiatives::SyncTechAndActions(*scenario, *tech);
    EXPECT_EQ(tech->visual_pro_gov, 17);

    // The copy may have a custom zone action but starts with a promised support of 0, not the 17
    // of its source.
    Initiatives::Duplicate(*scenario, *tech, 1);
    EXPECT_TRUE(Initiatives::CanHaveCustomZoneAction(*scenario->initiative.techs.back()));
    EXPECT_EQ(scenario->initiative.techs.back()->visual_pro_gov, 0);
}

TEST_F(InitiativeRules, ADuplicateAndItsSourceShareNoList)
{
    const auto source = Add();
    const auto sourceAction = AddAction(*source);
    AddToLists(*source, *sourceAction, "source");
    const QStringList sourceLists = ListsOf(*source, *sourceAction);

    // Duplicating changes lists of the copy: its special outcomes, and who owns its zone action.
    Initiatives::Duplicate(*scenario, *source, 1);
    const auto copy = scenario->initiative.techs.back();
    const auto copyAction = scenario->initiative.actions.back();
    // If both names stood for one action, the comparisons below would say nothing about copying,
    // so the test stops here.
    ASSERT_NE(copyAction, sourceAction);
    EXPECT_EQ(ListsOf(*source, *sourceAction), sourceLists);

    AddToLists(*copy, *copyAction, "copy");
    EXPECT_EQ(ListsOf(*source, *sourceAction), sourceLists);

    const QStringList copyLists = ListsOf(*copy, *copyAction);
    // Sharing is tried in the other direction as well: the source grows while the copy is watched.
    AddToLists(*source, *sourceAction, "source again");
    EXPECT_EQ(ListsOf(*copy, *copyAction), copyLists);
    // The copied action belongs to the copy alone. The source's identifier and the added "source"
    // are gone, and "copy" comes from the growth above.
    EXPECT_THAT(copyAction->techs_required, testing::ElementsAre(copy->ident, "copy"));
}

TEST_F(InitiativeRules, RemovingAnInitiativeKeepsOnlyTheZoneActionsThatOthersOwnToo)
{
    const auto doomed = Add();
    const auto other = Add();
    // A reference from another initiative must be cleared on removal, or it would name an
    // initiative that no longer exists.
    other->orChoice2 = doomed->ident;
    AddAction(*doomed);
    const auto shared = AddAction(*doomed);
    shared->techs_required << other->ident;
    const auto orphan = AddAction(*other);
    // The owner list is replaced, so this action names neither initiative. Removal must leave it
    // alone, since the removed initiative is not among its owners. Of the three actions, only the
    // one owned solely by the removed initiative goes.
    orphan->techs_required = {"nobody"};

    Initiatives::Remove(*scenario, doomed);

    EXPECT_THAT(scenario->initiative.techs, testing::ElementsAre(other));
    EXPECT_THAT(scenario->initiative.actions, testing::ElementsAre(shared, orphan));
    EXPECT_EQ(other->orChoice2, "");
}

} // namespace
} // namespace ostrel::editor
