/*
 * Keeps the zone page in step with the region chosen in the scenario's overview. SetupMap is the
 * centre: it loads the map data and its picture, and fills the scenario's zone records from them
 * when they are missing or out of date. The left column then shows the picture as a minimap row,
 * and a pick on it goes through OnZoneSelected, which rebuilds the right column for selectedZone.
 * chosenMap, mapData, the background and the row describe one and the same region, so ForgetMap
 * drops them together.
 */
#include "editor/labs/ZoneLab.h"

#include "editor/controller/DudiveroDovorid.h"
#include "editor/controller/Forms.h"
#include "foundation/localisation/Locale.h"
#include "foundation/logging/Log.h"
#include "platform/resources/Resources.h"
#include "scenarios/localisation/Tags.h"
#include "scenarios/maps/MapScenarioData.h"

namespace ostrel::editor {

using sources::Map;

ZoneLab::ZoneLab(DudiveroDovorid& controller)
    : Lab(controller, Locale::T<Tags::LabTitle>("Zone Editor"), &MetaVariables::hasZoneLab)
{
    labDescription = Locale::T<Tags::LabDescription>(
        "This Editor contains options for Zones. Here you can edit attributes such as Names, Population and Structures.\n\nDo not enable this Editor if you want to allow players to use any Region in the scenario. If not enabled, all variables within will be set to Main Game default values.");
}

// Forgetting sets chosenMap back to Any, so the next SetupMap loads its map again even if the
// region is the same as before.
void ZoneLab::Initialise()
{
    Lab::Initialise();
    ForgetMap();
    DrawMapAhead();
}

// Works from its own copy of the map data and leaves the page's fields alone, so SetupMap still
// sees a map that has not been set up.
void ZoneLab::DrawMapAhead() const
{
    // The map's picture is large: decoded while another page shows, it costs the first opening of this one nothing.
    const ScenarioPtr& scenario = dudiveroDovorid.OpenScenario();
    if (!scenario || scenario->overview.scenario_map_selection == Map::Type::Any)
        return;
    const QWidget& column = *dudiveroDovorid.left;
    QSize pixels = WidgetMinimap::LastPicturePixels();
    // With no earlier picture to go by, the size is worked out from the column and its pixel
    // ratio.
    if (pixels.isEmpty())
        pixels = WidgetMinimap::PicturePixelsOnPage(column.size(), column.devicePixelRatioF());
    if (const auto map = LoadMapData(scenario->overview.scenario_map_selection))
        PictureOf(*map).DrawAhead(pixels);
}

// A map named "North_ScenarioData" gives "maps/minimap_North". The name is copied first because
// remove() changes the string it is called on.
Sprite ZoneLab::PictureOf(const MapScenarioData& map)
{
    return Resources::LoadSprite("maps/minimap_" + QString(map.name).remove("_ScenarioData"));
}

void ZoneLab::ForgetMap()
{
    selectedZone = 0;
    chosenMap = Map::Type::Any;
    mapData = nullptr;
    minimapBackground = {};
    minimapAttribute = nullptr;
}

// The empty left column also takes its message from here, so the wording must make sense there as
// well.
Error ZoneLab::CanLabBeEnabled(const ScenarioPtr& scenario) const
{
    if (!scenario)
        return Error(Locale::Text<Tags::PopupDescription>("A scenario must be loaded first."));
    if (scenario->overview.scenario_map_selection == Map::Type::Any)
        return Error(Locale::Text<Tags::PopupDescription>(
            "This Editor cannot be activated until a Region is chosen in Scenario Overview."));
    return Error::none;
}

void ZoneLab::OnLabWillOpenFirstTime(const ScenarioPtr& scenario)
{
    if (scenario)
        SetupMap(*scenario);
    Lab::OnLabWillOpenFirstTime(scenario);
}

void ZoneLab::OnLabWillOpen(const ScenarioPtr& scenario)
{
    Lab::OnLabWillOpen(scenario);
    // The row is kept from one visit to the next, so its flag is cleared at each opening. It is
    // null until GetLeftAttributes has built it.
    if (minimapAttribute)
        minimapAttribute->hasLoaded = false;
    AssignZoneTitle();
}

void ZoneLab::OnLabWillClose(const ScenarioPtr& scenario)
{
    Lab::OnLabWillClose(scenario);
    // The left column belongs to the controller, and GetLeftAttributes may have switched its zone
    // off for the map, so it is switched on again on the way out.
    dudiveroDovorid.left->SetRaycastZoneActive(true);
}

AttributesContexts ZoneLab::GetLeftAttributes(const ScenarioPtr& scenario)
{
    if (!scenario)
        return {};

    // This must come before the row is built, since it sets mapData and minimapBackground and may
    // refill the zones.
    SetupMap(*scenario);
    // This pointer leads to the zone section but shares ownership of the whole scenario, so the
    // row keeps the scenario alive for as long as it holds it.
    const std::shared_ptr<AllZonesVariables> zones(scenario, &scenario->zone);
    const BundlePtr row = AttributeBundle::Create<MinimapAttribute>(mapData, zones, minimapBackground,
                                                                    [this](int zone) { OnZoneSelected(zone); });
    minimapAttribute = row->MetaAs<MinimapAttribute>();
    minimapAttribute->zoneLabObj = this;

    dudiveroDovorid.left->SetRaycastZoneActive(!mapData);
    if (mapData)
        return {AttributesContext(row)};

    // Without a map there are two cases: no region is chosen, which CanLabBeEnabled puts into
    // words, or a region is chosen but its data did not load, which gets the second text.
    const Error reason = CanLabBeEnabled(scenario);
    return {AttributesContext(VerbatimCopy(
        reason.HasError() ? reason.GetLocalisedError() : Locale::Text("The map of this Region could not be loaded.")))};
}

AttributesContexts ZoneLab::GetRightAttributes(const ScenarioPtr& scenario)
{
    if (!scenario)
        return {};

    AttributesContexts rows{FormOf(scenario, scenario->zone)};
    const auto& zones = scenario->zone.zones;
    // The index may stem from a longer list: 5 with three zones falls back to 0. In an empty list
    // 0 is out of range too, hence the separate test below.
    if (selectedZone < 0 || selectedZone >= std::ssize(zones))
        selectedZone = 0;
    if (zones.empty())
        Log::Warning("Scenario has no zones, failed to setup lab zone attributes.");
    else
        rows.push_back(FormOf(zones[selectedZone]));
    return rows;
}

void ZoneLab::ResetToInitialValues(Scenario& scenario)
{
    Lab::ResetToInitialValues(scenario);
    // SetupMap returns early when the region is unchanged and zones exist. Emptying the list first
    // is what makes it fill the records from the map again.
    scenario.zone.zones.clear();
    SetupMap(scenario);
    // The shared settings only: the section's own walk would also wipe the facts that the zones just got from the map.
    scenario.zone.ScenarioVariables::AssignInitialValues();
}

void ZoneLab::OnWidgetChangedValue(const WidgetEvent& edit)
{
    Lab::OnWidgetChangedValue(edit);
    // Edits outside the right column change nothing that the minimap's info or the title shows for
    // the zone.
    if (&edit.column != dudiveroDovorid.right)
        return;
    if (minimapAttribute && minimapAttribute->infoUpdaterDelegate)
        minimapAttribute->infoUpdaterDelegate();
    AssignZoneTitle();
}

// Does nothing while the region is the same and zones exist. An unchanged region with an empty
// list is loaded and filled again.
void ZoneLab::SetupMap(Scenario& scen)
{
    const Map::Type selection = scen.overview.scenario_map_selection;
    if (selection == Map::Type::Any)
        return ForgetMap();
    if (selection == chosenMap && !scen.zone.zones.empty())
        return;

    // This goes before chosenMap is set, as it resets that field. It also drops the old row and
    // returns selectedZone to 0, since an index into the former region's zones means nothing here.
    ForgetMap();
    chosenMap = selection;
    mapData = LoadMapData(selection);
    if (mapData)
        minimapBackground = PictureOf(*mapData);
    // With hasOpenedSinceLoad false and four zones present, the four stay although the map is new
    // to this page. Once it is true, another region replaces them.
    if (hasOpenedSinceLoad || scen.zone.zones.empty())
        InitForMap(mapData.get(), scen.zone);
}

std::shared_ptr<const MapScenarioData> ZoneLab::LoadMapData(Map::Type map)
{
    QString path;
    if (Map().GetOption(map)) {
        // The cast turns a negative value into a huge one, so this single comparison rejects both
        // ends. The path then stays empty and the result is null.
        if (const auto number = static_cast<size_t>(map); number < Map::mapDataPaths.size())
            path = Map::mapDataPaths[number];
        else
            Log::Warning("Map data index was unexpectedly null.");
    }
    if (path.isEmpty()) {
        Log::Warning("Failed to determine map data resource to load.");
        return nullptr;
    }
    Log::Info("Attempting to load map {0} (resource at {1})", map, path);
    return MapScenarioData::Load(path);
}

void ZoneLab::InitForMap(const MapScenarioData* mapData, AllZonesVariables& allZones)
{
    Log::Info("Initialising zone lab map data");
    // The list is emptied before the null test, so a map that failed to load leaves no zones of
    // another region behind.
    allZones.zones.clear();
    if (!mapData)
        return Log::Error("Failed to initialise zone lab as map data is null.");

    for (const MapScenarioData::Zone& facts : mapData->zones) {
        // Four facts come from the map, and the other settings keep the defaults of a new record.
        // Records follow the map's order, which selectedZone counts by.
        ZoneVariables& zone = *allZones.zones.emplace_back(std::make_shared<ZoneVariables>());
        zone.real_zone_name = facts.real_zone_name;
        zone.gov_support_perc = facts.gov_support_perc;
        zone.taliban_bias = facts.taliban_bias;
        zone.initial_population = facts.initial_population;
    }
}

void ZoneLab::OnZoneSelected(int zoneIndex)
{
    // The index is stored first because the right column's form and the title both read it.
    selectedZone = zoneIndex;
    dudiveroDovorid.ReloadAttributes(*this, Columns::Right, Scroll::Keep);
    AssignZoneTitle();
}

void ZoneLab::EditZone()
{
    dudiveroDovorid.AddLabHistory(this);
    dudiveroDovorid.topBar->Switch(TopBarLayout::SubMenu);
    dudiveroDovorid.FocusRightColumn();
    dudiveroDovorid.right->setFocus();
}

// Falls back to the page's own title if there is no scenario, the lab is off or may not be
// enabled, the index finds no zone, or the zone's name is empty. The base call is qualified so
// that it does not end up here again.
QString ZoneLab2d::GetTitle() const
{
    const ScenarioPtr& scenario = dudiveroDovorid.OpenScenario();
    if (!scenario || !IsLabEnabled(&scenario->meta) || CanLabBeEnabled(scenario).HasError())
        return ZoneLab::GetTitle();
    const auto zone = scenario->zone.GetZoneVariables(selectedZone);
    return zone && !(*zone)->real_zone_name.isEmpty() ? (*zone)->real_zone_name : ZoneLab::GetTitle();
}

void ZoneLab2d::AssignZoneTitle()
{
    dudiveroDovorid.topBar->SetTitle(GetTitle());
}

} // namespace ostrel::editor
