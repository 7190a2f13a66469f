#pragma once

#include "foundation/csv/FromSpreadsheet.h"
#include "scenarios/variables/TechVariables.h"

namespace ostrel {

namespace game {
NAMED_ENUM(CoreZoneType, "ostrel.game.CoreZoneType", Rural, Urban, Remote);
}

/// What an initiative rolls out in the zones once it is funded: a row of "actions.csv". Columns without a control are
/// carried through for the game. A copy shares nothing with its source.
struct ZoneActionVariables : IExcelCreatable
{
    using FieldBuilder = FormField;
    static const FieldTable<ZoneActionVariables>& Fields();

    void PostCSVLoad(const CSVContainer& csv, int row) override;
    /// The kinds of zone that a cell names. Unknown names are logged and left out.
    static std::vector<game::CoreZoneType> ParseCoreZoneCategory(const CSVContainer& csv, int row, const QString& key);

    QString short_name;
    QString name;
    QString news_title_success;
    QString news_title_destroyed;
    float cost_to_build = 0;
    TechVariables::ZoneActionPriorityType priority_type{};

    bool local_intel_req = false;
    float min_gov_reach_req = 0;

    float local_gov_perception_change = 0;
    float local_hostile_perception_gov_change = 0;
    float local_global_gov_perception_max_change = 0;
    float local_global_hostile_perception_max_change = 0;
    float local_new_intel_rating_change = 0;
    float local_new_intel_bonus_change = 0;
    float local_build_point_bonus_change = 0;
    float local_road_network_change = 0;
    float police_mod_on_security_change = 0;

    qint32 local_brask_kill_on_destroy_count = 0;
    float destroy_chance = 0;
    qint32 gov_reach_rand_spread = 1;
    qint32 max_fire_cap = std::numeric_limits<qint32>::max();

    /// Worked out on loading; not saved.
    float max_build_points = 0;
    QString ident;
    qint32 number_of_simple_builders = 1;
    float priority_amount = 1;
    bool disabled = false;
    QString parent_tech;
    QString action_family;
    QString build_family;
    QString priority_target;
    QString tech_icon;
    float local_hostile_supporter_req = 0;
    float local_neutral_supporter_req = 0;
    Requirement local_urban_req{};
    Requirement local_city_req{};
    Requirement local_farm_req{};
    Requirement local_mountain_req{};
    Requirement local_desert_req{};
    Requirement local_grassland_req{};
    Requirement local_forest_req{};
    QStringList actions_required;
    /// The idents of the initiatives that roll this action out.
    QStringList techs_required;
    QStringList actions_prohibited;
    qint32 minimum_time_to_do = 3;
    QStringList base_terrain_have_either;
    QStringList base_terrain_have_not;
    QStringList terrain_detail_have_all;
    QStringList terrain_detail_have_not;
    /// These two are read from a table that has them, and never written.
    std::vector<game::CoreZoneType> core_zone_have_either;
    std::vector<game::CoreZoneType> core_zone_have_not;
    QStringList connection_have_either;
    QStringList connection_have_not;
    QStringList tag_have_all;
    QStringList tag_have_not;
    float local_global_urban_civilian_terrain_mod_change = 0;
    float local_global_rural_civilian_terrain_mod_change = 0;
};

} // namespace ostrel
