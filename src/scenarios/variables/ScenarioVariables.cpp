#include "scenarios/variables/ScenarioVariables.h"

#include "foundation/io/AtomicWrite.h"
#include "platform/json/Json.h"
#include "platform/resources/Resources.h"
#include "scenarios/attributes/AttributeBundleGenerator.h"

#include <QFile>
#include <QFileInfo>

namespace ostrel {
namespace {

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
    QFile file(scenarioRoot + '/' + GetFilename());
    if (!file.open(QIODevice::ReadOnly))
        return file.exists() ? Error(file.errorString()) : MissingFile(file.fileName());
    return Overwrite(file.readAll());
}

Error ScenarioVariables::LoadOfficial(const QString& scenarioRoot)
{
    const QString resource = scenarioRoot + '/' + QFileInfo(GetFilename()).completeBaseName();
    const std::optional<QByteArray> json = Resources::LoadBytes(resource);
    return json ? Overwrite(*json) : MissingFile(resource);
}

Error ScenarioVariables::Overwrite(const QByteArray& json)
{
    AssignInitialValues();
    if (const std::optional<Failure> failure = Json::Overwrite(json, AsRecord()))
        return Error(*failure);
    SanitiseValues();
    return Error::none;
}

} // namespace ostrel
