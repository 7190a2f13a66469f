#pragma once

#include "scenarios/Scenario.h"

#include <QTemporaryDir>

namespace ostrel {

/// A scenario with rows in each of its lists. Two editions differ in every file that holds anything.
std::shared_ptr<Scenario> SampleScenario(const QString& folder, int edition);

/// Through the real saver and loader, waiting for their workers.
std::vector<Error> SaveScenario(const std::shared_ptr<Scenario>& scenario);
Error LoadScenario(const QString& folder);

/// A folder in memory where the system has one, so that a write through to the disk costs nothing.
QTemporaryDir FolderInMemory();

} // namespace ostrel
