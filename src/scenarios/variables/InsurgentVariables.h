/*
 * Holds the insurgent settings as plain members and links them to the field table that describes
 * them. The base class reaches the object through two overrides, one for the name of its file and
 * one for the object as a record. The members follow the order of the table, and blank lines mark
 * the same three groups.
 */
#pragma once

#include "scenarios/variables/ScenarioVariables.h"

namespace ostrel {

/// How the insurgency starts, fights and recruits.
struct InsurgentVariables : ScenarioVariables
{
    using FieldBuilder = FormField;
    // Returns a reference to one table shared by all objects of this type, so it describes the
    // members but holds no object's values.
    static const FieldTable<InsurgentVariables>& Fields();
    static constexpr auto filename = "insurgent.json";

    QString GetFilename() const override { return filename; }
    RecordRef AsRecord() override { return *this; }

    // Zero is just the state of a newly constructed object. The field table lists 115 for this
    // member, so code that needs the listed numbers can't rely on construction alone.
    qint32 invasion_shock = 0;
    bool brask_city_control_penalty = false;
    bool lose_intel_brask_adjacent = false;
    bool brask_hidden = false;

    float brask_strength_mod = 0;
    float starting_brask_mod = 0;
    // A minimum gap in turns, so a larger number means fewer attacks, although the form labels it
    // as a frequency. The listed 11 allows an attack at most every 11 turns.
    qint32 attack_mission_cooldown = 0;
    // The form offers this as a more aggressive AI: attacks come more often and from further away.
    // Go by that text and not by the member name.
    bool kill_player = false;
    float brask_attack_target_intelligence_mod = 0;
    bool brasks_target_hq_and_vip = false;
    bool brask_raid = false;
    // Distance in zones for the long-range attacks that brask_raid switches on. The table lists 2
    // and suggests 1 to 4.
    qint32 brask_raid_max_steps = 0;
    bool brasks_can_attack_across_water = false;
    float brask_zone_support_amount = 0;
    bool brask_lethal = false;
    // According to the form, 0 means the default of one zone here, so it doesn't stop insurgents
    // from fleeing; no_brask_flee is the setting for that.
    qint32 max_flee_destinations = 0;
    float chance_of_flee_failure = 0;
    float max_brasks_flee_airstrike = 0;
    bool brasks_flee_across_water = false;
    bool no_brask_flee = false;
    qint32 enter_no_intel_brask_spawn = 0;
    qint32 stabilise_brask_spawn_num = 0;
    bool penalise_soldier_retreat = false;
    bool brask_bonus_on_cap = false;
    bool no_brask_flee_into_stable = false;
    bool enable_brask_graveyard = false;
    qint32 brask_unmet_concern_spawn = 0;
    // Insurgents per cave. The listed 5 is also the top of the suggested range, so the suggested
    // changes only lower it.
    qint32 cave_limit = 0;
    bool caves_give_brask_strength = false;

    qint32 camp_destruction_dollar_bonus = 0;
    float brask_base_airstrike_damage = 0;
    qint32 camp_destruction_rep_bonus = 0;
};

} // namespace ostrel
