#pragma once

#include "online/ScenarioRecords.h"

namespace ostrel {
class Scenario;
}

namespace ostrel::server {

class OstrelUser;

/// The record under which the user would publish the scenario now.
ScenarioServerMeta CreateNewServerMeta(const Scenario& scenario, const OstrelUser& user);

/// The scenario's category, language, governor and region by their English titles. A value that has no title is left
/// out.
QStringList GetTags(const Scenario& scenario);

} // namespace ostrel::server
