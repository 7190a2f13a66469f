/*
 * Gives a scenario's metadata its folder name and its field table. One constructor starts a fresh
 * record for a folder, the other copies an existing record and then points the copy at a new
 * folder. The table mixes fields that have a form control with fields that are merely listed.
 */
#include "scenarios/variables/MetaVariables.h"

namespace ostrel {

// Parameter and member share a name. In the initialiser the outer uniqueDir is the member and the
// inner one the parameter, which is moved from because it was taken by value.
MetaVariables::MetaVariables(QString uniqueDir) : uniqueDir(std::move(uniqueDir)) {}

// Delegating to the copy constructor brings over every member, including ticksCreated, whose
// default of the current time isn't used for a copy. A delegating constructor can't initialise
// further members, so the folder is replaced in the body.
MetaVariables::MetaVariables(const MetaVariables& other, QString uniqueDir) : MetaVariables(other)
{
    // The qualifier is needed because the parameter hides the member. Without it the parameter
    // would be assigned to itself and the copy would keep the folder of the source.
    this->uniqueDir = std::move(uniqueDir);
}

// Entries without a label or control, such as version or ticksCreated, are part of the record but
// get no input described here. uniqueDir is left out on purpose of the table, so a loaded record
// has to get its folder from the constructor.
const FieldTable<MetaVariables>& MetaVariables::Fields()
{
    // clang-format off
    static const FieldTable<MetaVariables> fields{
        FIELD(officialScenario),
        FIELD(unlockable),

        Section("Scenario Data"),
        FIELD(title).Text("Scenario Name", "Untitled Scenario").Length(0, 25)
            .Help("The public title of your Scenario. Appears in the Scenario Browser."),
        FIELD(description).LongText("Scenario Description").Length(0, 999).Help("Provide a summary of your Scenario."),
        FIELD(preview).Image("Scenario Icon", "events/unflag").From("resources/events").Size(200)
            .StoredAs("preview.png")
            .Help("Select or upload an image to represent your scenario. <i>We recommend a square image at least 256x256 pixels.</i>"),
        FIELD(variableLevel).Dropdown<VariableLevelDataSource>("Editor Mode")
            .Help("Controls the amount and complexity of variables available to edit."),
        FIELD(category).Dropdown<sources::ScenarioCategory>("Category")
            .Help("Choose a suitable category to help other players find your Scenario."),
        FIELD(scenario_language).Dropdown<sources::Language>("Scenario Language")
            .Help("Choose the language your Scenario is available in."),

        FIELD(previewIconBrowserYOffset),
        FIELD(version),
        FIELD(versionID),
        FIELD(ticksLastSaved),
        FIELD(ticksCreated),

        FIELD(hasCivilianLab),
        FIELD(hasMilitaryLab),
        FIELD(hasInsurgentLab),
        FIELD(hasZoneLab),
        FIELD(hasInitiativeLab),
        FIELD(hasRegionLab),

        FIELD(scenarioVisibility),
        FIELD(pcMusicOverride),
    };
    // clang-format on
    return fields;
}

} // namespace ostrel
