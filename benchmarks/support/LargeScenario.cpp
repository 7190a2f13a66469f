/*
 * Builds the benchmarks' large scenario: each new zone or initiative first gets its initial values
 * from the generator, then a few fields that vary with its index. Apart from the random
 * identifiers, the values set here are the same on every call.
 */
#include "support/LargeScenario.h"

#include "scenarios/attributes/AttributeBundleGenerator.h"

#include <QUuid>

namespace ostrel::figures {
namespace {

// The reference stays valid as the list grows, because the list holds pointers and the entry
// itself does not move.
template <class T>
T& AddNew(std::vector<std::shared_ptr<T>>& list)
{
    AttributeBundleGenerator::AssignInitialValues(list.emplace_back(std::make_shared<T>()));
    return *list.back();
}

} // namespace

std::shared_ptr<Scenario> LargeScenario(const QString& root)
{
    auto scenario = Scenario::CreateNew("large", root);
    MetaVariables& meta = scenario->meta;
    meta.hasCivilianLab = meta.hasMilitaryLab = meta.hasInsurgentLab = meta.hasRegionLab = true;
    meta.hasZoneLab = meta.hasInitiativeLab = true;
    scenario->overview.scenario_map_selection = static_cast<sources::Map::Type>(1);
    for (int index = 0; index < 60; ++index) {
        ZoneVariables& zone = AddNew(scenario->zone.zones);
        zone.real_zone_name = Format("Zone {0}", index);
        zone.gov_support_perc = 0.0001f * static_cast<float>(index);
    }
    for (int index = 0; index < 180; ++index) {
        TechVariables& tech = AddNew(scenario->initiative.techs);
        tech.ident = QUuid::createUuid().toString(QUuid::WithoutBraces);
        tech.name = Format("Initiative {0}", index);
        tech.flavour = "Repairs the roads, wells and schools that people miss most, one \"district\" at a time.";
        // Links each initiative to one at half its index: 7 to 3, 3 to 1. Number 0 links to
        // itself, which works because its ident is set above.
        tech.andChoice1 = scenario->initiative.techs[index / 2]->ident;
        tech.dollar_cost_to_do = static_cast<float>(index % 20);
        tech.base_corruption_change = 0.015f * static_cast<float>(index % 7);
    }
    return scenario;
}

} // namespace ostrel::figures
