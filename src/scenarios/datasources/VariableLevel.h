#pragma once

#include "scenarios/datasources/DataSource.h"

namespace ostrel {

/// How much of a scenario the editor shows. A row appears from its own level upwards.
NAMED_ENUM(VariableLevel, "roz.uvozirevuvederu.foundation.VariableLevel", Recommended, Advanced);

/// Its titles are in the language that is current when it is made.
struct VariableLevelDataSource : DropdownDataSource<VariableLevel>
{
    VariableLevelDataSource();
};

} // namespace ostrel
