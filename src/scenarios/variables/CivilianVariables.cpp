/*
 * Describes the civilian side of a scenario as one table, which ties members of
 * `CivilianVariables` to their titles, initial values, suggested ranges and help texts. `Section`
 * entries divide the list into headed groups, and a field belongs to the section above it, so
 * moving a line can move the field to another group. The words "Disable" and "Enable" in the
 * titles matter: for `disable_peace` or `no_zone_priorities`, true switches something off, whereas
 * for `extra_priorities` and `allow_funds_overdraft` it switches something on.
 */
#include "scenarios/variables/CivilianVariables.h"

namespace ostrel {

// The table is made on the first call and lives until the program ends, so callers may keep the
// reference. The number after a title is the initial value, and `Suggest` gives a range that need
// not contain it: `budget_deadline` starts at 0, which its help text calls disabled, while 500 to
// 800 is suggested. Keep such a 0 valid when changing a range. `Advanced` marks rows such as
// `priority_difficulty_mod` for the higher editor level. Help texts state the direction of a value
// where it is not obvious: a higher `auth_loss_corruption_mod` means less Reputation lost.
const FieldTable<CivilianVariables>& CivilianVariables::Fields()
{
    // clang-format off
    static const FieldTable<CivilianVariables> fields{
        Section("Reputation"),
        FIELD(starting_authority).Integer("Starting Reputation", 80).Suggest(70, 100)
            .Help("Operation's Reputation at the start of the game."),
        FIELD(delay_to_lack_stability).Float("Lack of Stability", 160).Suggest(0, 1000)
            .Help("Turns before lack of Stability starts to damage Reputation."),
        FIELD(auth_loss_corruption_mod).Float("Corruption", 0).Suggest(-3.6f, 2)
            .Help("Impact of Corruption on Reputation loss. <i>Higher value = decreased Reputation loss.</i>"),
        FIELD(long_term_auth_loss_from_reb_control).Float("Insurgent Control", 0).Suggest(0.1f, 1.2f)
            .Help("Multiply the Reputation lost due to Insurgent Zone Control."),

        Section("Support Level"),
        FIELD(gov_perception_max).Float("Support Level", 0).Suggest(-0.5f, 1.5f)
            .Help("Changes Neutral population into Supporters."),
        FIELD(hostile_perception_max).Float("Hostility Level", 0).Suggest(0, 1)
            .Help("Changes Neutral population into Hostile population."),
        FIELD(corruption_impact_mod).Float("Corruption Opinions", 1).Suggest(0.75f, 1.4f)
            .Help("Increases impact of Corruption on overall Support Levels."),
        FIELD(no_zone_priorities).Toggle("Disable Concerns").Help("Disable Local Concerns."),
        FIELD(extra_priorities).Toggle("Additional Concerns")
            .Help("Enable Roads and Security as local concerns. <i>Always enabled in Mega Brutal.</i>"),
        FIELD(priority_difficulty_mod).Float("Local Concerns' Opinions", 1).Suggest(0.2f, 1).Advanced()
            .Help("Increases impact of local Concerns on local Support Levels."),

        Section("Economic"),
        FIELD(dollar_currency).Integer("Starting Funds", 28).Suggest(20, 40)
            .Help("Operation's Funds at the start of the game."),
        FIELD(base_pot_turn_increase).Float("Starting Budget", 0.08f).Suggest(0, 5)
            .Help("Minimum income Operation receives per turn."),
        FIELD(max_authority_income).Float("Reputation Income", 0.42f).Suggest(0, 5)
            .Help("The player will receive a percentage of this value based on Reputation."),
        FIELD(stability_tax_mod).Float("Stable Zones Income", 1).Suggest(1, 1.8f)
            .Help("Changes income gained from Stable Zones."),
        FIELD(disable_inflation).Toggle("Disable Inflation").Help("Inflation will be permanently set to 0."),
        FIELD(inflation_multiplier).Float("Inflation Growth", 1).Suggest(0.6f, 1.3f)
            .Help("Increase the rate Inflation is affected by Initiatives."),
        FIELD(dollar_softcap).Float("Funds Excess Limit", 0).Suggest(10, 40)
            .Help("Operation will lose funds over this amount. <i>0 = system disabled.</i>"),
        FIELD(allow_funds_overdraft).Toggle("Deficit Funding")
            .Help("Allows Operation to go into debt at the expense of Reputation."),
        FIELD(random_budget_variance).Float("Unreliable Funding", 0).Suggest(0, 2.5f)
            .Help("Makes income more inconsistent. <i>Higher value = Greater income variance. 0 = system disabled.</i>"),
        FIELD(budget_deadline).Integer("Budget Deadline", 0).Suggest(500, 800)
            .Help("Stops income after specified number of turns. <i>0 = system disabled.</i>"),
        FIELD(golden_age_turns).Integer("Subprime Exposure", 0).Suggest(200, 700)
            .Help("Budget increased by 50% for specified number of turns, then reduced to 25%. <i>0 = system disabled.</i>"),

        Section("Peace"),
        FIELD(disable_peace).Toggle("Disable Peace Negotiations").Help("Disable Peace Progress and Negotiations."),
        FIELD(negotiation_modifier).Float("Negotiation Effectiveness", 1).Suggest(0.8f, 1.2f)
            .Help("Change negotiation speed."),
        FIELD(positive_negotiation_mult).Float("Stable Zone Negotiation Impact", 1).Suggest(0.9f, 1.2f)
            .Help("Increase impact of Stable Zones on negotiation speed."),
        FIELD(accelerate_negotiation_progress).Float("Starting Progress", 0).Suggest(0, 100).Advanced()
            .Help("Initial value of Peace negotiation progress."),

        Section("Corruption"),
        FIELD(disable_corruption).Toggle("Disable Corruption").Help("Disable Corruption and Corruption Risk."),
        FIELD(corruption_max).Float("Starting Corruption Risk", 0).Suggest(0, 0.5f)
            .Help("Amount of Corruption Risk the Operation begins with."),
        FIELD(corruption_growth_difficulty_mod).Float("Growth", 1).Suggest(0.5f, 1.5f)
            .Help("Speed at which Corruption rises to Corruption Risk."),
        FIELD(corruption_increase_mod).Float("Initiative Corruption Risk", 1.1f).Suggest(0.9f, 1.1f)
            .Help("Multiplies Corruption Risk gained from all Initiatives."),
        FIELD(num_anti_corrupt_team).Integer("Anti-Corruption Teams", 0).Suggest(0, 10)
            .Help("Number of Anti-Corruption Teams."),
        FIELD(corruption_reduction_perc).Float("Anti-Corruption Team Effectiveness", 0).Suggest(-0.5f, 1).Advanced()
            .Help("Modifies Anti-Corruption teams effectiveness."),
        FIELD(ngo_charity_corruption_mod).Float("Charity Corruption Risk", 1).Suggest(0.2f, 1.2f).Advanced()
            .Help("Change Corruption Risk when charities complete Initiatives."),

        Section("Zones"),
        FIELD(global_security_level_bonus).Float("Security Bonus", 0).Suggest(-0.5f, 0.5f)
            .Help("Modify Security Level for all zones."),
        FIELD(zone_stability_security_bonus).Float("Stable Zone Security Modifier", 0).Suggest(0, 0.8f)
            .Help("Multiply Security Level when a Zone becomes Stable."),

        Section("Experts"),
        FIELD(expert_build_cost).Integer("Initiative Build Cost", 1).Suggest(0, 2)
            .Help("Cost per Initiative that Experts roll out."),
        FIELD(expert_travel_boost).Float("Expert Travel Time Modifier", 0).Suggest(0, 1)
            .Help("Modifies Soldier time travel through Zones adjacent to an Expert."),
        FIELD(expert_additional_zones).Integer("Expert Additional Zones Affected", 0).Suggest(0, 6)
            .Help("Number of additional Zones that Experts develop."),
    };
    // clang-format on
    return fields;
}

} // namespace ostrel
