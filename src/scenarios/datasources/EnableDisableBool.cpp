/*
 * Fills the dropdown of game mechanics that an initiative can switch, pairing each ident with an
 * English title and a picture. The constructor does all the work; afterwards the base class serves
 * the rows through GetDataOptions and finds single ones through GetOption. The order of the calls
 * is the order shown, and it goes mostly by subject, not by the order of the enum. Titles stay in
 * English here and go through Locale::Text when GetUiOption is called, so one instance can serve
 * on after a change of language.
 */
#include "scenarios/datasources/EnableDisableBool.h"

namespace ostrel::sources {

// Several members of the enum have no row here, among them drone_passive, has_airstrike and
// coop_peace_negotiator. For such a value GetOption returns nullopt, so code that looks up a saved
// value must be ready for no result. A new member of the enum stays out of the dropdown until it
// gets a row here.
EnableDisableBool::EnableDisableBool()
{
    // The rows after None share this picture. QString shares its data between copies, so passing
    // it by value to each call copies no text.
    const QString image = "icons/bullet";
    // None is a row with an ident of its own, so choosing it stores a value just as the other rows
    // do.
    AddOption(Type::None, "None", "categoryicons/none");
    AddOption(Type::disable_inflation, "Disable Inflation", image);
    AddOption(Type::disable_corruption, "Disable Corruption", image);
    // Ident and title may use different words: no_zone_priorities is shown as Disable Concerns.
    // Rewording a title leaves saved scenarios as they are, but the new text is also what
    // Locale::Text gets to translate.
    AddOption(Type::no_zone_priorities, "Disable Concerns", image);
    AddOption(Type::extra_priorities, "Additional Concerns", image);
    AddOption(Type::disable_peace, "Disable Peace", image);
    AddOption(Type::reset_expectations, "Reset Reputation loss due to low Stability", image);
    AddOption(Type::no_stability_auth_loss, "Reputation: Expectation Management", image);
    AddOption(Type::disable_brask_retake_authloss, "Reputation: War Censorship", image);
    AddOption(Type::allow_funds_overdraft, "Budget: Deficit Funding", image);
    AddOption(Type::universal_justice, "Universal Justice", image);
    AddOption(Type::temp_corruption_crackdown, "Corruption: Temporary Crackdown", image);
    AddOption(Type::gov_intel_bonus, "Intel: Regional Census", image);
    AddOption(Type::instant_brask_base_discovery, "Intel: Informants", image);
    AddOption(Type::lose_intel_brask_adjacent, "Intel: Information Decay", image);
    AddOption(Type::diplomacy_team, "Foreign Relations Office", image);
    AddOption(Type::ngo_approached, "International Assistance", image);
    AddOption(Type::martial_law_activated, "Martial Law", image);
    AddOption(Type::expert_corruption_build, "Experts: Unofficial Procurement", image);
    AddOption(Type::expert_fast_move, "Experts: ATV Transport", image);
    AddOption(Type::expert_compounds, "Experts: Secure Compound", image);
    AddOption(Type::expert_fast_build, "Experts: Project Managers", image);
    // The part before the colon is plain text in the title. No code groups rows by it, so related
    // rows stay together only because they are added one after another.
    AddOption(Type::lip_started, "Azure Dam: Dam Construction", image);
    AddOption(Type::convoy_additional_supplies, "Azure Dam: Extended Convoys", image);
    AddOption(Type::convoy_armored, "Azure Dam: Armoured Convoys", image);
    AddOption(Type::opium_start, "Opium Trail: Counter-Narcotics", image);
    AddOption(Type::opium_compensation, "Opium Trail: Employment Support Programme", image);
    AddOption(Type::advanced_drone_aa, "Drones: Combat Sensors", image);
    AddOption(Type::drone_length_increase, "Drones: Fuel and Endurance", image);
    AddOption(Type::bunker_buster_1, "Bunker Buster: Activate", image);
    // From here to no_remote_forts the titles say Garrisons where the idents say fort.
    AddOption(Type::fort_policing_1, "Garrisons: Security Checkpoints", image);
    AddOption(Type::fort_outreach, "Garrisons: Civil Support", image);
    AddOption(Type::fort_soldier_boost, "Garrisons: Combat Reinforcements", image);
    AddOption(Type::warlord_fort, "Garrisons: Blockades", image);
    AddOption(Type::brask_bases_become_forts, "Garrisons: Government Takeover", image);
    AddOption(Type::forts_explode_on_death, "Garrisons: Trip Wires", image);
    AddOption(Type::invincible_fort_hq, "Garrisons: Heavy Fortifications", image);
    AddOption(Type::brask_forts_attack_focus, "Garrisons: Overwatch", image);
    AddOption(Type::no_remote_forts, "Garrisons: Inaccessible Terrain", image);
    // The prefix, which is Coalition Soldiers, National Soldiers or plain Soldiers, cannot be
    // worked out from the ident: unit_int_to_nat is listed under National Soldiers, but
    // int_to_nat_on_withdraw under Soldiers.
    AddOption(Type::soldier_culture_understand, "Coalition Soldiers: Interpreters and Guides", image);
    AddOption(Type::soldier_intel_zone, "Coalition Soldiers: Human Terrain System", image);
    AddOption(Type::soldier_build_ability_active, "Soldiers: Civil Assistance", image);
    AddOption(Type::soldier_advanced_build_active, "Soldiers: Civil Integration", image);
    AddOption(Type::nat_fast_travel, "National Soldiers: National Travel Logistics", image);
    AddOption(Type::corrupt_nat_soldiers, "National Soldiers: Military Inc.", image);
    AddOption(Type::cave_tactics, "Soldiers: Cave Combat Tactics", image);
    AddOption(Type::instant_soldier_travel, "Soldiers: Personal Teleporters", image);
    AddOption(Type::coalition_prevent_move_gov_control, "Soldiers: Nationalist Government", image);
    AddOption(Type::coalition_prevent_move_brask_control, "Soldiers: Defensive Mandate", image);
    AddOption(Type::unit_limited_movement, "Soldiers: Weak Supply Chains", image);
    AddOption(Type::unit_slow_deploy, "Soldiers: Fuel Shortage", image);
    AddOption(Type::coalition_no_extend, "Coalition Soldiers: Extended Deployment", image);
    AddOption(Type::soldiers_traverse_water, "Soldiers: Amphibious Transport", image);
    AddOption(Type::unit_int_to_nat, "National Soldiers: Disable Training Penalty", image);
    AddOption(Type::no_int_withdraw, "Coalition Soldiers: Committed Coalition", image);
    AddOption(Type::int_to_nat_on_withdraw, "Soldiers: On The Job Training", image);
    AddOption(Type::extend_int_with_money, "Coalition Soldiers: Private Military Contractors", image);
    AddOption(Type::brask_flee_kill, "Soldiers: Sniper Support", image);
    AddOption(Type::soldiers_support_over_water, "Soldiers: Amphibious Support", image);
    AddOption(Type::soldiers_support_while_fighting, "Soldiers: Coordinated Fireteams", image);
    AddOption(Type::soldier_intel_on_neighbours, "Soldiers: Scouts", image);
    AddOption(Type::fuel_boost, "Tanks: Fuel Hoarding", image);
    AddOption(Type::tank_support, "Tanks: Advanced Driving Lessons", image);
    AddOption(Type::tanks_ignore_terrain, "Tanks: All Terrain Tanks", image);
    AddOption(Type::penalise_soldier_retreat, "Insurgents: Combat Recruitment", image);
    AddOption(Type::brask_city_control_penalty, "Insurgents: Urban Warzone", image);
    AddOption(Type::brask_removal, "Bribe Insurgents", image);
    // kill_player stands early in the enum but is shown here among the Insurgents rows. Moving a
    // row changes only the display, while moving the member in the enum would change its number.
    AddOption(Type::kill_player, "Insurgents: Aggressive AI", image);
    AddOption(Type::brask_raid, "Insurgents: Long-Range Attacks", image);
    AddOption(Type::brask_bonus_on_cap, "Insurgents: Local Recruitment", image);
    AddOption(Type::brask_lethal, "Insurgents: Overwhelming Force", image);
    AddOption(Type::brask_hidden, "Insurgents: Radio Silence", image);
    AddOption(Type::caves_give_brask_strength, "Insurgents: Cave Fortifications", image);
    AddOption(Type::brasks_flee_across_water, "Insurgents: Swimming Lessons", image);
    AddOption(Type::brasks_can_attack_across_water, "Insurgents: River Fording", image);
    AddOption(Type::no_brask_flee, "Insurgents: Fanatical Fighters", image);
    AddOption(Type::brasks_target_hq_and_vip, "Insurgents: Soft Targets", image);
    AddOption(Type::embassy_evacuation_1, "Embassy: Evacuation Start", image);
    AddOption(Type::embassy_evacuation_2, "Embassy: Evacuation Boost", image);
    // This row and the next belong to the last two members of the enum and stand apart from the
    // other Insurgents rows. GetOption compares idents from the front of the list, so the place of
    // a row does not matter to a lookup as long as its ident occurs once; of two rows with one
    // ident it would find the first.
    AddOption(Type::no_brask_flee_into_stable, "Insurgents: Border Guards", image);
    AddOption(Type::enable_brask_graveyard, "Insurgents: Lost Cause", image);
    AddOption(Type::eruption_fast_travel, "Devil's Peak: Emergency Transport", image);
    AddOption(Type::eruption_fire_prox_suit, "Devil's Peak: Fire Proximity Suit", image);
    AddOption(Type::billionaire_no_intel_bribe, "Billionaire: Local Fixers", image);
    AddOption(Type::billionaire_support_boost, "Billionaire: Intimidation Tactics", image);
    AddOption(Type::billionaire_corruption_reduce, "Billionaire: Forensic Accounting", image);
    AddOption(Type::billionaire_excess_fund_investment, "Billionaire: Invest", image);
}

} // namespace ostrel::sources
