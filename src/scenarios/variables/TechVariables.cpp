/*
 * Describes an initiative's fields for the form and the spreadsheet, and keeps its prerequisites
 * in step between two shapes. The spreadsheet has two lists, one whose entries are all needed and
 * one where any will do; the editor has six separate strings. PostCSVLoad fills the strings from
 * the lists, DependsOn and RemoveDependency work on the strings alone, and PreCSVSave rebuilds the
 * lists from them. An edit made in between must therefore go to the strings. IsAllowedForPartner
 * stands apart and reads just the partner list.
 */
#include "scenarios/variables/TechVariables.h"

#include "scenarios/variables/ImageFilter.h"

namespace ostrel {

namespace {

// These are pointers to members, so one array serves every object through this->*choice. DependsOn
// and RemoveDependency loop over it, and neither relies on the order. PreCSVSave and PostCSVLoad
// name the six members themselves, so a further choice has to be added there and in the field
// table too.
constexpr std::array choices{&TechVariables::andChoice1, &TechVariables::andChoice2, &TechVariables::andChoice3,
                             &TechVariables::orChoice1,  &TechVariables::orChoice2,  &TechVariables::orChoice3};

} // namespace

// Built on the first call and shared by reference afterwards. Column marks a field that is
// exchanged with the spreadsheet; the six choices go without it because their content travels in
// required_initiatives_and and required_initiatives_or. An entry with no control, such as
// mutation_chance, gets no initial value from here and starts from the member's own initialiser, 1
// in that case. The control need not match the member's type: dollar_cost_to_do is a float edited
// as an integer, and int_manpower_change is a qint32 behind a toggle.
const FieldTable<TechVariables>& TechVariables::Fields()
{
    // clang-format off
    static const FieldTable<TechVariables> fields{
        Section("Initiative Setup"),
        FIELD(name).Text("Name").Length(0, 35).Column().Help(""),
        FIELD(flavour).LongText("Description").Length(0, 999).AllowBraces().Column().Help(""),
        FIELD(tech_icon).Image("Initiative Icon", "techicons/military_airstrikesNat")
            .From("resources/techicons", ImageFilter::icons).Column().Help(""),
        FIELD(tech_overlay).Image("Initiative Overlay", "techoverlays/blank_40")
            .From("resources/techoverlays", ImageFilter::overlays).NoUpload().Column().Help(""),
        FIELD(tech_corner).Image("Initiative Corner Overlay", "techoverlays/blank_40")
            .From("resources/techoverlays", ImageFilter::corners).NoUpload().Column().Help(""),
        FIELD(hex_style).Dropdown<sources::HexBackground>("Background Colour").IconColor("#FFFFFF").Column().Help(""),
        FIELD(dollar_cost_to_do).Integer("Funds", 0).Suggest(-20, 40).Column()
            .Help("Cost of funding this Initiative in $."),
        FIELD(support_cost_to_do).Integer("Reputation", 0).Suggest(-20, 40).Column()
            .Help("Reputation cost to fund this Initiative. <i>0 = No Reputation cost.</i>"),
        FIELD(padlock).Toggle("Lock Initiative").Column()
            .Help("Lock this Initiative. <i>Cannot be unlocked or funded if this is enabled.</i>"),
        FIELD(preevolve).Toggle("Pre-funded Initiative").Column().Help("Start game with Initiative already funded."),

        Section("Civilian"),
        FIELD(global_gov_perception_max).Float("Support Level", 0).Suggest(-5, 10).Column()
            .Help("Changes Neutral population into Supporters."),
        FIELD(global_hostile_perception_max).Float("Hostility Level", 0).Suggest(-5, 10).Column()
            .Help("Changes rate at which Neutral population are converted into Hostile Supporters when this Initiative is funded."),
        FIELD(visual_pro_gov).Column(),
        FIELD(max_generic_builder_change).Integer("Zone Initiative Rollout", 0).Suggest(0, 10).Column()
            .Help("Change number of Initiatives being rolled out in all Zones."),
        FIELD(max_urban_builder_change).Integer("Urban Initiative Rollout", 0).Suggest(0, 10).Column()
            .Help("Change number of Initiatives being rolled out in Urban Zones."),
        FIELD(max_rural_builder_change).Integer("Rural Initiative Rollout", 0).Suggest(0, 10).Column()
            .Help("Change number of Initiatives being rolled out in Rural Zones."),
        FIELD(max_remote_builder_change).Integer("Remote Initiative Rollout", 0).Suggest(0, 10).Column()
            .Help("Change number of Initiatives being rolled out in Remote Zones."),
        FIELD(pr_mod_change).Float("Local Support Modifier", 0).Suggest(-0.5f, 1).Column()
            .Help("Modifies local Support Level in all Zones."),
        FIELD(build_point_urban_support_change).Float("Urban Build Speed Modifier", 0).Suggest(-10, 10).Column()
            .Help("Modifies the speed of Initiatives being rolled out in Urban Zones."),
        FIELD(build_point_rural_support_change).Float("Rural Build Speed Modifier", 0).Suggest(-10, 10).Column()
            .Help("Modifies the speed of Initiatives being rolled out in Rural Zones."),
        FIELD(build_point_remote_support_change).Float("Remote Build Speed Modifier", 0).Suggest(-10, 10).Column()
            .Help("Modifies the speed of Initiatives being rolled out in Remote Zones."),
        FIELD(build_points_change).Float("Global Build Speed Modifier", 0).Suggest(-10, 10).Column()
            .Help("Modifies the speed of Initiatives being rolled out across all Zones."),

        Section("Economic"),
        FIELD(inflation_multiplier_change).Float("Inflation Multiplier", 0).Suggest(-0.5f, 2).Advanced().Column()
            .Help("Permanently increase the amount of inflation from Initiatives."),
        FIELD(inflation_change_perc).Float("Inflation Change Percentage", 0).Suggest(-0.99f, 1).Column()
            .Help("Makes a one-time adjustment to total Inflation by a percentage."),
        FIELD(inflation_modifier).Float("Inflation Gain", 1).Suggest(-0.5f, 0.8f).Column()
            .Help("How much Inflation increases."),
        FIELD(inflation_sensitivity).Float("Inflation Cost Sensitivity", 1).Suggest(0, 5).Column()
            .Help("How sensitive the cost of this Initiative is to Inflation. <i>Higher value = higher prices.</i>"),
        FIELD(military_tech_time_discount_change).Float("Military Initiative Cost Multiplier", 0).Suggest(-0.05f, 1)
            .Advanced().Column().Help("Increase the cost of Military Initiatives by a percentage."),
        FIELD(civilian_tech_time_discount_num_change).Float("Increase Civilian Initiative Cost", 0).Suggest(-10, 10)
            .Column().Help("Modifies the cost of all Civilian Initiatives by a set amount"),
        FIELD(civilian_tech_time_discount_change).Float("Civilian Initiative Cost Multiplier", 0).Suggest(-0.05f, 1)
            .Advanced().Column().Help("Increase the cost of Civilian Initiatives by a percentage."),

        Section("Corruption"),
        FIELD(base_corruption_change).Float("Corruption Risk Gain", 0).Suggest(0, 1).Column()
            .Help("Amount of Corruption Risk gained."),
        FIELD(corruption_increase_mod_change).Float("Corruption From Initiatives", 0).Suggest(-1, 1).Column()
            .Help("Increase the amount of Corruption caused by Initiatives."),
        FIELD(corruption_change_perc).Float("Global Corruption Increase", 0).Suggest(-0.9f, 1).Column()
            .Help("Increase total Corruption by a percentage."),
        FIELD(num_anti_corrupt_team_change).Integer("Anti-Corruption Teams", 0).Suggest(-1, 4).Column()
            .Help("How many Anti-Corruption Teams will be added."),
        FIELD(corruption_reduction_perc_change).Float("Anti-Corruption Team Effectiveness", 0).Suggest(-0.5f, 1)
            .Column().Help("Modifies Anti-Corruption teams effectiveness."),

        Section("Military"),
        FIELD(int_manpower_change).Toggle("Deploy Coalition Soldier").Column().Help("Train a Coalition Soldier."),
        FIELD(nat_manpower_change).Toggle("Deploy National Soldier").Column().Help("Train a National Soldier."),
        FIELD(int_soldier_training_change).Integer("Coalition Soldier Training Time", 0).Suggest(-100, 100).Column()
            .Help("Increase the training time of Coalition Soldiers."),
        FIELD(nat_soldier_training_change).Integer("National Soldier Training Time", 0).Suggest(-100, 100).Column()
            .Help("Increase the training time of National Soldiers."),
        FIELD(nat_soldier_strength_mult_change).Float("National Soldier Strength Multiplier", 0).Suggest(0.01f, 10)
            .Column().Help("Multiply strength of National Soldiers."),
        FIELD(soldier_n2g_sup_perception_change).Float("Soldier Support Level", 0).Suggest(-1, 10).Column()
            .Help("Change impact Soldiers have on Local Support Level."),
        FIELD(soldier_n2r_sup_perception_change).Float("Soldier Hostility Support Level", 0).Suggest(-1, 10).Column()
            .Help("Change impact Soldiers have on Local Hostility Level."),
        FIELD(airstrike_strength_change).Float("Airstrike Strength", 0).Suggest(-1, 10).Column()
            .Help("Increase strength of Airstrikes <i>(and chance of collateral damage).</i>"),
        FIELD(airstrike_accuracy_change).Float("Airstrike Accuracy", 0).Suggest(-1, 10).Column()
            .Help("Increase accuracy of airstrikes."),

        Section("Additional Modifiers"),
        FIELD(change_bool_to_true).Dropdown<sources::EnableDisableBool>("Enable Gameplay Mechanic").Column()
            .Help("Enable the specified gameplay mechanic."),
        FIELD(change_bool_to_false).Dropdown<sources::EnableDisableBool>("Disable Gameplay Mechanic").Column()
            .Help("Disable the specified gameplay mechanic."),
        FIELD(custom_command).Dropdown<sources::CustomCommand>("Custom Component").Column()
            .Help("When this is initiative is funded, run the specified Custom Component."),

        Section("Initiative Abilities"),
        FIELD(enable_aa).Dropdown<sources::ActiveAbility>("Enable Ability").Column()
            .Help("Enable the specified ability."),
        FIELD(aa_ident).Dropdown<sources::ActiveAbility>("Choose Ability for Cooldown Modifier").Column().Help(""),
        FIELD(aa_cooldown_modifier_change).Float("Ability Cooldown Modifier", 0).Suggest(-0.9f, 4).Column()
            .Help("Increases cooldown for the selected Ability."),
        FIELD(give_attachments).Dropdown<sources::Attachment>("Attachment").Column()
            .Help("The specified attachment is given when the Initiative is funded."),

        // The Initiative page adds the controls of the six choices below this row.
        Section("Initiative Unlock Criteria"),
        FIELD(init_group_1).Column(),
        FIELD(priority_type).Column(),
        FIELD(category).Column(),
        FIELD(sub_classification).Column(),
        FIELD(color),
        FIELD(event_progress_title).Column(),
        FIELD(event_progress_text).Column(),
        FIELD(visual_brask_support).Column(),
        FIELD(stability_clampdown_change).Column(),
        FIELD(authority_perc_cost_to_do).Column(),
        FIELD(campaign_force).Column(),
        FIELD(force_hide).Column(),
        FIELD(tech_income_change).Column(),
        FIELD(rural_civilian_terrain_mod_change).Column(),
        FIELD(urban_civilian_terrain_mod_change).Column(),
        FIELD(remote_civilian_terrain_mod_change).Column(),
        FIELD(mutation_chance).Column(),
        FIELD(mountain_army_combat_mod_change).Column(),
        FIELD(desert_army_combat_mod_change).Column(),
        FIELD(urban_army_combat_mod_change).Column(),
        FIELD(soldier_unit_strength_mult_change).Column(),
        FIELD(mountain_soldier_combat_mod_change).Column(),
        FIELD(desert_soldier_combat_mod_change).Column(),
        FIELD(urban_soldier_combat_mod_change).Column(),
        FIELD(soldier_suppression_mult_change).Column(),
        FIELD(soldier_search_mod_change).Column(),
        FIELD(soldier_collateral_mult_change).Column(),
        FIELD(tech_cost_mod_change).Column(),
        FIELD(decision_probability).Column(),
        FIELD(builder_override_tech_requirements).Column(),
        FIELD(num_tech_choice_change).Column(),
        FIELD(civilian_mutation_change).Column(),
        FIELD(negotiation_modifier_change).Column(),

        FIELD(andChoice1),
        FIELD(andChoice2),
        FIELD(andChoice3),
        FIELD(orChoice1),
        FIELD(orChoice2),
        FIELD(orChoice3),

        FIELD(ident).Column(),
        FIELD(grid_location).Column(),
        FIELD(disabled).Column(),
        FIELD(tab_classification).Column(),
        FIELD(unlock_perk).Column(),
        FIELD(unlock_perk_remote).Column(),
        FIELD(required_initiatives_and).Column(),
        FIELD(required_initiatives_or).Column(),
        FIELD(partner).Column(),
        FIELD(level).Column(),
        FIELD(special_outcomes).Column(),
    };
    // clang-format on
    return fields;
}

// The comparison is exact in case and treats the all-of and any-of choices alike. Only direct
// prerequisites count: if A names B and B names C, A.DependsOn(C) is false unless A names C as
// well.
bool TechVariables::DependsOn(const TechVariables& tech) const
{
    // An empty choice names nothing, not even an initiative that a table left without an ident.
    return !tech.ident.isEmpty() &&
           std::ranges::any_of(choices, [&](auto choice) { return this->*choice == tech.ident; });
}

// Blanks matching slots in place and does not close the gap: choices "a", "b", "a" become "", "b",
// "" when "a" is removed. The two required_initiatives lists keep their old content until
// PreCSVSave, and required_techs keeps what was loaded.
void TechVariables::RemoveDependency(const TechVariables* tech)
{
    // The pointer is tested before ident is read, so null matches nothing. An empty ident can
    // match just the slots that are already empty, and clearing those changes nothing, so the
    // guard of DependsOn is not needed here.
    for (const auto choice : choices)
        if (tech && this->*choice == tech->ident)
            (this->*choice).clear();
}

// The partner list works in one of two ways, and a single entry that begins with "!" decides it
// for the whole list. With such an entry, every governor is allowed but those named after a "!";
// without one, only the listed governors are, or everyone if the list is empty or holds "all". For
// example, {"!X"} refuses X and allows Y, while {"X"} allows X and refuses Y.
bool TechVariables::IsAllowedForPartner(const QString& scenario_governor) const
{
    // Whole entries are compared without regard to case, so "x" matches "X" but not "X2".
    const auto lists = [this](const QString& entry) { return partner.contains(entry, Qt::CaseInsensitive); };
    // In a mixed list the plain entries have no effect: {"!X", "Y"} allows Z too, and {"all",
    // "!X"} still refuses X. This test has to come before the one below, where "all" would let X
    // through.
    if (std::ranges::any_of(partner, [](const QString& entry) { return entry.startsWith('!'); }))
        return !lists('!' + scenario_governor);
    // No entries means no restriction, so a new initiative is open to every governor.
    return partner.isEmpty() || lists("all") || lists(scenario_governor);
}

// Call it before the row's columns are written, or edits to the choices do not reach the
// spreadsheet.
void TechVariables::PreCSVSave()
{
    // Unused choices become empty entries, so that each keeps its slot: with only andChoice2 set
    // to "b" the list is {"", "b", ""}, and index 1 leads back to andChoice2. The old list is
    // replaced whole, including entries past the third.
    required_initiatives_and = {andChoice1, andChoice2, andChoice3};
    required_initiatives_or = {orChoice1, orChoice2, orChoice3};
}

// Works from the fields alone and ignores the container and row number, so ident and both lists
// must already hold the row's values. The full lists are kept aside first, since the choices have
// room for three entries of each: lists {a, b, c, d} and {} give a required_techs entry with all
// four, the and-choices a, b and c, and three empty or-choices.
void TechVariables::PostCSVLoad(const CSVContainer&, int)
{
    // The test counts entries and does not look at their text, so a list of three empty strings
    // adds a record as well. Records are appended, and a second call on the same object adds
    // another.
    if (!required_initiatives_and.isEmpty() || !required_initiatives_or.isEmpty())
        required_techs.push_back({ident, required_initiatives_and, required_initiatives_or});

    // For an index past the end, value returns an empty string, so a short list needs no size
    // check and also resets a choice left from before.
    andChoice1 = required_initiatives_and.value(0);
    andChoice2 = required_initiatives_and.value(1);
    andChoice3 = required_initiatives_and.value(2);
    orChoice1 = required_initiatives_or.value(0);
    orChoice2 = required_initiatives_or.value(1);
    orChoice3 = required_initiatives_or.value(2);
}

} // namespace ostrel
