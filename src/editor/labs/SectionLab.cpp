/*
 * Implements one page class that serves four sections of a scenario. A Subject supplies the texts,
 * the meta flag that switches the page and a function that picks the section, and SectionLab uses
 * that function both to build the form and to reset the values.
 */
#include "editor/labs/SectionLab.h"

#include "editor/controller/Forms.h"
#include "foundation/localisation/Locale.h"
#include "scenarios/localisation/Tags.h"

namespace ostrel::editor {
namespace {

// Turns a member pointer into a plain function, so sections of different types fit the one pointer
// type in Subject: SectionOf<&Scenario::civilian> returns scenario.civilian as its base class.
template <auto member>
ScenarioVariables& SectionOf(Scenario& scenario)
{
    return scenario.*member;
}

} // namespace

// These constants are set up during static initialisation, so their texts are marked with
// Locale::T and not yet translated. The extern declaration in the header makes them visible to
// other files, as const alone would keep them local.
const SectionLab::Subject CivilianLab{
    Locale::T<Tags::LabTitle>("Civilian Editor"),
    Locale::T<Tags::LabDescription>(
        "This Editor contains options for Civilian mechanics and features. Here you can edit attributes including Reputation, Stability, Economics, Corruption and Peace."),
    SectionOf<&Scenario::civilian>, &MetaVariables::hasCivilianLab};

// Section and flag must be paired by hand: a flag of another section would compile and tie the
// page to the wrong switch.
const SectionLab::Subject MilitaryLab{
    Locale::T<Tags::LabTitle>("Military Editor"),
    Locale::T<Tags::LabDescription>(
        "This Editor contains options for Military mechanics and features. Here you can edit attributes including Soldiers, Tanks and Airstrikes."),
    SectionOf<&Scenario::military>, &MetaVariables::hasMilitaryLab};

const SectionLab::Subject InsurgentLab{
    Locale::T<Tags::LabTitle>("Insurgent Editor"),
    Locale::T<Tags::LabDescription>(
        "This Editor contains options for Insurgent mechanics and features. Here you can edit attributes including Insurgent behavior, Strength and Tactics."),
    SectionOf<&Scenario::insurgent>, &MetaVariables::hasInsurgentLab};

const SectionLab::Subject RegionLab{
    Locale::T<Tags::LabTitle>("Region Editor"),
    Locale::T<Tags::LabDescription>(
        "This Editor contains options for Regions. Here you can edit attributes including Control, Intel and Depots.\n\nIf <i>Any Region</i> is selected in Scenario Overview, these options will apply to player chosen Region."),
    SectionOf<&Scenario::region>, &MetaVariables::hasRegionLab};

SectionLab::SectionLab(DudiveroDovorid& controller, const Subject& subject)
    : Lab(controller, subject.title, subject.labSwitch), section(subject.section)
{
    labDescription = subject.description;
}

AttributesContexts SectionLab::GetLeftAttributes(const ScenarioPtr& scenario)
{
    if (!scenario)
        return {};
    // The section is picked from the scenario passed in, so the page holds no reference to an
    // earlier one.
    return {FormOf(scenario, section(*scenario))};
}

void SectionLab::ResetToInitialValues(Scenario& scenario)
{
    Lab::ResetToInitialValues(scenario);
    section(scenario).AssignInitialValues();
}

} // namespace ostrel::editor
