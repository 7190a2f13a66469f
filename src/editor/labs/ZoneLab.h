#pragma once

#include "editor/controller/Lab.h"
#include "editor/uiwidgets/minimap/WidgetMinimap.h"
#include "scenarios/datasources/OverviewSources.h"

namespace ostrel::editor {

/// The page for the zones of the chosen region: the map on the left, and on the right the settings of the zone that is
/// picked on it.
class ZoneLab : public Lab, public IZoneEditor
{
public:
    explicit ZoneLab(DudiveroDovorid& controller);

    void Initialise() override;
    Error CanLabBeEnabled(const ScenarioPtr& scenario) const override;
    void OnLabWillOpenFirstTime(const ScenarioPtr& scenario) override;
    void OnLabWillOpen(const ScenarioPtr& scenario) override;
    void OnLabWillClose(const ScenarioPtr& scenario) override;
    AttributesContexts GetLeftAttributes(const ScenarioPtr& scenario) override;
    AttributesContexts GetRightAttributes(const ScenarioPtr& scenario) override;
    void ResetToInitialValues(Scenario& scenario) override;
    void OnWidgetChangedValue(const WidgetEvent& edit) override;

    /// Follows the Overview's choice of region. The zones that a scenario was loaded with are kept as they are.
    void SetupMap(Scenario& scen);
    /// Null when the region has no map.
    static std::shared_ptr<const MapScenarioData> LoadMapData(sources::Map::Type map);
    /// Replaces the zone records by those that the map starts with.
    static void InitForMap(const MapScenarioData* mapData, AllZonesVariables& allZones);

    void OnZoneSelected(int zoneIndex);
    void EditZone() override;

protected:
    virtual void AssignZoneTitle() {}

    int selectedZone = 0;

private:
    void ForgetMap();
    static Sprite PictureOf(const MapScenarioData& map);
    void DrawMapAhead() const;

    sources::Map::Type chosenMap = sources::Map::Type::Any;
    std::shared_ptr<const MapScenarioData> mapData;
    Sprite minimapBackground;
    std::shared_ptr<MinimapAttribute> minimapAttribute;
};

/// The mobile page, whose title is the picked zone's name.
class ZoneLab2d : public ZoneLab
{
public:
    using ZoneLab::ZoneLab;

    QString GetTitle() const override;

protected:
    void AssignZoneTitle() override;
};

} // namespace ostrel::editor
