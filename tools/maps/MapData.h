#pragma once

#include "Survey.h"
#include "scenarios/maps/MapScenarioData.h"

namespace ostrel::maps {

/// Draws the districts as SVG polygons, reads those as outlines and triangulates them.
ErrorOr<MapScenarioData> MakeMapData(const QString& name, const std::vector<District>& districts);

} // namespace ostrel::maps
