#pragma once

#include "foundation/error/Error.h"

#include <memory>

namespace ostrel {
struct MetaVariables;
}

/// What is done to a scenario's folder as a whole. All of it may run on a worker.
namespace ostrel::editor::ScenarioFolders {

/// A path under the save root that is named for this moment.
QString NewPath();

/// Gives the target. It copies the subfolders too, replaces no file, and leaves out what an interrupted save has left
/// behind.
ErrorOr<QString> DirectoryCopy(const QString& source, const QString& target);

/// The record of a new copy of the scenario, which is linked to no publication. A failure leaves nothing behind.
ErrorOr<std::shared_ptr<MetaVariables>> Duplicate(const MetaVariables& meta);

Error Delete(const QString& folder);

} // namespace ostrel::editor::ScenarioFolders
