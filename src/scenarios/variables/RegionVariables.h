/*
 * Holds the settings of one region as a record saved in region.json, with loading, saving and
 * sanitising inherited from ScenarioVariables and steered by the two overrides.
 */
#pragma once

#include "scenarios/variables/ScenarioVariables.h"

namespace ostrel {

/// What stands in the region at the start, and how fast intel spreads.
struct RegionVariables : ScenarioVariables
{
    using FieldBuilder = FormField;
    static const FieldTable<RegionVariables>& Fields();
    static constexpr auto filename = "region.json";

    QString GetFilename() const override { return filename; }
    RecordRef AsRecord() override { return *this; }

    bool disable_map_features = false;
    qint32 initial_gov_zones = 0;
    // The initialisers here are not the form's initial values: this field is 0 in a new object and
    // 6 once AssignInitialValues has run.
    qint32 starting_intel_zones = 0;
    qint32 initial_brask_zones = 0;
    bool start_with_full_intel = false;

    bool random_hq_placement = false;
    float max_num_brask_base = 0;
    qint32 num_caves_start = 0;
    qint32 num_caves_start_urban = 0;
    qint32 num_forts_start = 0;
    qint32 num_vips_start = 0;
    qint32 num_tank_depos = 0;
    qint32 num_specialist_depos = 0;

    float intel_change_mod = 0;
    float intel_decay_mod = 0;
};

} // namespace ostrel
