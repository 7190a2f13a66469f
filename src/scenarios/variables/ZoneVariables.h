#pragma once

#include "foundation/error/Optional.h"
#include "scenarios/datasources/ZoneSources.h"
#include "scenarios/variables/ScenarioVariables.h"

namespace ostrel {

/// How one zone of the map starts the game.
struct ZoneVariables : ScenarioVariables
{
    using FieldBuilder = FormField;
    static const FieldTable<ZoneVariables>& Fields();

    RecordRef AsRecord() override { return *this; }

    QString real_zone_name;
    sources::ZoneControl::Type zone_control{};

    qint32 initial_population = 0;
    float gov_perception = 0;
    float hostile_perception = 0;
    float gov_support_perc = 0;
    float taliban_bias = 0;
    bool full_intel = false;

    float attack_priority_mod = 0;
    qint32 r2rr = 0;

    bool start_with_garrison = false;
    bool has_vip = false;
    bool has_blockade = false;

    bool has_brask_base = false;
    bool has_minefield = false;
    bool has_stronghold = false;
    bool has_ambush = false;
    bool has_large_ambush = false;
    bool has_opium_farm = false;
    bool has_arms_factory = false;
    bool has_training_camp = false;
    bool has_fanatical_outpost = false;
    bool has_rogue_outpost = false;
    bool has_smuggling_post = false;
    bool has_tunnel = false;
    bool start_with_cave = false;

    bool has_control_point = false;
    bool has_oil_derrick = false;

    bool has_tank_depot = false;
    bool has_urban_specialist = false;
    bool has_rural_specialist = false;
    bool has_remote_specialist = false;
};

/// One record for each zone of the chosen map, in the order of the map data.
struct AllZonesVariables : ScenarioVariables
{
    static const FieldTable<AllZonesVariables>& Fields();
    static constexpr auto filename = "zones.json";

    QString GetFilename() const override { return filename; }
    RecordRef AsRecord() override { return *this; }
    void AssignInitialValues() override;
    void SanitiseValues() override;
    std::vector<RecordRef> GetSubVariables() const override;

    /// Empty for an index outside the list.
    Optional<std::shared_ptr<ZoneVariables>> GetZoneVariables(int index) const;

    std::vector<std::shared_ptr<ZoneVariables>> zones;
};

} // namespace ostrel
