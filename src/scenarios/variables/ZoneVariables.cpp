#include "scenarios/variables/ZoneVariables.h"

namespace ostrel {

const FieldTable<ZoneVariables>& ZoneVariables::Fields()
{
    // clang-format off
    static const FieldTable<ZoneVariables> fields{
        FIELD(real_zone_name).Text("Zone Name").Length(0, 20).Help("Give this zone a custom name."),
        FIELD(zone_control).Dropdown<sources::ZoneControl>("Initial Control").IconColor("#FFFFFF")
            .Help("Who has control of the Zone at the start of the game."),

        Section("Population"),
        FIELD(initial_population).Integer("Number of People", 100).Suggest(2000, 80000)
            .Help("Number of people in this Zone."),
        FIELD(gov_perception).Float("Government Perception Level", 0).Suggest(0, 20)
            .Help("Changes how easily the Neutral population turn into Supporters in this Zone."),
        FIELD(hostile_perception).Float("Hostile Perception Level", 0).Suggest(0, 20)
            .Help("Changes how easily the Neutral population turn into Hostiles in this Zone."),
        FIELD(gov_support_perc).Float("Government Supporters Modifier", 0).Suggest(0, 0.0024f)
            .Help("Increases how much of the Zone population are Supporters."),
        FIELD(taliban_bias).Float("Hostile Supporters Modifier", 0).Suggest(0, 3)
            .Help("Increases how much of the Zone population is Hostile."),
        FIELD(full_intel).Toggle("Full Intel").Help("Zone begins game with Full Intel."),

        Section("Combat"),
        FIELD(attack_priority_mod).Float("Attack Priority", 0).Suggest(0, 0.5f)
            .Help("Increase the attack priority of this zone for Insurgents."),
        FIELD(r2rr).Integer("Insurgent Fighters", 0).Suggest(0, 8).Help("Number of Insurgent Fighters in this Zone."),

        Section("Government Structures"),
        FIELD(start_with_garrison).Toggle("Garrison").CustomLoader()
            .Help("Provides combat support to nearby Soldiers. <i>Can be destroyed by Insurgents.</i>"),
        FIELD(has_vip).Toggle("Embassy")
            .Help("Game will be lost if destroyed by Insurgents. <i>Blocks HQ placement in this zone.</i>"),
        FIELD(has_blockade).Toggle("Blockade").CustomLoader()
            .Help("Prevents Insurgents from fleeing this Zone. <i>Can be destroyed by Insurgents.</i>"),

        Section("Insurgent Structures"),
        FIELD(has_brask_base).Toggle("Insurgent Camp")
            .Help("Allows Insurgents to spawn nearby. <i>Can be destroyed by Soldiers or Airstrikes.</i>"),
        FIELD(has_minefield).Toggle("Minefield").CustomLoader()
            .Help("Dramatically increases travel time of Soldiers moving through this Zone. <i>Can be destroyed by Soldiers.</i>"),
        FIELD(has_stronghold).Toggle("Insurgent Stronghold").CustomLoader()
            .Help("Increases local Insurgent strength. <i>Prevents Insurgents from fleeing this Zone. Can be destroyed by Soldiers.</i>"),
        FIELD(has_ambush).Toggle("Ambush").CustomLoader()
            .Help("Spawns a small number of Insurgent fighters when Soldiers enter this Zone."),
        FIELD(has_large_ambush).Toggle("Large Ambush").CustomLoader()
            .Help("Spawns a large number of Insurgent fighters when Soldiers enter this Zone."),
        FIELD(has_opium_farm).Toggle("Opium Lab").CustomLoader()
            .Help("Increases Insurgent Capability over time. <i>Can be destroyed by Soldiers.</i>"),
        FIELD(has_arms_factory).Toggle("Arms Cache").CustomLoader()
            .Help("Increases regional Insurgent combat strength. <i>Can be destroyed by Soldiers.</i>"),
        FIELD(has_training_camp).Toggle("Training Complex").CustomLoader()
            .Help("Regularly Spawns Insurgents over time. <i>Can be destroyed by Soldiers.</i>"),
        FIELD(has_fanatical_outpost).Toggle("Fanatical Outpost").CustomLoader()
            .Help("Prevents Insurgents from fleeing in this Zone. <i>Automatically destroyed when defeating Insurgents.</i>"),
        FIELD(has_rogue_outpost).Toggle("Rogue Outpost").CustomLoader()
            .Help("Peace decisions will not appear until this structure is destroyed by Soldiers."),
        FIELD(has_smuggling_post).Toggle("Smuggling Post").CustomLoader()
            .Help("Corruption Risk will increase until this structure is destroyed by Soldiers."),
        FIELD(has_tunnel).Toggle("Tunnel").CustomLoader().Help("Insurgents can travel through Tunnels."),
        FIELD(start_with_cave).Toggle("Cave").CustomLoader()
            .Help("Insurgents will occupy Caves, before fleeing from a Zone."),

        Section("Neutral Structures"),
        FIELD(has_control_point).Toggle("Control Point").CustomLoader()
            .Help("Peace is automatically achieved when all Zones containing these structures are not Insurgent controlled and have Full Intel."),
        FIELD(has_oil_derrick).Toggle("Oil Derrick").CustomLoader()
            .Help("Generates funds for the Operation in Neutral Zones with full Intel. Increases Insurgent Capability in Insurgent controlled zones."),

        Section("Depots"),
        FIELD(has_tank_depot).Toggle("Tank Depot").CustomLoader()
            .Help("Grants a Tank Attachment when captured by a Soldier. <i>Tanks are powerful combat units that can't enter Remote Zones, support other Soldiers or gather Intel. They raise local Hostility.</i>"),
        FIELD(has_urban_specialist).Toggle("Urban Specialist Depot").CustomLoader()
            .Help("Grants a Urban Specialist Attachment when captured by a Soldier. <i>Increases effectiveness in Urban Zones.</i>"),
        FIELD(has_rural_specialist).Toggle("Rural Specialist Depot").CustomLoader()
            .Help("Grants a Rural Specialist Attachment when captured by a Soldier.  <i>Increases effectiveness in Rural Zones.</i>"),
        FIELD(has_remote_specialist).Toggle("Remote Specialist Depot").CustomLoader()
            .Help("Grants a Remote Specialist Attachment when captured by a Soldier.  <i>Increases effectiveness in Remote Zones.</i>"),
    };
    // clang-format on
    return fields;
}

const FieldTable<AllZonesVariables>& AllZonesVariables::Fields()
{
    static const FieldTable<AllZonesVariables> fields{FIELD(zones)};
    return fields;
}

void AllZonesVariables::AssignInitialValues()
{
    ScenarioVariables::AssignInitialValues();
    for (const auto& zone : zones)
        zone->AssignInitialValues();
}

void AllZonesVariables::SanitiseValues()
{
    ScenarioVariables::SanitiseValues();
    for (const auto& zone : zones)
        zone->SanitiseValues();
}

std::vector<RecordRef> AllZonesVariables::GetSubVariables() const
{
    return {zones.begin(), zones.end()};
}

Optional<std::shared_ptr<ZoneVariables>> AllZonesVariables::GetZoneVariables(int index) const
{
    return index >= 0 && index < std::ssize(zones) ? zones[index] : nullptr;
}

} // namespace ostrel
