/*
 * Describes a zone action's fields for the form and the spreadsheet, and completes a record after
 * its row has been read. PostCSVLoad fills the fields that are not marked as columns: it derives
 * one number from two loaded fields, and turns two text columns into lists of zone types through
 * ParseCoreZoneCategory. It must run after the other columns are in place. A zone name that is not
 * known costs a warning, not the row.
 */
#include "scenarios/variables/ZoneActionVariables.h"

#include "foundation/csv/CSVContainer.h"
#include "foundation/logging/Log.h"

namespace ostrel {

// Built on the first call and shared by reference afterwards. max_build_points,
// core_zone_have_either and core_zone_have_not are listed without Column, because PostCSVLoad sets
// them. The texts whose defaults contain {name} or {zone} are marked AllowBraces, so keep the two
// together. The suggested ends need not enclose the initial value: max_fire_cap begins at 99,
// which its help gives as no limit, beside a suggestion of 1 to 40.
const FieldTable<ZoneActionVariables>& ZoneActionVariables::Fields()
{
    // clang-format off
    static const FieldTable<ZoneActionVariables> fields{
        Section("Overview"),
        FIELD(short_name).Text("Name").Length(0, 25).AllowBraces().Column()
            .Help("The name that appears over a Zone when the Initiative rolls out."),
        FIELD(name).Text("Completed Name", "{name} Completed").Length(0, 35).AllowBraces().Column()
            .Help("This will appear on the Zone Overview screen in-game."),
        FIELD(news_title_success).Text("News Headline: Success", "{name} built in {zone}").Length(0, 50).AllowBraces()
            .Column().Help("The news headline that appears when the Initiative rolls out."),
        FIELD(news_title_destroyed).Text("News Headline: Destroyed", "{name} destroyed in {zone}").Length(0, 50)
            .AllowBraces().Column()
            .Help("The news headline that appears when the Zone Action is destroyed by Insurgents."),
        FIELD(cost_to_build).Float("Rollout Time", 10).Suggest(4, 30).Column()
            .Help("Modify how long this Initiative takes to rollout in a Zone."),
        FIELD(priority_type).Dropdown<sources::ZoneActionPriority>("Concern Type").Column()
            .Help("Set the Concern type this Initiative fulfils."),

        Section("Rollout Requirements"),
        FIELD(local_intel_req).Toggle("Enable Local Intel Requirement", true).Column()
            .Help("Require a Zone to have Full Intel for this Initiative to be rolled out."),
        FIELD(min_gov_reach_req).Float("Government Restricted Rollout", 0).Suggest(0, 20).Column()
            .Help("Set the minimum amount of government influence required for this Intiative to rollout in a Zone."),

        Section("Rollout Actions"),
        FIELD(local_gov_perception_change).Float("Local Support level", 0.65f).Suggest(-1, 3).Column()
            .Help("Changes Neutral population into Supporters in a Zone."),
        FIELD(local_hostile_perception_gov_change).Float("Local Hostility Support Level", -1.8f).Suggest(-3, 3)
            .Column().Help("Changes Neutral population into Hostile population in a Zone."),
        FIELD(local_global_gov_perception_max_change).Float("Support Level", 0).Suggest(-0.1f, 0.25f).Column()
            .Help("Changes Neutral population into Supporters."),
        FIELD(local_global_hostile_perception_max_change).Float("Hostility Level", 0).Suggest(-0.25f, 0.1f).Column()
            .Help("Changes Neutral population into Hostile population."),
        FIELD(local_new_intel_rating_change).Float("Local Intel Speed", 0).Suggest(0, 1).Column()
            .Help("Change the speed of Intel gathering in a Zone."),
        FIELD(local_new_intel_bonus_change).Float("Regional Intel Speed", 0).Suggest(0, 5).Column()
            .Help("Change the speed of Intel gathering across all Zones."),
        FIELD(local_build_point_bonus_change).Float("Rollout Time Bonus", 0).Suggest(0, 1).Column()
            .Help("Change how long Initiatives take to rollout in a Zone."),
        FIELD(local_road_network_change).Float("Upgrade Roads", 0).Suggest(0, 1).Column()
            .Help("Upgrade Road level in a Zone."),
        FIELD(police_mod_on_security_change).Float("Security Level", 0).Suggest(0, 10).Column()
            .Help("Adjust Security Level in a Zone."),

        Section("Insurgent"),
        FIELD(local_brask_kill_on_destroy_count).Integer("Kill Insurgents", 0).Suggest(0, 20).Column()
            .Help("When this Initiative is destroyed, the specified number of Insurgents will be killed."),
        FIELD(destroy_chance).Float("Destruction Chance", 0.005f).Suggest(0.025f, 0.2f).Column()
            .Help("The chance that Insurgents will choose this Initiative for destruction."),
        FIELD(gov_reach_rand_spread).Integer("Rollout Focus", 1).Suggest(1, 100).Column()
            .Help("The chance this Initiative will be rolled out in a Zone that is far away from government control."),
        FIELD(max_fire_cap).Integer("Rollout Amount", 99).Suggest(1, 40).Column()
            .Help("Number of times this initiative can be rolled out across the region. <i>99 = no limit.</i>"),

        FIELD(max_build_points),
        FIELD(ident).Column(),
        FIELD(number_of_simple_builders).Column(),
        FIELD(priority_amount).Column(),
        FIELD(disabled).Column(),
        FIELD(parent_tech).Column(),
        FIELD(action_family).Column(),
        FIELD(build_family).Column(),
        FIELD(priority_target).Column(),
        FIELD(tech_icon).Column(),
        FIELD(local_hostile_supporter_req).Column(),
        FIELD(local_neutral_supporter_req).Column(),
        FIELD(local_urban_req).Column(),
        FIELD(local_city_req).Column(),
        FIELD(local_farm_req).Column(),
        FIELD(local_mountain_req).Column(),
        FIELD(local_desert_req).Column(),
        FIELD(local_grassland_req).Column(),
        FIELD(local_forest_req).Column(),
        FIELD(actions_required).Column(),
        FIELD(techs_required).Column(),
        FIELD(actions_prohibited).Column(),
        FIELD(minimum_time_to_do).Column(),
        FIELD(base_terrain_have_either).Column(),
        FIELD(base_terrain_have_not).Column(),
        FIELD(terrain_detail_have_all).Column(),
        FIELD(terrain_detail_have_not).Column(),
        FIELD(core_zone_have_either),
        FIELD(core_zone_have_not),
        FIELD(connection_have_either).Column(),
        FIELD(connection_have_not).Column(),
        FIELD(tag_have_all).Column(),
        FIELD(tag_have_not).Column(),
        FIELD(local_global_urban_civilian_terrain_mod_change).Column(),
        FIELD(local_global_rural_civilian_terrain_mod_change).Column(),
    };
    // clang-format on
    return fields;
}

// Replaces all three fields on each call, whatever they held. cost_to_build and minimum_time_to_do
// have to be loaded first, while the two lists are read straight from the container at the given
// row.
void ZoneActionVariables::PostCSVLoad(const CSVContainer& csv, int row)
{
    // The divisor is raised to at least 1, so a time of zero or less neither divides by zero nor
    // turns the sign: a cost of 10 with a time of 4 gives 2.5, and with a time of 0 gives 10.
    max_build_points = cost_to_build / static_cast<float>(std::max(minimum_time_to_do, 1));
    core_zone_have_not = ParseCoreZoneCategory(csv, row, "core_zone_have_not");
    core_zone_have_either = ParseCoreZoneCategory(csv, row, "core_zone_have_either");
}

// Turns the cell's pieces into enum values by name, keeping their order and any repeats. Unknown
// names are dropped, so the result can be shorter than the cell's array, and an empty result does
// not tell a missing column from a cell without a known name.
std::vector<game::CoreZoneType> ZoneActionVariables::ParseCoreZoneCategory(const CSVContainer& csv, int row,
                                                                           const QString& key)
{
    // A sheet without this column is accepted and yields an empty list, with no warning.
    if (!csv.HasColumn(key))
        return {};

    // The names come from the enum's own member list, so the loop below holds no second list to
    // keep in step.
    const std::vector<EnumInfo::Member>& known = EnumInfo::Of<game::CoreZoneType>().Members();
    std::vector<game::CoreZoneType> types;
    for (const QString& piece : csv.GetArray(row, key)) {
        // A result of 0 from compare means equal, and the whole piece has to match, without regard
        // to case.
        const auto match = std::ranges::find_if(
            known, [&](const EnumInfo::Member& type) { return piece.compare(type.name, Qt::CaseInsensitive) == 0; });
        // A piece that matches nothing is logged with its column and skipped, so one unknown name
        // does not lose the others in the cell.
        if (match != known.end())
            types.push_back(static_cast<game::CoreZoneType>(match->number));
        else
            Log::Warning("Could not parse '{0}' into a CoreZoneType from column '{1}'", piece, key);
    }
    return types;
}

} // namespace ostrel
