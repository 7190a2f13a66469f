/*
 * Shows and edits one initiative in the left column. Every route ends in OnHexSelected: it finds
 * the initiative by its hex, has GetTechEditingAttributes assemble the rows from the live data,
 * stores them in leftAttributes and reloads the column. The buttons for zone actions change the
 * scenario through the Initiatives functions, mark it dirty and select the same hex again. The
 * form is therefore rebuilt after such a change, not patched, and no row needs to be kept in step
 * by hand.
 */
#include "editor/labs/initiative/InitiativeLab.h"

#include "editor/controller/DudiveroDovorid.h"
#include "editor/controller/Forms.h"
#include "editor/labs/initiative/Initiatives.h"
#include "foundation/localisation/Locale.h"
#include "foundation/logging/Log.h"
#include "scenarios/attributes/DropdownAttribute.h"
#include "scenarios/localisation/Tags.h"

#include <R.h>

namespace ostrel::editor {
namespace {

// An outcome without an option still gets a row, with a general text, so the form does not hide
// that the initiative has a special rule.
BundlePtr SpecialRule(sources::SpecialOutcome::Type outcome)
{
    if (const std::optional<DataOption> option = sources::SpecialOutcome().GetOption(outcome))
        return AttributeBundle::CreateSpecialRule(option->title);
    Log::Warning("Unknown special_outcome enum value.");
    return AttributeBundle::CreateSpecialRule(Locale::T<Tags::SpecialOutcome>("Has an unknown special outcome."));
}

// Civilian has no case of its own: it and any value without a case get the civilian prefix.
QString PrefixOf(TechVariables::Tab tab)
{
    switch (tab) {
    case TechVariables::Tab::Government: return Locale::Text("[Gov]");
    case TechVariables::Tab::Military: return Locale::Text("[Mil]");
    default: return Locale::Text("[Civ]");
    }
}

// Offers the initiatives that the scenario's governor and region get. The edited one is left out
// by its address, not its ident, so the caller must pass the scenario's own object; a copy would
// let the initiative be offered as its own requirement.
std::shared_ptr<DynamicData> RequirementOptions(const Scenario& scenario, const TechVariables& edited)
{
    auto options = std::make_shared<DynamicData>();
    for (const auto& tech : scenario.initiative.techs)
        if (tech.get() != &edited && Initiatives::IsTechApplicable(scenario, *tech))
            options->AddOption(tech->ident, PrefixOf(tech->tab_classification) + ' ' + tech->name,
                               scenario.ResolveImage(tech->tech_icon));
    // The titles begin with the tab's prefix, so sorting keeps the initiatives of a tab together,
    // in English "[Civ]" before "[Gov]" before "[Mil]". The choice of none is added afterwards, or
    // it would be sorted in among them.
    options->SortByTitle();
    // Among the initiatives' own pictures, the choice of none shows the picture that means none elsewhere too.
    options->AddOptionFirst({}, Locale::Text<Tags::Dropdown>("No dependency"), R::categoryicons::none);
    return options;
}

} // namespace

// Also serves to refresh the open form: CreateZoneAction and DeleteZoneAction call it with the hex
// of their initiative. A hex without an initiative gets a one-line message, and neither the
// history nor the focus changes.
void InitiativeLab::OnHexSelected(int hex)
{
    hexGrid->selected = hex;
    const ScenarioPtr& scenario = dudiveroDovorid.OpenScenario();
    if (!scenario)
        return Log::Warning("Editing a hex without loading a scenario");

    const TechPtr tech = OnTechRequested(hex);
    // Read before the calls below can bring the left column into view. It decides both whether
    // this is a new step in the history and whether the scroll position is kept.
    const bool wasFormShown = !dudiveroDovorid.left->isHidden();
    leftAttributes = tech ? GetTechEditingAttributes(scenario, tech)
                          : AttributesContexts{AttributesContext(
                                AttributeBundle::CreateCopy(Locale::T("This hex has no initiative.")))};
    // A form that is only rebuilt is no further step for Back to undo.
    if (tech && !wasFormShown) {
        dudiveroDovorid.AddLabHistory(this);
        dudiveroDovorid.topBar->Switch(TopBarLayout::SubMenu);
        dudiveroDovorid.FocusLeftColumn();
        dudiveroDovorid.left->setFocus();
    }
    // GetLeftAttributes only hands out leftAttributes, so that must be filled by now. Keeping the
    // scroll position leaves the user at the same place after adding or deleting a zone action.
    dudiveroDovorid.ReloadAttributes(*this, Columns::Left, wasFormShown ? Scroll::Keep : Scroll::ToTop);
}

AttributesContexts InitiativeLab::GetTechEditingAttributes(const ScenarioPtr& scenario, const TechPtr& tech)
{
    AttributesContexts form;
    for (const sources::SpecialOutcome::Type outcome : tech->special_outcomes)
        form.emplace_back(SpecialRule(outcome));

    // This reference points into the form's own storage. The next element added to the form may
    // move that storage, so the requirement rows have to be appended before AddZoneActionRows
    // runs, and the reference must not be used after it.
    Bundles& fields = form.emplace_back(FormOf(tech)).attributes;
    std::ranges::copy(RequirementRows(*scenario, *tech), std::back_inserter(fields));
    AddZoneActionRows(form, scenario, tech);
    return form;
}

Bundles InitiativeLab::RequirementRows(const Scenario& scenario, const TechVariables& tech) const
{
    // The numbers become part of the field names, here andChoice1 to andChoice3 and orChoice1 to
    // orChoice3. A higher count would look up fields such as andChoice4, which TechVariables would
    // then have to define.
    constexpr int rowsOfEachKind = 3;
    // Built once for each form and shared by all six dropdowns.
    const std::shared_ptr<DynamicData> options = RequirementOptions(scenario, tech);
    const auto showEdges = [this] { hexGrid->RequestGridRefresh(); };

    Bundles rows;
    const auto addRows = [&](const QString& field, const QString& title, const QString& help) {
        for (int number = 1; number <= rowsOfEachKind; ++number) {
            auto dropdown = std::make_shared<DropdownAttribute>(Locale::Text(title, number), options, showEdges,
                                                                "#FFFFFF", false, WidgetType::DropDown, true);
            rows.push_back(
                std::make_shared<AttributeBundle>(std::move(dropdown), help, VariableLevel::Recommended,
                                                  TechVariables::Fields().Find(field + QString::number(number))));
        }
    };
    addRows("andChoice", Locale::T("And: Requirement {0}"),
            Locale::T("The following must be funded before the currently selected initiative becomes available."));
    addRows(
        "orChoice", Locale::T("Or: Requirement {0}"),
        Locale::T(
            "The following (or any other <i>Or</i> requirement), must be funded before the currently selected initiative becomes available."));
    return rows;
}

// Actions that exist are listed even if the initiative may not have custom ones; only the
// explanation and the button for a new one depend on that.
void InitiativeLab::AddZoneActionRows(AttributesContexts& form, const ScenarioPtr& scenario, const TechPtr& tech)
{
    const bool canHaveOne = Initiatives::CanHaveCustomZoneAction(*tech);
    const QString explanation =
        canHaveOne
            ? Locale::T("The following effects will occur in a Zone when the selected Initiative is rolled out.")
            : Locale::T(
                  "You cannot add zone actions to this initiative, as it already has base game zone actions associated to it.");
    form.emplace_back(AttributeBundle::CreateHeader(Locale::T("Zone Actions")));
    form.emplace_back(
        AttributeBundle::Create<CopyAttribute>(explanation, VariableLevel::Recommended, WidgetType::CopyDescription));

    const Initiatives::ZoneActions owned = Initiatives::FindZoneActions(*scenario, *tech);
    for (const auto& action : owned) {
        // Puts dividers between the actions only: three actions get two.
        if (action != owned.front())
            form.emplace_back(AttributeBundle::CreateDivider());
        // The captured pointers are copies, so the action outlives its removal from the scenario
        // for as long as the button exists.
        const auto remove = [this, scenario, tech, action] { DeleteZoneAction(*scenario, *tech, action); };
        form.emplace_back(FormOf(action))
            .attributes.push_back(
                AttributeBundle::CreateButton(Locale::T<Tags::Button>("Delete"), R::icons::delete_, remove));
    }
    // Offered only while there is no action, so this form adds one at most. Since deleting
    // rebuilds the form, the button returns once the last action is gone.
    if (canHaveOne && owned.empty())
        form.emplace_back(
            AttributeBundle::CreateButton(Locale::T<Tags::Button>("New Zone Action"), R::icons::new_,
                                          [this, scenario, tech] { CreateZoneAction(*scenario, *tech); }));
}

void InitiativeLab::CreateZoneAction(Scenario& scenario, TechVariables& tech)
{
    Initiatives::AddZoneAction(scenario, tech);
    MarkDirty();
    OnHexSelected(tech.grid_location);
}

// The action is matched by pointer, not by ident. The argument must not refer to an element of the
// scenario's own list, because erasing shifts the elements while the reference is still in use;
// the button passes its own copy.
void InitiativeLab::DeleteZoneAction(Scenario& scenario, TechVariables& tech,
                                     const std::shared_ptr<ZoneActionVariables>& action)
{
    if (std::erase(scenario.initiative.actions, action) == 0)
        Log::Warning("Unable to remove zone action with ident '{0}' as it isn't found.", action->ident);
    // Needed after the removal, because the initiative's support derives from its first remaining
    // action and drops to 0 if none is left. CreateZoneAction has no such call, as AddZoneAction
    // does it itself.
    Initiatives::SyncTechAndActions(scenario, tech);
    MarkDirty();
    OnHexSelected(tech.grid_location);
}

} // namespace ostrel::editor
