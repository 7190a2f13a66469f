/*
 * Moves a section between memory and its file or built-in resource, working through AsRecord and
 * GetFilename so that a derived class supplies its table and file name. Load and LoadOfficial
 * fetch bytes from different places, then share Overwrite. Save stages the file and commits it
 * only if staging succeeded.
 */
#include "scenarios/variables/ScenarioVariables.h"

#include "foundation/io/AtomicWrite.h"
#include "foundation/io/RegularFile.h"
#include "platform/json/Json.h"
#include "platform/resources/Resources.h"
#include "scenarios/attributes/AttributeBundleGenerator.h"

#include <QFile>
#include <QFileInfo>

namespace ostrel {
namespace {

/// Far above what the largest map with every initiative takes. The parsed tree of a file and its records take many
/// times its size, so the limit is not higher.
constexpr qint64 maxSectionBytes = qint64{64} << 20;

Error MissingFile(const QString& path)
{
    return Error(Locale::Text("Scenario .json file {0} does not exist.", path));
}

} // namespace

void ScenarioVariables::AssignInitialValues()
{
    AttributeBundleGenerator::AssignInitialValues(AsRecord());
}

void ScenarioVariables::SanitiseValues()
{
    AttributeBundleGenerator::SanitiseCurrentValues(AsRecord());
}

Error ScenarioVariables::Save(const QString& scenarioRoot)
{
    StagedFiles files;
    const Error staged = Stage(files, scenarioRoot);
    return staged.HasError() ? staged : files.Commit();
}

Error ScenarioVariables::Stage(StagedFiles& files, const QString& scenarioRoot)
{
    return files.Stage(scenarioRoot + '/' + GetFilename(), Json::Write(AsRecord()));
}

Error ScenarioVariables::Load(const QString& scenarioRoot)
{
    const QString path = scenarioRoot + '/' + GetFilename();
    const ErrorOr<QByteArray> json = ReadRegularFile(path, maxSectionBytes);
    // Existence is checked only after a failed read, to tell a missing file from one that is there
    // but could not be read.
    if (json.HasError())
        return QFileInfo::exists(path) ? json.Demote() : MissingFile(path);
    return Overwrite(json.GetValue());
}

Error ScenarioVariables::LoadOfficial(const QString& scenarioRoot)
{
    // The resource goes by a name without the extension: "region.json" is looked up as "region".
    const QString resource = scenarioRoot + '/' + QFileInfo(GetFilename()).completeBaseName();
    const std::optional<QByteArray> json = Resources::LoadBytes(resource);
    return json ? Overwrite(*json) : MissingFile(resource);
}

Error ScenarioVariables::Overwrite(const QByteArray& json)
{
    // The order matters: initial values come first, so that a key absent from the JSON does not
    // leave its control with an earlier value, and sanitising comes last, so that it covers the
    // values just read.
    AssignInitialValues();
    if (const std::optional<Failure> failure = Json::Overwrite(json, AsRecord()))
        return Error(*failure);
    SanitiseValues();
    return Error::none;
}

} // namespace ostrel
