/*
 * Describes the military settings as one table of form fields, grouped under four Section entries.
 * Each field ties a struct member to its label and help, and the numeric ones add a listed value
 * and a suggested range. Toggles give no starting value here. The table is created when Fields is
 * first called and is shared from then on, so callers get a reference that stays valid and costs
 * nothing to fetch again. The order of the entries matters, since a field moved past a Section
 * lands in another group.
 */
#include "scenarios/variables/MilitaryVariables.h"

namespace ostrel {

// Units differ from field to field: training and deployment count turns, strengths are
// multipliers. With the listed 20 and 4, the coalition multiplier is five times the national one.
// Travel time has two settings, a factor of 1 and an addition of 0, which together change nothing;
// the suggested addition goes down to -2, so it can also shorten a trip. For airstrike_accuracy a
// higher value means a lower chance of the collateral damage decision. The three manual toggles,
// for garrisons, drones and airstrikes, are the only entries with CustomLoader, which must stay on
// them when their lines are edited.
const FieldTable<MilitaryVariables>& MilitaryVariables::Fields()
{
    // clang-format off
    static const FieldTable<MilitaryVariables> fields{
        Section("Soldiers"),
        FIELD(soldier_strength_mod).Float("Soldier Strength Multiplier", 1).Suggest(1, 1.5f)
            .Help("Increases the strength of all Soldiers."),
        FIELD(int_soldier_strength_mult).Float("Coalition Soldier Strength", 20).Suggest(5, 40)
            .Help("Multiply strength of Coalition Soldiers."),
        FIELD(nat_soldier_strength_mult).Float("National Soldier Strength Multiplier", 4).Suggest(0.1f, 10)
            .Help("Multiply strength of National Soldiers."),
        FIELD(mult_training_penalty_mod).Float("Multiple Soldier Training Penalty", 0).Suggest(-0.05f, 0.2f).Advanced()
            .Help("Increases penalty to Unit training speed when 3 or more Units are trained simultaneously. This value stacks per unit training."),
        FIELD(unit_int_to_nat).Toggle("Disable National Soldier Training Penalty")
            .Help("Stops National Soldiers taking longer to train if no Coalition Soldiers are present in the Region."),
        FIELD(int_soldier_train_time).Integer("Coalition Soldier Training", 5).Suggest(1, 20)
            .Help("Turns to train a Coalition Soldier."),
        FIELD(nat_soldier_train_time).Integer("National Soldier Training", 90).Suggest(1, 100)
            .Help("Turns to train a National Soldier."),
        FIELD(warlord_deployment_time).Integer("National Soldier - Restless Militia", 150).Suggest(20, 250)
            .Help("Turns until a National Soldier restless decision. <i>(Warlord only).</i>"),
        FIELD(coalition_deployment_time).Integer("Coalition Soldier Deployment Time", 210).Suggest(50, 500)
            .Help("Turns until a Coalition Soldier withdraw decision."),
        FIELD(int_withdraw_cost_mod).Float("Coalition Soldier Extension Cost", 1).Suggest(0, 10)
            .Help("Modify Reputation required to extend a Coalition Soldiers tour."),
        FIELD(int_soldier_support_nat_mod).Float("Coalition Soldier to National Soldier Support", 1).Suggest(0.1f, 10)
            .Help("The strength of Support Coalition Soldiers provide to National Soldiers."),
        FIELD(soldier_intel_on_neighbours).Toggle("Scouts").Help("Soldiers scout intel in neighbouring zones."),
        FIELD(brask_flee_kill).Toggle("Sniper Support")
            .Help("Fleeing insurgents take 1 casualty for every soldier and garrison assisting in the fight."),
        FIELD(soldiers_support_while_fighting).Toggle("Coordinated Fireteams")
            .Help("Soldiers can support while fighting."),
        FIELD(soldiers_traverse_water).Toggle("Amphibious Transport").Help("Soldiers able to move across rivers."),
        FIELD(soldiers_support_over_water).Toggle("Amphibious Support").Help("Soldiers can support across rivers."),
        FIELD(disable_brask_retake_authloss).Toggle("War Censorship")
            .Help("No additional reputation loss when insurgents retake zones."),
        FIELD(coalition_prevent_move_gov_control).Toggle("Nationalist Government")
            .Help("Coalition soldiers unable to move into or through stable zones."),
        FIELD(coalition_prevent_move_brask_control).Toggle("Defensive Mandate")
            .Help("Coalition soldiers unable to move into or through insurgent controlled zones."),
        FIELD(no_int_withdraw).Toggle("Committed Coalition").Help("Coalition soldiers never withdraw."),
        FIELD(coalition_no_extend).Toggle("Extended Deployment")
            .Help("Coalition soldier deployment time increased significantly, but cannot be extended."),
        FIELD(extend_int_with_money).Toggle("Private Military Contractors")
            .Help("Coalition unit deployment time is extended with funds instead of reputation."),
        FIELD(coalition_win_deployment_bonus).Integer("Morale Boost", 0).Suggest(0, 20)
            .Help("After winning battles, add this to the number of turns until a Coalition Soldier withdraw decision. <i>0 = system disabled.</i>"),
        FIELD(int_to_nat_on_withdraw).Toggle("On The Job Training")
            .Help("Coalition soldiers leave a national unit when they are withdrawn."),
        FIELD(unit_slow_deploy).Toggle("Slow Deployment")
            .Help("Units walk from the HQ when deployed. <i>Always enabled in Brutal and Mega Brutal.</i>"),
        FIELD(unit_move_multiplier).Float("Soldier Travel Time", 1).Suggest(0.1f, 1.6f)
            .Help("Multiplies travel time of Soldiers."),
        FIELD(soldier_travel_base_increase).Integer("Soldier Speed Penalty", 0).Suggest(-2, 10).Advanced()
            .Help("Add to the travel time of Soldiers."),
        FIELD(instant_soldier_travel).Toggle("Personal Teleporters").Help("Soldiers instantly travel across Region."),
        FIELD(unit_limited_movement).Toggle("Weak Supply Chains")
            .Help("Soldiers can only move into and adjacent to zones that include soldiers or government structures."),

        Section("Government Structures & Garrisons"),
        FIELD(fort_hq_max_health).Float("Maximum Health", 1).Suggest(0.3f, 1)
            .Help("Increase the maximum health of Government Structures."),
        FIELD(manual_garrisons).Toggle("Manual Garrisons").CustomLoader()
            .Help("Manually choose Garrison locations. <i>Available once Garrisons have been purchased.</i>"),
        FIELD(brask_bases_become_forts).Toggle("Government Takeover")
            .Help("Insurgent camps become garrisons when destroyed."),
        FIELD(forts_explode_on_death).Toggle("Trip Wires")
            .Help("When destroyed, garrisons kill all insurgents in the neighbouring zones."),
        FIELD(invincible_fort_hq).Toggle("Heavy Fortifications").Help("Government structures are indestructible."),
        FIELD(brask_forts_attack_focus).Toggle("Overwatch")
            .Help("If insurgents are adjacent to a garrison, they can only attack the garrison."),
        FIELD(no_remote_forts).Toggle("Inaccessible Terrain").Help("Garrisons cannot be built in remote zones."),

        Section("Support"),
        FIELD(drones_additional_zones).Integer("Drone Scanning", 0).Suggest(0, 10)
            .Help("Additional Zones a Drone can scan."),
        FIELD(manual_drones).Toggle("Manual Drone Scanning").CustomLoader()
            .Help("Manually control Drones. <i>Only available once Drones have been purchased.</i>"),
        FIELD(instant_brask_base_discovery).Toggle("Informants")
            .Help("Reveal insurgent camps immediately in zones with full intel."),
        FIELD(airstrike_strength).Float("Airstrike Strength", 1).Suggest(0.1f, 10)
            .Help("Multiplier. Changes strength of Airstrikes and increases chance of collateral damage."),
        FIELD(airstrike_accuracy).Float("Airstrike Accuracy", 1).Suggest(0.1f, 10)
            .Help("Chance for 'Collateral Damage' decision to appear after an Airstrike. <i>Higher values = lower chance.</i>"),
        FIELD(manual_airstrikes).Toggle("Manual Airstrikes").CustomLoader()
            .Help("Manually control Airstrikes. <i>Only available once Airstrikes have been purchased.</i>"),

        Section("Tanks"),
        FIELD(soldier_tank_strength).Float("Strength", 3.5f).Suggest(1.5f, 4).Help("Increase strength of Tanks."),
        FIELD(tank_attachment_training_mod).Integer("Additional Training", 5).Suggest(5, 10)
            .Help("Additional turns added to the training of a Tank."),
        FIELD(tanks_ignore_terrain).Toggle("All Terrain Tanks").Help("Tanks can access and fight in all terrains."),
        FIELD(tank_arrival_casualties).Integer("Dangerous Driving", 0).Suggest(0, 5)
            .Help("Number of Insurgents Tanks destroy when entering a zone."),
    };
    // clang-format on
    return fields;
}

} // namespace ostrel
