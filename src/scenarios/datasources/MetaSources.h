#pragma once

#include "scenarios/datasources/DataSource.h"

namespace ostrel::sources {

// Scenario files hold these names and numbers, also those that no dropdown offers. Add new members at the end.
namespace idents {
NAMED_ENUM(ScenarioCategory, "roz.uvozirevuvederu.foundation.sources.ScenarioCategory.Type", None, RealWorld,
           AlternateReality, SciFi, Fantasy, Comedy, Horror, Romance);
NAMED_ENUM(Language, "roz.uvozirevuvederu.foundation.sources.Language.Type", English, French, Spanish, German, Italian,
           Portuguese, Japanese, Korean, SimplifiedChinese, TraditionalChinese, Russian, Turkish);
NAMED_ENUM(ScenarioVisibility, "roz.uvozirevuvederu.foundation.sources.ScenarioVisibility.Type", Public, Friends_Only,
           Private);
} // namespace idents

struct ScenarioCategory : DropdownDataSource<idents::ScenarioCategory>
{
    ScenarioCategory();
};

/// The language that a scenario is written in.
struct Language : DropdownDataSource<idents::Language>
{
    Language();
};

/// Who may see a published scenario.
struct ScenarioVisibility : DropdownDataSource<idents::ScenarioVisibility>
{
    ScenarioVisibility();
};

} // namespace ostrel::sources
