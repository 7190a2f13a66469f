/*
 * Builds the overview form of a scenario and carries its changes to the pages that depend on it. A
 * single edit and a full reset both end in ResetDependentLabs, so the zone and initiative pages
 * follow either way. Adding or deleting a perk and taking over a governor's name and image change
 * what the form must show, so each marks the scenario dirty and then rebuilds the left column at
 * the same scroll position.
 */
#include "editor/labs/OverviewLab.h"

#include "editor/controller/DudiveroDovorid.h"
#include "editor/controller/Forms.h"
#include "foundation/localisation/Locale.h"
#include "foundation/logging/Log.h"
#include "scenarios/localisation/Tags.h"

namespace ostrel::editor {

OverviewLab::OverviewLab(DudiveroDovorid& controller) : Lab(controller, Locale::T<Tags::LabTitle>("Scenario Overview"))
{}

AttributesContexts OverviewLab::GetLeftAttributes(const ScenarioPtr& scenario)
{
    if (!scenario)
        return {};

    AttributesContexts rows{FormOf(scenario, scenario->meta), FormOf(scenario, scenario->overview)};
    Log::Info("Reloading left attributes...");
    int number = 0;
    for (const auto& perk : scenario->overview.perks) {
        // Numbers are positions, counted from 1 at each rebuild: of perks #1 and #2, deleting the
        // first turns the second into #1.
        const QString heading = Locale::Text("Tactic or Feature #{0}", ++number);
        rows.emplace_back(AttributeBundle::Create<SecondarySectionAttribute>(heading));
        rows.push_back(FormOf(perk));
        // The button keeps the perk's shared pointer rather than its number, so it still means the
        // same perk if the list changes.
        rows.emplace_back(AttributeBundle::CreateButton(Locale::T<Tags::Button>("Delete"), "icons/delete",
                                                        [this, scenario, perk] { DeletePerk(*scenario, perk); }));
    }
    rows.emplace_back(AttributeBundle::CreateDivider());
    rows.emplace_back(AttributeBundle::CreateButton(Locale::T<Tags::Button>("Add Tactic or Feature"), "icons/new",
                                                    [this, scenario] { AddPerk(*scenario); }));
    return rows;
}

void OverviewLab::ResetToInitialValues(Scenario& scenario)
{
    // Copies taken before the reset, since the comparison at the end needs the old choices after
    // the fields have been overwritten.
    const auto region = scenario.overview.scenario_map_selection;
    const auto governor = scenario.overview.scenario_governor_selection;
    Lab::ResetToInitialValues(scenario);
    scenario.overview.AssignInitialValues();
    scenario.meta.AssignInitialValues();
    // A reset changes the region and the governor as an edit would, so the pages that need them follow alike.
    ResetDependentLabs(scenario, region != scenario.overview.scenario_map_selection,
                       governor != scenario.overview.scenario_governor_selection);
}

void OverviewLab::OnWidgetChangedValue(const WidgetEvent& edit)
{
    Lab::OnWidgetChangedValue(edit);
    const ScenarioPtr scenario = dudiveroDovorid.OpenScenario();
    if (!scenario || edit.value == edit.previousValue)
        return;

    // Fields are recognised by name, so renaming one in the record breaks these comparisons
    // without a compile error. The region is recognised by its map widget instead.
    const QString& field = edit.bundle->info->Name();
    const bool isGovernor = field == "scenario_governor_selection";
    ResetDependentLabs(*scenario, edit.bundle->meta->widgetType == WidgetType::MapSelect, isGovernor);
    if (isGovernor)
        AdoptGovernor(*scenario);
    if (field == "variableLevel")
        dudiveroDovorid.UpdateVariableLevelUI(*scenario);
}

// A new region resets both pages, a new governor just the initiative page, and neither leaves both
// alone. If both changed, the initiative page is still reset once.
void OverviewLab::ResetDependentLabs(Scenario& scenario, bool regionChanged, bool governorChanged) const
{
    const Labs& labs = *dudiveroDovorid.labs;
    if (regionChanged) {
        Log::Debug("Resetting zone lab");
        labs.zoneLab->ResetToInitialValues(scenario);
    }
    if (regionChanged || governorChanged) {
        Log::Debug("Resetting initiative lab");
        labs.initiativeLab->ResetToInitialValues(scenario);
    }
}

void OverviewLab::AddPerk(Scenario& scenario)
{
    // emplace_back returns the stored pointer, so the initial values go to the perk that is now in
    // the list.
    scenario.overview.perks.emplace_back(std::make_shared<PerkVariables>())->AssignInitialValues();
    MarkDirty();
    ReloadAttributes();
}

void OverviewLab::DeletePerk(Scenario& scenario, const std::shared_ptr<PerkVariables>& perk)
{
    // Compares pointers, not contents, so a perk with equal values stays. The argument is the
    // button's own copy, not an element of the list, and so keeps its value while the erase moves
    // elements.
    std::erase(scenario.overview.perks, perk);
    MarkDirty();
    ReloadAttributes();
}

void OverviewLab::AdoptGovernor(Scenario& scenario)
{
    OverviewVariables& overview = scenario.overview;
    const auto governor = sources::Governor().GetOption(overview.scenario_governor_selection);
    // An unknown governor, or Any, has no name or image to take over, so the custom ones stay as
    // they are.
    if (!governor || overview.scenario_governor_selection == sources::Governor::Type::Any)
        return;

    overview.custom_gov_icon = governor->image;
    overview.custom_gov_name = Locale::Text(governor->title);
    MarkDirty();
    ReloadAttributes();
}

void OverviewLab::ReloadAttributes()
{
    dudiveroDovorid.ReloadAttributes(*this, Columns::Left, Scroll::Keep);
}

} // namespace ostrel::editor
