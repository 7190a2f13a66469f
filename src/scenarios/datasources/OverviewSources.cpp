/*
 * Fills the dropdowns for difficulty, month, governor, map and perk, and holds the table of data
 * paths that belongs to the maps. Each constructor adds its rows in the order shown, with English
 * titles that are translated when GetUiOption is called. Difficulty, Governor and Map begin with
 * an Any row, which has an ident of its own and is stored like the other choices.
 */
#include "scenarios/datasources/OverviewSources.h"

namespace ostrel::sources {

Difficulty::Difficulty()
{
    AddOption(Type::Any, "Any Difficulty", "difficulty/difficulty_any");
    AddOption(Type::Casual, "Casual", "difficulty/difficulty_casual");
    AddOption(Type::Normal, "Normal", "difficulty/difficulty_normal");
    AddOption(Type::Brutal, "Brutal", "difficulty/difficulty_brutal");
    AddOption(Type::MegaBrutal, "Mega Brutal", "difficulty/difficulty_mega_brutal");
}

// The months are shown in calendar order, which comes only from the order of these calls.
Month::Month()
{
    const QString image = "icons/calender";
    AddOption(Type::January, "January", image);
    AddOption(Type::February, "February", image);
    AddOption(Type::March, "March", image);
    AddOption(Type::April, "April", image);
    AddOption(Type::May, "May", image);
    AddOption(Type::June, "June", image);
    AddOption(Type::July, "July", image);
    AddOption(Type::August, "August", image);
    AddOption(Type::September, "September", image);
    AddOption(Type::October, "October", image);
    AddOption(Type::November, "November", image);
    AddOption(Type::December, "December", image);
}

Governor::Governor()
{
    AddOption(Type::Any, "Any Governor", "icons/governor_any");
    AddOption(Type::CivilServant, "Civil Servant", "governors/governor_civilservant");
    AddOption(Type::Economist, "Economist", "governors/governor_economist");
    AddOption(Type::General, "General", "governors/governor_general");
    AddOption(Type::Banker, "Banker", "governors/governor_banker");
    AddOption(Type::Smuggler, "Smuggler", "governors/governor_smuggler");
    AddOption(Type::Warlord, "Warlord", "governors/governor_warlord");
    AddOption(Type::TankCommander, "Tank Commander", "governors/governor_tankcommander");
    // The title differs from the ident and the picture, which both say project manager.
    // SpecialOutcome uses the title's wording too.
    AddOption(Type::ProjectManager, "Development Director", "governors/governor_projectmanager");
    AddOption(Type::Billionaire, "Billionaire", "governors/governor_billionaire");
}

// The entries run parallel to the rows that the constructor adds: entry 3, Vered2u, lines up with
// HERAT, shown as Southern Desert. A new map needs an entry here and a larger size; with too few
// entries the rest would be empty strings without a compile error. The strings are built at
// program start, so static objects in other source files must not read them while they are being
// set up.
const std::array<QString, 11> Map::mapDataPaths{
    "",
    "maps/data/Floodplains2d_ScenarioData",
    "maps/data/Khost2d_ScenarioData",
    "maps/data/Vered2u_ScenarioData",
    "maps/data/Badghis2d_ScenarioData",
    "maps/data/Nangahar2d_ScenarioData",
    "maps/data/Asadabad2d_ScenarioData",
    "maps/data/Azuredam2d_ScenarioData",
    "maps/data/Opium2d_ScenarioData",
    "maps/data/BlackGold2d_ScenarioData",
    "maps/data/Eruption2d_ScenarioData",
};

// Adds eleven rows, as many as mapDataPaths has entries and in the same order. The titles are the
// names shown to users and appear neither in the idents nor in the data paths of most maps.
Map::Map()
{
    AddOption(Type::Any, "Any Region", "icons/map_any");
    AddOption(Type::FLOODPLAINS, "Saffron Fields", "maps/saffronfields_preview");
    AddOption(Type::KHOST, "Mountain Pass", "maps/mountainpass_preview");
    AddOption(Type::HERAT, "Southern Desert", "maps/southerndesert_preview");
    AddOption(Type::BADGHIS, "Pistachio Forest", "maps/pistachioforest_preview");
    AddOption(Type::NANGAHAR, "Distant Steppe", "maps/distantsteppe_preview");
    AddOption(Type::ASADABAD, "Black Caves", "maps/blackcaves_preview");
    AddOption(Type::AZUREDAM, "Azure Dam", "maps/azuredam_preview");
    AddOption(Type::OPIUM, "Opium Trail", "maps/opiumtrail_preview");
    AddOption(Type::BLACKGOLD, "Golden Sands", "maps/blackgold_preview");
    AddOption(Type::ERUPTION, "Devil's Peak", "maps/eruption_preview");
}

Perk::Perk()
{
    AddOption(Type::Brask, "Insurgent Tactic", "icons/brask_red");
    AddOption(Type::Government, "Player Tactic", "icons/government_green");
    // Type::Map is a member of the perk's enum and has nothing to do with the class Map above.
    AddOption(Type::Map, "Map Feature", "icons/perk_map_brown");
}

} // namespace ostrel::sources
