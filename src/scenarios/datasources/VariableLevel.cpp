/*
 * Fills the editor's level dropdown, giving both `VariableLevel` members an icon and a title
 * translated under the `Dropdown` role.
 */
#include "scenarios/datasources/VariableLevel.h"

#include "foundation/localisation/Locale.h"
#include "scenarios/localisation/Tags.h"

namespace ostrel {

VariableLevelDataSource::VariableLevelDataSource()
{
    AddOption(VariableLevel::Recommended, Locale::Text<Tags::Dropdown>("Recommended"), "icons/recommended");
    AddOption(VariableLevel::Advanced, Locale::Text<Tags::Dropdown>("Advanced"), "icons/advanced");
}

} // namespace ostrel
