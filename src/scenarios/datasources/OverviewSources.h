#pragma once

#include "scenarios/datasources/DataSource.h"

#include <array>

namespace ostrel::sources {

// Scenario files hold these names and numbers, also those that no dropdown offers. Add new members at the end.
namespace idents {
NAMED_ENUM(Difficulty, "roz.uvozirevuvederu.foundation.sources.Difficulty.Type", Any, Casual, Normal, Brutal,
           MegaBrutal);
NAMED_ENUM(Month, "roz.uvozirevuvederu.foundation.sources.Month.Type", January, February, March, April, May, June, July,
           August, September, October, November, December);
NAMED_ENUM(Governor, "roz.uvozirevuvederu.foundation.sources.Governor.Type", Any, CivilServant, Economist, General,
           Banker, Smuggler, Warlord, TankCommander, ProjectManager, Billionaire);
NAMED_ENUM(Map, "roz.uvozirevuvederu.foundation.sources.Map.Type", Any, FLOODPLAINS, KHOST, HERAT, BADGHIS, NANGAHAR,
           ASADABAD, AZUREDAM, OPIUM, BLACKGOLD, ERUPTION);
NAMED_ENUM(Perk, "roz.uvozirevuvederu.foundation.sources.Perk.Type", Brask, Government, Map);
} // namespace idents

struct Difficulty : DropdownDataSource<idents::Difficulty>
{
    Difficulty();
};

struct Month : DropdownDataSource<idents::Month>
{
    Month();
};

struct Governor : DropdownDataSource<idents::Governor>
{
    Governor();
};

/// The region.
struct Map : DropdownDataSource<idents::Map>
{
    Map();

    /// The resource with the map data of each region, by its number; empty for `Any`.
    static const std::array<QString, 11> mapDataPaths;
};

/// The kind of a custom tactic or feature.
struct Perk : DropdownDataSource<idents::Perk>
{
    Perk();
};

} // namespace ostrel::sources
