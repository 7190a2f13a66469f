#pragma once

#include "foundation/error/Error.h"
#include "scenarios/attributes/FormField.h"

#include <vector>

namespace ostrel {

class StagedFiles;

/// The base of a scenario's sections, each saved as one file, and of the records that they hold in lists.
class ScenarioVariables
{
public:
    virtual ~ScenarioVariables() = default;

    /// Empty for a record that is saved as a part of another.
    virtual QString GetFilename() const { return {}; }
    /// This record with the table of its own class.
    virtual RecordRef AsRecord() = 0;

    /// Sets every field that has a control to its initial value.
    virtual void AssignInitialValues();
    /// Brings every such field back into its range.
    virtual void SanitiseValues();

    /// Replaces the section's file in a folder, which is made if it is missing.
    Error Save(const QString& scenarioRoot);
    /// The first half of `Save`, for a caller that commits several sections together.
    virtual Error Stage(StagedFiles& files, const QString& scenarioRoot);

    /// Reads the section's file from a folder. A key that the file lacks gets its initial value.
    virtual Error Load(const QString& scenarioRoot);
    /// The same from a folder of the built-in resources.
    Error LoadOfficial(const QString& scenarioRoot);

    /// The records that this one holds in lists.
    virtual std::vector<RecordRef> GetSubVariables() const { return {}; }

private:
    Error Overwrite(const QByteArray& json);
};

} // namespace ostrel
