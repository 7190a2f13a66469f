/*
 * Builds the listing for a scenario from its own metadata, the user's name and the clock. The tags
 * are the titles that the option sources give for the chosen values, with a heading before the
 * governor and the region.
 */
#include "online/ServerMeta.h"

#include "online/OstrelUser.h"
#include "scenarios/Scenario.h"

namespace ostrel::server {
namespace {

template <class Source>
void AddTitle(QStringList& tags, typename Source::Type ident)
{
    if (const std::optional<DataOption> option = Source().GetOption(ident))
        tags << option->title;
}

} // namespace

ScenarioServerMeta CreateNewServerMeta(const Scenario& scenario, const OstrelUser& user)
{
    // The ids, votes and visibility keep their defaults, so the record counts as Public and as not
    // from the store.
    ScenarioServerMeta meta;
    meta.title = scenario.meta.title;
    meta.description = scenario.meta.description;
    meta.dateUpdated = ToDateText(QDateTime::currentDateTime());
    meta.author = user.Username();
    meta.tags = GetTags(scenario);
    return meta;
}

QStringList GetTags(const Scenario& scenario)
{
    using namespace sources;

    QStringList tags;
    if (scenario.meta.category != ScenarioCategory::Type::None)
        AddTitle<ScenarioCategory>(tags, scenario.meta.category);
    AddTitle<sources::Language>(tags, scenario.meta.scenario_language);
    // The stream operator returns the same list, so the heading goes in before AddTitle appends
    // the title behind it. Any adds neither.
    if (scenario.overview.scenario_governor_selection != Governor::Type::Any)
        AddTitle<Governor>(tags << "Governor", scenario.overview.scenario_governor_selection);
    if (scenario.overview.scenario_map_selection != Map::Type::Any)
        AddTitle<Map>(tags << "Region", scenario.overview.scenario_map_selection);
    return tags;
}

} // namespace ostrel::server
