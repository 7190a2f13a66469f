/*
 * Declares six enums of values that an initiative can store and, for each, a dropdown source of
 * the same name. The namespace idents keeps enum and struct apart, and each struct gives access to
 * its enum as Type through DropdownDataSource. The enums are the wider set, since a loaded
 * scenario may hold a value that no row offers. Code can therefore work with an ident without a
 * source, and needs the source for its title and picture.
 */
#pragma once

#include "scenarios/datasources/DataSource.h"

namespace ostrel::sources {

// Scenario files hold these names and numbers, also those that no dropdown offers. Add new members at the end.
namespace idents {
// Related names need not stand together: governor_hex_blue is last, away from governor_hex.
// Sorting them would renumber the values.
NAMED_ENUM(HexBackground, "roz.uvozirevuvederu.foundation.sources.HexBackground.Type", StandardHex, BlueHex, HalfHex,
           military_type, governor_hex_blue_half, governor_hex, Red, BrownHex, GreyHex, HazardHex, OrangeHex, PinkHex,
           PurpleHex, YellowHex, UltramarineHex, governor_hex_blue);
// Placeholder is a member like the others and holds the last number, so a new member goes after it
// and not before it.
NAMED_ENUM(SpecialOutcome, "roz.uvozirevuvederu.foundation.sources.SpecialOutcome.Type", TCTank, DDEvolve, DDCostReduce,
           DDCostIncrease, TCCostSet6, TCCostIncrease, TCCostReduce, WLEvolve, WLCostIncrease, WLCostSet0,
           SMCostIncrease, InsuructorSmugglerConditionRemove, GECostIncrease, InsurgentUnlock, ADCostIncrease,
           CheatEvolve, DamCostDynamic, InstructorConditionRemove, ZoneAction, Placeholder);
// The quoted name ends in AbilityType while the C++ name is ActiveAbility, so neither can be
// derived from the other, and renaming the C++ enum leaves the string as it is. Airstrike and
// Airstrike_Passive are two values, not two spellings of one.
NAMED_ENUM(ActiveAbility, "roz.uvozirevuvederu.foundation.TechVariables.AbilityType", None, Airstrike, Fort, Drone,
           DevAidBuilder, Airstrike_Passive, Fort_Passive, Drone_Passive, DevAidBuilder_Passive, Ping, BraskCamp,
           BraskAttackMission, BraskFocus, BraskMove, BraskSpawn, RequestAirstrike, RequestDrone, RequestFort);
NAMED_ENUM(Attachment, "roz.uvozirevuvederu.foundation.TechVariables.AttachmentType", None, Tank, RuralSpecialist,
           RemoteSpecialist, UrbanSpecialist, Archaeologist, FieldOperative);
// Some names also occur in idents::EnableDisableBool, at other places: opium_reduce_size is the
// third member here and stands near the end there. A number is therefore only meaningful together
// with its enum.
NAMED_ENUM(CustomCommand, "roz.uvozirevuvederu.foundation.TechVariables.CustomCommandType", None, spawn_expert,
           opium_reduce_size, opium_enable_super_drones, coop_airstrike_role, coop_airstrike, coop_drone_role,
           coop_drone, coop_garrison_role, coop_fort, versus_gunrunning_1, versus_gunrunning_2, versus_gunrunning_3,
           versus_gunrunning_4, versus_gunrunning_5, versus_defense, versus_weapon_1, versus_weapon_2,
           versus_landgrab_1, versus_landgrab_2, versus_propaganda_1, versus_propaganda_2, versus_recruit_1,
           versus_recruit_2, versus_recruit_3, versus_recruitdrive, versus_morale, versus_camp,
           versus_insurgentfunding_1, versus_insurgentfunding_2, versus_insurgentfunding_3, versus_insurgentfunding_4,
           versus_insurgentfunding_5, versus_cave_1, versus_cave_2, versus_cave_3, versus_tunnel_1, versus_tunnel_2,
           versus_ambush_1, versus_ambush_2, versus_ambush_3, versus_garrison_1, versus_garrison_2, versus_garrison_3,
           versus_mine_1, versus_mine_2, versus_mine_3, versus_strong_camps, int_to_nat_support_boost,
           funding_reshuffle, coalition_surge, scenario_superstrike, scenario_southern_civ_1, scenario_southern_civ_2,
           scenario_strike_insurgent_1, scenario_southern_mil_1, scenario_southern_mil_2, scenario_southern_mil_3,
           neighbourhood_development, expert_hot_wheels, scenario_defense_detonate, scenario_defense_battery,
           scenario_red_all_terrain, scenario_red_off_road, scenario_red_large, scenario_red_control,
           scenario_strike_insurgent_2, coalition_pmc, expert_cutpay, annual_budget_corp,
           neighbourhood_development_upgrade, neighbourhood_development_upgrade_plus, scenario_strike_building,
           oil_derrick_support, boost_soldier_travel_speed, boost_soldier_strength, wing_commander_intel,
           monster_damage, garrisons_kill_insurgents, spawn_doctor, reduce_morsen_impact, instant_brask_base_discovery,
           railgun_activate, begin_quarantine, reset_tech_cost);
// The source has a row for each of these members; a new one needs a row as well to keep that true.
NAMED_ENUM(ZoneActionPriority, "roz.uvozirevuvederu.foundation.TechVariables.ZoneActionPriorityType", None, Water,
           Education, Health, Telecom, Electric, Jobs, Minor_roads, Main_roads, Highway, Security);
} // namespace idents

/// The background of an initiative's hex.
struct HexBackground : DropdownDataSource<idents::HexBackground>
{
    HexBackground();
};

/// The special mechanics of initiatives. Its titles are in the language that is current when it is made.
struct SpecialOutcome : DropdownDataSource<idents::SpecialOutcome>
{
    // Translates each title at once, so the language must be set before this runs.
    SpecialOutcome();
};

// The abilities offered for choice: besides None, only passive members of the enum.
struct ActiveAbility : DropdownDataSource<idents::ActiveAbility>
{
    ActiveAbility();
};

/// What an initiative can add to a soldier.
struct Attachment : DropdownDataSource<idents::Attachment>
{
    Attachment();
};

/// A piece of the game that runs when an initiative is funded.
struct CustomCommand : DropdownDataSource<idents::CustomCommand>
{
    // Fills a list much shorter than the enum, so a lookup of a loaded value may well find no row.
    CustomCommand();
};

/// The local concern that a zone action meets.
struct ZoneActionPriority : DropdownDataSource<idents::ZoneActionPriority>
{
    ZoneActionPriority();
};

} // namespace ostrel::sources
