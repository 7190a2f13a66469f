/*
 * Builds the table that joins the region section's fields to their form controls, labels, initial
 * values, suggested ranges and help texts. The shared code in ScenarioVariables reaches a record
 * and its table through AsRecord, then assigns and sanitises values by it. An entry here thus
 * shapes both the form and the values that a load falls back on.
 */
#include "scenarios/variables/RegionVariables.h"

namespace ostrel {

// The table is a function-local static: the first call builds it, and later calls return a
// reference to the same object. Each Section heads the entries that follow it, so moving an entry
// past a Section puts it in another group. The second argument of Integer and Float is the initial
// value and Suggest gives the ends of the suggested range: intel_change_mod starts at 1, between
// 0.5 and 1.5.
const FieldTable<RegionVariables>& RegionVariables::Fields()
{
    // clang-format off
    static const FieldTable<RegionVariables> fields{
        Section("Starting Variables"),
        FIELD(disable_map_features).Toggle("Disable Region Features")
            .Help("Disable any default special Region features. <i>e.g. Caves, Dam, Poppy Fields.</i>"),
        FIELD(initial_gov_zones).Integer("Government Control", 0).Suggest(0, 10)
            .Help("Number of Stable Zones at the start of the game."),
        FIELD(starting_intel_zones).Integer("Zones With Intel", 6).Suggest(0, 7)
            .Help("Number of Zones at the start of the game with Full Intel."),
        FIELD(initial_brask_zones).Integer("Insurgent Control", 0).Suggest(0, 10)
            .Help("Number of Zones controlled by Insurgents at the start of the game."),
        FIELD(start_with_full_intel).Toggle("Regional Survey").Help("Start with full intel."),

        Section("Structures & Depots"),
        FIELD(random_hq_placement).Toggle("Random HQ Placement")
            .Help("HQ placed automatically at the start of the game."),
        FIELD(max_num_brask_base).Float("Insurgent Camps", 1).Suggest(1, 2).Advanced()
            .Help("Number of Insurgent Camps in the Region. <i>Allows Insurgents to spawn nearby. Can be destroyed by Soldiers or Airstrikes.</i>"),
        FIELD(num_caves_start).Integer("Caves", 0).Suggest(0, 10)
            .Help("Number of Caves in the Region. <i>Insurgents will occupy Caves, before fleeing from a Zone.</i>"),
        FIELD(num_caves_start_urban).Integer("Catacombs", 0).Suggest(0, 3)
            .Help("Number of Urban Zones with Caves in the Region."),
        FIELD(num_forts_start).Integer("Garrisons", 0).Suggest(0, 4)
            .Help("Number of Garrisons in the Region. <i>Provides combat support to nearby Soldiers. Can be destroyed by Insurgents.</i>"),
        FIELD(num_vips_start).Integer("Embassies", 0).Suggest(0, 1)
            .Help("Number of Embassies in the Region. <i>Game will be lost if destroyed by Insurgents. Blocks HQ placement in this zone.</i>"),
        FIELD(num_tank_depos).Integer("Tank Depots", 0).Suggest(0, 2)
            .Help("Number of Tank Depots in the Region. <i>Grants a Tank Attachment when captured by a Soldier.</i>"),
        FIELD(num_specialist_depos).Integer("Specialist Depots", 0).Suggest(0, 2)
            .Help("Number of Specialist Depots in the Region."),

        Section("Intel"),
        FIELD(intel_change_mod).Float("Rate", 1).Suggest(0.5f, 1.5f).Help("Change the speed of Intel."),
        FIELD(intel_decay_mod).Float("Intel Decay", 1).Suggest(1, 5)
            .Help("Increase the rate that Intel decreases in Zones."),
    };
    // clang-format on
    return fields;
}

} // namespace ostrel
