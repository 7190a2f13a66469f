/*
 * Holds the civilian settings of one scenario as plain members, grouped like the sections of the
 * table that `Fields()` returns. The overrides supply the file name and the record through the
 * `ScenarioVariables` interface.
 */
#pragma once

#include "scenarios/variables/ScenarioVariables.h"

namespace ostrel {

/// Reputation, support, money, peace and corruption.
struct CivilianVariables : ScenarioVariables
{
    using FieldBuilder = FormField;
    static const FieldTable<CivilianVariables>& Fields();
    static constexpr auto filename = "civilian.json";

    QString GetFilename() const override { return filename; }
    RecordRef AsRecord() override { return *this; }

    // These are construction defaults. The table in Fields() gives the initial values, such as 80 for
    // starting_authority, and the two differ on purpose (docs/glossary.md).
    float starting_authority = 0;
    // Shows the gap between the two defaults: 0 when constructed, 160 turns in the table.
    float delay_to_lack_stability = 0;
    float auth_loss_corruption_mod = 0;
    float long_term_auth_loss_from_reb_control = 0;

    float gov_perception_max = 0;
    float hostile_perception_max = 0;
    float corruption_impact_mod = 0;
    bool no_zone_priorities = false;
    bool extra_priorities = false;
    float priority_difficulty_mod = 0;

    // A float, although the table edits it as an integer that starts at 28.
    float dollar_currency = 0;
    // The only member constructed with a number other than 0; the table has the same 0.08.
    float base_pot_turn_increase = 0.08f;
    float max_authority_income = 0;
    float stability_tax_mod = 0;
    bool disable_inflation = false;
    float inflation_multiplier = 0;
    // By its help text, 0 turns the limit off instead of setting a limit of no funds.
    float dollar_softcap = 0;
    bool allow_funds_overdraft = false;
    float random_budget_variance = 0;
    qint32 budget_deadline = 0;
    // A number of turns; 0 means that neither the raised nor the reduced budget applies.
    qint32 golden_age_turns = 0;

    bool disable_peace = false;
    float negotiation_modifier = 0;
    float positive_negotiation_mult = 0;
    float accelerate_negotiation_progress = 0;

    bool disable_corruption = false;
    float corruption_max = 0;
    float corruption_growth_difficulty_mod = 0;
    float corruption_increase_mod = 0;
    qint32 num_anti_corrupt_team = 0;
    float corruption_reduction_perc = 0;
    float ngo_charity_corruption_mod = 0;

    float global_security_level_bonus = 0;
    float zone_stability_security_bonus = 0;

    qint32 expert_build_cost = 0;
    float expert_travel_boost = 0;
    qint32 expert_additional_zones = 0;
};

} // namespace ostrel
