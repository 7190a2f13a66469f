/*
 * Fills the two zone dropdowns; only the titles are free to differ from the enum names, as `Brask`
 * shows as "Insurgents".
 */
#include "scenarios/datasources/ZoneSources.h"

namespace ostrel::sources {

CoreZoneType::CoreZoneType()
{
    AddOption(Type::Rural, "Rural", "icons/bullet");
    AddOption(Type::Urban, "Urban", "icons/bullet");
    AddOption(Type::Remote, "Remote", "icons/bullet");
}

ZoneControl::ZoneControl()
{
    AddOption(Type::Neutral, "Neutral", "icons/scales_black");
    AddOption(Type::Gov, "Government", "icons/government_green");
    AddOption(Type::Brask, "Insurgents", "icons/brask_red");
}

} // namespace ostrel::sources
