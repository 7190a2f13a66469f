#pragma once

#include "scenarios/Scenario.h"

namespace ostrel::figures {

/// A scenario as large as players make them: 60 zones and 180 initiatives, with every page on.
std::shared_ptr<Scenario> LargeScenario(const QString& root = {});

} // namespace ostrel::figures
