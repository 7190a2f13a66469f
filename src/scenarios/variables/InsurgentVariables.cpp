/*
 * Describes the insurgent settings as a table of form fields, each tying a struct member to a
 * label, help text and, for numbers, a listed value with a suggested range. Three Section entries
 * split the table into general insurgency, combat and camps, and a field belongs under the Section
 * that precedes it. The table is built on the first call of Fields, and later calls hand out the
 * same object. No setting is read or changed here; the code only says how each one is presented
 * and which number it is given.
 */
#include "scenarios/variables/InsurgentVariables.h"

namespace ostrel {

// The numbers here differ from the member initialisers in the struct: invasion_shock lists 115
// with a suggested span of 0 to 200, while the member itself starts at 0. Each listed number lies
// inside its suggested range, which is worth keeping when either is edited. Where the help says 0
// disables a system, the span begins at 0 so that it can be switched off. max_flee_destinations is
// the exception: its help gives 0 the meaning of one zone, and the span of 1 to 3 leaves 0 out. A
// new member needs an entry here before the table knows it.
const FieldTable<InsurgentVariables>& InsurgentVariables::Fields()
{
    // clang-format off
    static const FieldTable<InsurgentVariables> fields{
        Section("Insurgency"),
        FIELD(invasion_shock).Integer("Insurgency Start", 115).Suggest(0, 200)
            .Help("Turns until the Insurgency begins."),
        FIELD(brask_city_control_penalty).Toggle("Urban Warzone")
            .Help("Suffer ongoing loss to reputation when insurgents control cities or towns."),
        FIELD(lose_intel_brask_adjacent).Toggle("Information Decay")
            .Help("Lose intel around Insurgent-controlled Zones and local intel decays faster."),
        FIELD(brask_hidden).Toggle("Radio Silence").Help("Insurgent activity is hidden."),

        Section("Insurgent Combat"),
        FIELD(brask_strength_mod).Float("Strength", 1).Suggest(1, 1.8f).Help("Modifies Insurgent Combat Strength."),
        FIELD(starting_brask_mod).Float("Capability", 1).Suggest(0.7f, 1.7f)
            .Help("Increases the threat from the Insurgency."),
        FIELD(attack_mission_cooldown).Integer("Attack Frequency", 11).Suggest(10, 20).Advanced()
            .Help("Minimum turns between Insurgent attacks."),
        FIELD(kill_player).Toggle("Aggressive AI").Advanced()
            .Help("Insurgents attack more frequently and from longer distances. <i>Always enabled in Mega Brutal.</i>"),
        FIELD(brask_attack_target_intelligence_mod).Float("Attack Priority", 1).Suggest(0.5f, 3)
            .Help("Increases importance of attack priorities to Insurgents."),
        FIELD(brasks_target_hq_and_vip).Toggle("Soft Targets")
            .Help("Insurgents launch targeted attacks on priority structures when in neighbouring zones."),
        FIELD(brask_raid).Toggle("Long-Range Attacks").Advanced()
            .Help("Allows Insurgents to attack from further away than normal. <i>Reduces rate of regular attacks.</i>"),
        FIELD(brask_raid_max_steps).Integer("Long-Range Attack Distance", 2).Suggest(1, 4).Advanced()
            .Help("Number of zones Insurgents can move across during a long-range attack."),
        FIELD(brasks_can_attack_across_water).Toggle("River Fording").Help("Insurgents able to attack across rivers."),
        FIELD(brask_zone_support_amount).Float("Combat Support", 0).Suggest(0, 0.15f)
            .Help("The strength of support Insurgents provide to other Insurgents in combat. <i>0 = system disabled.</i>"),
        FIELD(brask_lethal).Toggle("Overwhelming Force")
            .Help("Insurgents can kill national soldiers, requiring more to be trained."),
        FIELD(max_flee_destinations).Integer("Fleeing", 1).Suggest(1, 3)
            .Help("How many Zones Insurgents can retreat into. <i>0 = default of 1 Zone.</i>"),
        FIELD(chance_of_flee_failure).Float("Fleeing Casualties", 0.2f).Suggest(0.01f, 1)
            .Help("Increases the chance that Insurgents will take casualties when fleeing."),
        FIELD(max_brasks_flee_airstrike).Float("Fleeing From Airstrikes", 0).Suggest(0, 3)
            .Help("Increase the number of Insurgents that flee a Zone after an Airstrike. <i>0 = system disabled.</i>"),
        FIELD(brasks_flee_across_water).Toggle("Swimming Lessons").Help("Insurgents able to retreat across rivers."),
        FIELD(no_brask_flee).Toggle("Fanatical Fighters")
            .Help("Insurgents have significantly increased strength and will not retreat."),
        FIELD(enter_no_intel_brask_spawn).Integer("Ambushes", 0).Suggest(0, 3)
            .Help("How many Insurgents appear when Soldiers go into no-Intel Zones for the first time. <i>0 = system disabled.</i>"),
        FIELD(stabilise_brask_spawn_num).Integer("Stable Zone Ambushes", 0).Suggest(0, 3)
            .Help("Number of Insurgents that appear in Zones when initially Stabilised. <i>0 = system disabled.</i>"),
        FIELD(penalise_soldier_retreat).Toggle("Combat Recruitment")
            .Help("Insurgents increase in number when soldiers retreat from combat."),
        FIELD(brask_bonus_on_cap).Toggle("Local Recruitment")
            .Help("Insurgents increase in numbers as they gain control of zones."),
        FIELD(no_brask_flee_into_stable).Toggle("Border Guards").Help("Insurgents cannot flee into stable zones."),
        FIELD(enable_brask_graveyard).Toggle("Lost Cause")
            .Help("Defeating insurgents slows future insurgent recruitment speed."),
        FIELD(brask_unmet_concern_spawn).Integer("Recruitment Drive", 0).Suggest(0, 3)
            .Help("How many Insurgents appear when significant concerns are unmet for an extended period of time. <i>0 = system disabled.</i>"),
        FIELD(cave_limit).Integer("Cave Capacity", 5).Suggest(1, 5).Advanced()
            .Help("How many Insurgents a Cave can contain."),
        FIELD(caves_give_brask_strength).Toggle("Cave Fortifications")
            .Help("Insurgent strength increases in zones with a cave."),

        Section("Insurgent Camps"),
        FIELD(camp_destruction_dollar_bonus).Integer("Funds From Destruction", 0).Suggest(0, 5)
            .Help("Funds received when Insurgent Camps are destroyed. <i>0 = system disabled.</i>"),
        FIELD(brask_base_airstrike_damage).Float("Airstrike Damage", 1).Suggest(0.1f, 1)
            .Help("Increases damage Airstrikes deal to Insurgent Camps."),
        FIELD(camp_destruction_rep_bonus).Integer("Reputation Gain From Destruction", 0).Suggest(0, 5)
            .Help("Reputation received when Insurgent Camps are destroyed. <i>0 = system disabled.</i>"),
    };
    // clang-format on
    return fields;
}

} // namespace ostrel
