/*
 * Stores the military settings as plain members that the field table describes one by one. Through
 * its overrides the base class learns the file name and gets the object as a record. Member order
 * and blank lines mirror the groups of the table, which makes it easy to compare the two when a
 * setting is added.
 */
#pragma once

#include "scenarios/variables/ScenarioVariables.h"

namespace ostrel {

/// Soldiers, structures, air support and tanks.
struct MilitaryVariables : ScenarioVariables
{
    using FieldBuilder = FormField;
    static const FieldTable<MilitaryVariables>& Fields();
    static constexpr auto filename = "military.json";

    QString GetFilename() const override { return filename; }
    RecordRef AsRecord() override { return *this; }

    // A new object holds 0 here, while the table lists 1. As a multiplier, 0 would wipe out the
    // strength instead of leaving it alone, so the listed values have to be assigned before the
    // settings are used.
    float soldier_strength_mod = 0;
    float int_soldier_strength_mult = 0;
    float nat_soldier_strength_mult = 0;
    // Counts once three or more units train at the same time, and stacks for each unit in
    // training. The suggested range starts at -0.05, so a negative value is allowed and eases the
    // penalty.
    float mult_training_penalty_mod = 0;
    // Despite the name, the form describes this as lifting the longer training of national
    // soldiers when the region has no coalition soldiers. The setting that leaves a national unit
    // behind is int_to_nat_on_withdraw.
    bool unit_int_to_nat = false;
    qint32 int_soldier_train_time = 0;
    qint32 nat_soldier_train_time = 0;
    qint32 warlord_deployment_time = 0;
    qint32 coalition_deployment_time = 0;
    float int_withdraw_cost_mod = 0;
    float int_soldier_support_nat_mod = 0;
    bool soldier_intel_on_neighbours = false;
    bool brask_flee_kill = false;
    bool soldiers_support_while_fighting = false;
    bool soldiers_traverse_water = false;
    bool soldiers_support_over_water = false;
    bool disable_brask_retake_authloss = false;
    bool coalition_prevent_move_gov_control = false;
    bool coalition_prevent_move_brask_control = false;
    bool no_int_withdraw = false;
    // Trades extensions for a longer first deployment: the time goes up, but it can't be extended.
    // no_int_withdraw goes further and rules out withdrawal altogether.
    bool coalition_no_extend = false;
    bool extend_int_with_money = false;
    qint32 coalition_win_deployment_bonus = 0;
    bool int_to_nat_on_withdraw = false;
    bool unit_slow_deploy = false;
    float unit_move_multiplier = 0;
    // Added to the travel time, while unit_move_multiplier scales it. Zero is neutral here, but
    // the neutral value for the multiplier is 1.
    qint32 soldier_travel_base_increase = 0;
    bool instant_soldier_travel = false;
    bool unit_limited_movement = false;

    float fort_hq_max_health = 0;
    // Works only after garrisons have been purchased, as the form says. manual_drones and
    // manual_airstrikes carry the same condition for their own purchases.
    bool manual_garrisons = false;
    bool brask_bases_become_forts = false;
    bool forts_explode_on_death = false;
    bool invincible_fort_hq = false;
    bool brask_forts_attack_focus = false;
    bool no_remote_forts = false;

    qint32 drones_additional_zones = 0;
    bool manual_drones = false;
    bool instant_brask_base_discovery = false;
    float airstrike_strength = 0;
    // Runs opposite to what a chance might suggest: raising it makes the collateral damage
    // decision less likely. airstrike_strength pulls the other way, since more strength brings
    // more risk.
    float airstrike_accuracy = 0;
    bool manual_airstrikes = false;

    float soldier_tank_strength = 0;
    // Extra turns on top of normal training, not a factor. The listed 5 adds five turns.
    qint32 tank_attachment_training_mod = 0;
    bool tanks_ignore_terrain = false;
    qint32 tank_arrival_casualties = 0;
};

} // namespace ostrel
