/*
 * Describes the frame of a scenario and the custom perks nested in it. Each of the two types has
 * its own field table, built on first use and then shared. OverviewVariables owns the list of
 * perks, so its passes for initial values and for sanitising run the base version first and then
 * repeat the call on each perk. GetSubVariables exposes the same perks as records in list order.
 */
#include "scenarios/variables/OverviewVariables.h"

#include "scenarios/variables/ImageFilter.h"

namespace ostrel {

// The image fields pair a starting picture with a filter for the pictures on offer.
// military_airstrikesNat passes the icon pattern because it doesn't end in _off. blank_40 begins
// with neither full_ nor corner_, yet passes the overlay and corner patterns through their blank_
// alternative. A new starting picture should match the filter beside it in the same way.
const FieldTable<PerkVariables>& PerkVariables::Fields()
{
    // clang-format off
    static const FieldTable<PerkVariables> fields{
        FIELD(perkType).Dropdown<sources::Perk>("Type").IconColor("#FFFFFF")
            .Help("This will determine the category and icon colour."),
        FIELD(title).Text("Name").Length(0, 35).Help("Choose a name for your Tactic or Feature."),
        FIELD(description).LongText("Description").Length(0, 150)
            .Help("Write a description for your Tactic or Feature."),
        FIELD(icon).Image("Icon", "techicons/military_airstrikesNat").From("resources/techicons", ImageFilter::icons)
            .Help("Select the main Icon for your Tactic or Feature."),
        FIELD(iconOverlay).Image("Icon Overlay", "techoverlays/blank_40")
            .From("resources/techoverlays", ImageFilter::overlays)
            .Help("Select the overlay Icon for your Tactic or Feature."),
        FIELD(iconCorner).Image("Icon Corner", "techoverlays/blank_40")
            .From("resources/techoverlays", ImageFilter::corners)
            .Help("Select the corner overlay Icon for your Tactic or Feature."),
    };
    // clang-format on
    return fields;
}

// Some starting values appear both here and in the struct, such as 2002 for start_year and true
// for the two toggles, so change them together. AllowBraces goes with text that may hold
// placeholders: the default title contains {region}. The governor and region fields carry warnings
// because changing them resets work done in other editors. Blank custom names are valid and mean
// the default name. perks isn't marked NonSerialized, unlike the lists in InitiativeVariables,
// which have tables of their own.
const FieldTable<OverviewVariables>& OverviewVariables::Fields()
{
    // clang-format off
    static const FieldTable<OverviewVariables> fields{
        Section("Operation"),
        FIELD(opname).Text("Custom Operation Name").Length(0, 25).Help("The default Operation Name in your Scenario."),
        FIELD(difficulty).Dropdown<sources::Difficulty>("Difficulty").IconColor("#FFFFFF")
            .Help("Restricts play to this difficulty only."),
        FIELD(enable_cheats).Toggle("Cheats", true).Help("Enable Cheats."),
        FIELD(enable_advisors).Toggle("Advisors", true).Help("Enable Advisors."),
        FIELD(start_year).Integer("Start Year", 2002).Help("The year the game will start in."),
        FIELD(start_month).Dropdown<sources::Month>("Start Month", 3).Help(""),

        Section("Starting Event"),
        FIELD(first_popup_title).Text("Starting Event Title", "Welcome to {region}").Length(0, 40).AllowBraces()
            .Help("Title of the initial pop up that appears."),
        FIELD(first_popup_description)
            .LongText("Starting Event Description", "The invasion is over and combat forces have been withdrawn. Despite initial hopes of change, the region is unstable and the population feels neglected.")
            .Length(0, 999).AllowBraces().Help("Description of the first pop up that appears."),

        Section("Governor"),
        FIELD(scenario_governor_selection).Dropdown<sources::Governor>("Governor").IconColor("#FFFFFF")
            .KeepBaseIconColor()
            .Help("Restricts play to this Governor only. <i>Allows access to Initiative Editor.</i>")
            .Warning("Changing the Governor will reset any changes in the Initiative Editor. Are you sure you wish to continue?"),
        FIELD(custom_gov_name).Text("Custom Governor Name", "Civil Servant").Length(0, 25)
            .Help("<i>Leave blank to use default Governor name. </i>"),
        FIELD(custom_gov_icon).Image("Custom Governor Portrait", "governors/governor_civilservant")
            .From("resources/governors").Help("Select or upload an image to represent your Governor."),

        Section("Region"),
        FIELD(scenario_map_selection).MapSelect<sources::Map>("Region").IconColor("#FFFFFF").KeepBaseIconColor()
            .Help("Restricts play to specified region. <i>Allows access to Zone Editor.</i>")
            .Warning("Changing the Region will reset any changes in the Initiative Editor and Zone Editor. Are you sure you wish to continue?"),
        FIELD(custom_map_name).Text("Custom Region Name").Length(0, 25)
            .Help("<i>Leave blank to use default Region name.</i>"),

        SectionHeader("Custom Tactics & Features"),
        CopyText("This allows you to create Custom Tactics and Features. <i>These do not have a gameplay impact.</i>"),
        FIELD(perks),
        FIELD(discouraged_advisors),
    };
    // clang-format on
    return fields;
}

// Perks are records with their own field table, so each gets its own call. The loop runs after the
// base call and so covers the list as that call leaves it; with no perks it does nothing.
void OverviewVariables::AssignInitialValues()
{
    ScenarioVariables::AssignInitialValues();
    for (const auto& perk : perks)
        perk->AssignInitialValues();
}

// Mirrors AssignInitialValues: the base pass over this record comes first, then one pass for each
// perk. Any other nested list of records added to this type would need a loop in both methods.
void OverviewVariables::SanitiseValues()
{
    ScenarioVariables::SanitiseValues();
    // The pointer is followed without a check, so the list must hold no null entries.
    for (const auto& perk : perks)
        perk->SanitiseValues();
}

std::vector<RecordRef> OverviewVariables::GetSubVariables() const
{
    // The braces hand two iterators to the range constructor, which makes one RecordRef per perk.
    // An empty list gives an empty result.
    return {perks.begin(), perks.end()};
}

} // namespace ostrel
