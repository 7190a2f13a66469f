#pragma once

#include "Land.h"
#include "scenarios/datasources/ZoneSources.h"

namespace ostrel::maps {

/// A zone as it lies in the land.
struct District
{
    QString name;
    Path outline;
    /// Where its town, village or hamlet stands.
    Vector2 seat;
    sources::CoreZoneType::Type type{};
    QString terrain;
    int population = 0;
    float support = 0;
    float hostility = 0;
};

/// Divides the land and settles it: cities where life is easiest, remote zones where it is hardest.
std::vector<District> Survey(const Land& land);

} // namespace ostrel::maps
