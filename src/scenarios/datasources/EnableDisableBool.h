/*
 * Declares the idents of the mechanics that an initiative can switch, and the dropdown source that
 * offers many of them. The enum sits in the namespace idents because it shares its name with the
 * struct, and the two would clash in one scope. Code that has the source reaches the enum as Type,
 * which the base class defines. Fields store the ident alone; the struct adds the title and the
 * picture for display.
 */
#pragma once

#include "scenarios/datasources/DataSource.h"

namespace ostrel::sources {

// Scenario files hold these names and numbers, also those that no dropdown offers. Add new members at the end.
namespace idents {
// The members carry no explicit numbers, so a number follows from the place in the list: a name
// put in before kill_player would shift that member and all after it. Members without a row in the
// dropdown, such as spawn_expert, hold their places too. Some names also occur in
// idents::CustomCommand, but at other places: spawn_expert comes right after None there and near
// the end here.
NAMED_ENUM(EnableDisableBool, "roz.uvozirevuvederu.foundation.sources.EnableDisableBool.Type", None, disable_inflation,
           disable_corruption, no_zone_priorities, extra_priorities, disable_peace, kill_player, brask_raid,
           opium_start, opium_compensation, lip_started, convoy_armored, convoy_additional_supplies, universal_justice,
           temp_corruption_crackdown, gov_intel_bonus, diplomacy_team, ngo_approached, martial_law_activated,
           drone_passive, advanced_drone_aa, drone_length_increase, has_airstrike, fort_passive, fort_policing_1,
           fort_outreach, fort_soldier_boost, expert_corruption_build, expert_fast_move, expert_compounds,
           expert_fast_build, warlord_fort, soldier_culture_understand, soldier_intel_zone,
           soldier_build_ability_active, soldier_advanced_build_active, nat_fast_travel, corrupt_nat_soldiers,
           fuel_boost, cave_tactics, tank_support, brask_removal, reset_expectations, allow_funds_overdraft,
           no_stability_auth_loss, disable_brask_retake_authloss, brask_bases_become_forts, forts_explode_on_death,
           invincible_fort_hq, brask_forts_attack_focus, no_remote_forts, instant_soldier_travel,
           coalition_prevent_move_gov_control, coalition_prevent_move_brask_control, tanks_ignore_terrain,
           unit_int_to_nat, unit_limited_movement, unit_slow_deploy, coalition_no_extend, brask_flee_kill,
           soldiers_traverse_water, no_int_withdraw, int_to_nat_on_withdraw, extend_int_with_money,
           soldiers_support_over_water, soldiers_support_while_fighting, penalise_soldier_retreat,
           instant_brask_base_discovery, lose_intel_brask_adjacent, soldier_intel_on_neighbours,
           brask_city_control_penalty, brask_bonus_on_cap, brask_lethal, brask_hidden, caves_give_brask_strength,
           brasks_flee_across_water, brasks_can_attack_across_water, no_brask_flee, brasks_target_hq_and_vip,
           coop_peace_negotiator, bunker_buster_1, embassy_evacuation_1, embassy_evacuation_2, eruption_fire_prox_suit,
           brask_hidden_force_visible_intel, tank_combat_support, minefield_metaldetectors,
           billionaire_excess_fund_investment, eruption_fast_travel, billionaire_no_intel_bribe,
           billionaire_corruption_reduce, billionaire_support_boost, military_requested, oil_coalition_extend,
           spawn_expert, opium_reduce_size, opium_enable_super_drones, reset_tech_cost, oil_derrick_support,
           no_brask_flee_into_stable, enable_brask_graveyard);
} // namespace idents

/// A mechanic of the game that an initiative switches on or off.
struct EnableDisableBool : DropdownDataSource<idents::EnableDisableBool>
{
    // Builds the whole list again for each instance, so code that looks up many values does better
    // to keep one.
    EnableDisableBool();
};

} // namespace ostrel::sources
