/*
 * Connects a grid of hexes in the right column with the scenario's list of initiatives. The
 * constructor hands the grid its callbacks, through which it asks for the initiative at a hex and
 * reports clicks, moves and tab changes. Changes to the list go through Initiatives, after which
 * the grid is asked to redraw and the scenario is marked dirty. The state shared by these steps is
 * hexGrid->selected, where -1 means no hex, and currentTab, which decides which initiative a hex
 * stands for.
 */
#include "editor/labs/initiative/InitiativeLab.h"

#include "editor/controller/DudiveroDovorid.h"
#include "editor/dialogs/Dialogs.h"
#include "editor/labs/initiative/Initiatives.h"
#include "foundation/localisation/Locale.h"
#include "foundation/logging/Log.h"
#include "scenarios/localisation/Tags.h"

namespace ostrel::editor {

InitiativeLab::InitiativeLab(DudiveroDovorid& controller)
    : Lab(controller, Locale::T<Tags::LabTitle>("Initiative Editor"), &MetaVariables::hasInitiativeLab),
      noSelectionAttributes{AttributesContext(AttributeBundle::CreateCopy(Locale::T("No hex selected")))}
{
    labDescription = Locale::T<Tags::LabDescription>(
        "This Editor contains options for Initiatives. Here you can customise existing Initiatives or create your own.\n\nDo not enable this Editor if you want to allow players to use any Region or Governor in the scenario. If not enabled, all variables within will be set to Main Game default values.");

    hexGrid->titleButton = controller.topBar->labTitle;
    hexGrid->defaultTitle = labName;
    hexGrid->OnSelected = std::bind_front(&InitiativeLab::OnHexSelected, this);
    hexGrid->OnEdit = std::bind_front(&InitiativeLab::OnEditClicked, this);
    hexGrid->OnNew = std::bind_front(&InitiativeLab::OnNewClicked, this);
    hexGrid->OnDuplicate = std::bind_front(&InitiativeLab::OnDuplicateClicked, this);
    hexGrid->OnDelete = std::bind_front(&InitiativeLab::OnDeleteClicked, this);
    hexGrid->OnMoved = std::bind_front(&InitiativeLab::MarkDirty, this);
    hexGrid->OnTechRequested = std::bind_front(&InitiativeLab::OnTechRequested, this);
    hexGrid->OnHiddenTechsRequested = std::bind_front(&InitiativeLab::OnHiddenTechsRequested, this);
    hexGrid->OnTabChangeRequested = std::bind_front(&InitiativeLab::OnTabChangeRequested, this);
    hexGrid->OnSetTabSelected = std::bind_front(&InitiativeLab::OnSetTabSelected, this);
    // Until a grid is bound there is nothing to redraw.
    hexGrid->RequestHexRefresh = [](int) {};
    hexGrid->RequestNeighbourRefresh = [](int) {};
    hexGrid->RequestGridRefresh = [] {};
}

void InitiativeLab::Initialise()
{
    Lab::Initialise();
    // A selection or tab left from earlier use would point into a list that may no longer be the
    // same.
    hexGrid->selected = -1;
    currentTab = TechVariables::Tab::Civilian;
    leftAttributes = noSelectionAttributes;
}

void InitiativeLab::OnLabWillOpen(const ScenarioPtr& scenario)
{
    BGLayoutWidgetSystem& column = *dudiveroDovorid.right;
    column.SetRaycastZoneActive(false);
    // The grid leaves little of the column's height free, and must not scroll.
    column.scroller->SetPadding({Theme::gap, Theme::smallGap, Theme::gap, Theme::smallGap});
    dudiveroDovorid.FocusRightColumn();
    hexGrid->defaultTitle = Lab::GetTitle();

    if (scenario) {
        // This is a reference, so the assignment below fills the scenario itself.
        Initiatives::Techs& techs = scenario->initiative.techs;
        // ResetToInitialValues leaves the list empty too, so the built-in set comes back at the
        // next opening after a reset.
        if (techs.empty()) {
            Log::Debug("Opening initiative lab for the first time. Generating initial CSV file.");
            techs = Initiatives::LoadBuiltIn();
        } else {
            Log::Debug("There are {0} initiatives (techs) loaded already.", std::ssize(techs));
        }
        leftAttributes = noSelectionAttributes;
    }
    // The redraw follows the loading, so that it finds the initiatives that were just put in.
    hexGrid->RequestGridRefresh();
}

void InitiativeLab::OnLabWillClose(const ScenarioPtr&)
{
    // Undoes what OnLabWillOpen did to the controller's column, which other pages use as well.
    dudiveroDovorid.right->SetRaycastZoneActive(true);
}

AttributesContexts InitiativeLab::GetRightAttributes(const ScenarioPtr& scenario)
{
    if (!scenario)
        return {};
    return {AttributesContext(std::make_shared<AttributeBundle>(hexGrid))};
}

QString InitiativeLab::GetTitle() const
{
    // Hex 0 is a valid selection, so the test is for a negative number and not for zero.
    return hexGrid->selected < 0 ? Lab::GetTitle() : hexGrid->SelectionTitle();
}

void InitiativeLab::ResetToInitialValues(Scenario& scenario)
{
    Lab::ResetToInitialValues(scenario);
    scenario.initiative.AssignInitialValues();
    // Both lists go together, since actions are kept in step with the initiatives, and the
    // selection is dropped because its hex no longer holds one.
    scenario.initiative.techs.clear();
    scenario.initiative.actions.clear();
    hexGrid->selected = -1;
}

Error InitiativeLab::CanLabBeEnabled(const ScenarioPtr& scenario) const
{
    if (!scenario)
        return Error(Locale::Text("A scenario must be loaded first."));
    // Either choice left at Any is enough to refuse: a region without a governor does not do.
    if (scenario->overview.scenario_map_selection == sources::Map::Type::Any ||
        scenario->overview.scenario_governor_selection == sources::Governor::Type::Any)
        return Error(Locale::Text(
            "This Editor cannot be activated until both a Region and Governor are chosen in Scenario Overview."));
    return Error::none;
}

void InitiativeLab::OnWidgetChangedValue(const WidgetEvent& edit)
{
    Lab::OnWidgetChangedValue(edit);
    hexGrid->RequestHexRefresh(hexGrid->selected);
    // With nothing selected the lookup gives null and the sync is skipped. Otherwise the actions
    // are brought in line with the edited initiative.
    if (const ScenarioPtr& scenario = dudiveroDovorid.OpenScenario())
        if (const TechPtr tech = OnTechRequested(hexGrid->selected))
            Initiatives::SyncTechAndActions(*scenario, *tech);
}

// Null stands for three cases: no scenario, a negative hex, or no initiative that matches. Callers
// must test for it.
InitiativeLab::TechPtr InitiativeLab::OnTechRequested(int hex) const
{
    const ScenarioPtr& scenario = dudiveroDovorid.OpenScenario();
    if (!scenario) {
        Log::Error("OnTechRequested - but no scenario is loaded.");
        return nullptr;
    }
    // A row that a file has put at -1 is not what is selected while nothing is.
    if (hex < 0)
        return nullptr;

    const Initiatives::Techs& techs = scenario->initiative.techs;
    // Several initiatives may share a location. If hex 12 has one in the Civilian tab and one in
    // another, currentTab decides between them, and among equals the first in the list wins.
    const auto found = std::ranges::find_if(techs, [&](const TechPtr& tech) {
        return tech->grid_location == hex && tech->tab_classification == currentTab &&
               Initiatives::IsTechApplicable(*scenario, *tech);
    });
    return found == techs.end() ? nullptr : *found;
}

std::vector<InitiativeLab::TechPtr> InitiativeLab::OnHiddenTechsRequested() const
{
    const ScenarioPtr& scenario = dudiveroDovorid.OpenScenario();
    if (!scenario)
        return {};
    std::vector<TechPtr> hidden;
    std::ranges::copy_if(scenario->initiative.techs, std::back_inserter(hidden), [&](const TechPtr& tech) {
        // Initiatives that do not apply to this scenario are left out here as they are in
        // OnTechRequested, so they show up in neither.
        return tech->tab_classification != currentTab && Initiatives::IsTechApplicable(*scenario, *tech);
    });
    return hidden;
}

void InitiativeLab::OnNewClicked(int hex)
{
    hexGrid->selected = hex;
    Log::Debug("New initiative at hex index {0}", hex);
    // The new initiative goes into the current tab, as OnTechRequested would otherwise not find it
    // at this hex. The redraw has to come after it.
    if (const ScenarioPtr& scenario = dudiveroDovorid.OpenScenario())
        Initiatives::Add(*scenario, currentTab, hex);
    hexGrid->RequestHexRefresh(hex);
    MarkDirty();
}

void InitiativeLab::OnDuplicateClicked(const TechPtr& base, int freeHex)
{
    if (!base)
        return;
    // The selection stays with the original and does not move to the copy, which is placed at
    // freeHex. That is why the redraw is asked for there.
    hexGrid->selected = base->grid_location;
    Log::Debug("Duplicating the hex at index {0}", base->grid_location);
    if (const ScenarioPtr& scenario = dudiveroDovorid.OpenScenario())
        Initiatives::Duplicate(*scenario, *base, freeHex);
    hexGrid->RequestNeighbourRefresh(freeHex);
    MarkDirty();
}

void InitiativeLab::OnDeleteClicked(int hex, const HexGridAttribute::ActionButtons& buttons)
{
    // Finding an initiative also proves that a scenario is open, so the code below can dereference
    // it.
    const TechPtr tech = OnTechRequested(hex);
    if (!tech)
        return;

    const ScenarioPtr& scenario = dudiveroDovorid.OpenScenario();
    // Dependent initiatives change the wording of the question but do not forbid the deletion.
    const QString question =
        Initiatives::FindDependecies(*tech, *scenario).empty()
            ? Locale::Text<Tags::PopupDescription>("Are you sure you want to delete {0}?", tech->name)
            : Locale::Text<Tags::PopupDescription>(
                  "One or more initiatives have a dependency connected to {0}. Would you like to proceed?", tech->name);
    // The lambda copies both shared pointers, although scenario is a reference here. The
    // initiative and its scenario thus stay alive until the user answers.
    Dialogs::Confirm(
        {}, question, [this, scenario, tech, buttons] { DeleteTech(*scenario, tech, buttons); },
        Dialogs::Risk::Destroys);
}

void InitiativeLab::DeleteTech(Scenario& scenario, const TechPtr& tech, const HexGridAttribute::ActionButtons& buttons)
{
    Log::Debug("Deleting {0}", tech->name);
    Initiatives::Remove(scenario, tech);
    for (const auto& [type, button] : buttons)
        if (button)
            button->setEnabled(type == HexGridAttribute::ButtonType::New);
    // This comes last, since the hex may now show an initiative that the deleted one covered.
    hexGrid->RequestGridRefresh();
    ShowNoSelection();
    MarkDirty();
}

void InitiativeLab::OnTabChangeRequested(TechVariables::Tab tab)
{
    currentTab = tab;
    // The same hex number can mean another initiative in the new tab, so the selection does not
    // carry over.
    hexGrid->selected = -1;
    ShowNoSelection();
}

void InitiativeLab::OnSetTabSelected(const HexGridAttribute::TabButtons& buttons) const
{
    for (QAbstractButton* button : buttons)
        button->setChecked(button->objectName() == NameOf(currentTab));
}

// Updates the visible column as well as the stored rows, whereas Initialise and OnLabWillOpen set
// just the stored ones.
void InitiativeLab::ShowNoSelection()
{
    leftAttributes = noSelectionAttributes;
    dudiveroDovorid.left->SetAttributes(leftAttributes);
}

} // namespace ostrel::editor
