#pragma once

#include "platform/resources/Sprite.h"
#include "scenarios/attributes/PropertyAttribute.h"
#include "scenarios/variables/ZoneVariables.h"

#include <QPointer>

#include <functional>

namespace ostrel {

class MapScenarioData;

/// The row of the map on which a zone is picked. The Zone page owns it, and it outlasts the control that shows it.
struct MinimapAttribute : NonInputPropertyAttribute
{
    MinimapAttribute(std::shared_ptr<const MapScenarioData> mapData, std::shared_ptr<AllZonesVariables> zonesVariables,
                     Sprite background, std::function<void(int zone)> onZoneSelected,
                     VariableLevel level = VariableLevel::Recommended)
        : NonInputPropertyAttribute(WidgetType::Minimap, level), background(std::move(background)),
          mapData(std::move(mapData)), zonesVariables(std::move(zonesVariables)),
          onZoneSelected(std::move(onZoneSelected))
    {}

    Sprite background;
    std::shared_ptr<const MapScenarioData> mapData;
    std::shared_ptr<AllZonesVariables> zonesVariables;
    /// The `UpdateMinimapInfo` of the control that shows the map; empty until there is one.
    std::function<void()> infoUpdaterDelegate;
    QPointer<QObject> zoneLabObj;
    std::function<void(int zone)> onZoneSelected;
    /// Set by the control once it has built the zones' shapes; cleared to have them built again.
    bool hasLoaded = false;
};

} // namespace ostrel
