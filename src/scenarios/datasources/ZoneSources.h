#pragma once

#include "scenarios/datasources/DataSource.h"

namespace ostrel::sources {

// Scenario files hold these names and numbers, also those that no dropdown offers. Add new members at the end.
namespace idents {
NAMED_ENUM(CoreZoneType, "roz.uvozirevuvederu.foundation.sources.CoreZoneType.Type", Rural, Urban, Remote);
NAMED_ENUM(ZoneControl, "roz.uvozirevuvederu.foundation.sources.ZoneControl.Type", Neutral, Gov, Brask);
} // namespace idents

struct CoreZoneType : DropdownDataSource<idents::CoreZoneType>
{
    CoreZoneType();
};

/// Who holds a zone at the start.
struct ZoneControl : DropdownDataSource<idents::ZoneControl>
{
    ZoneControl();
};

} // namespace ostrel::sources
