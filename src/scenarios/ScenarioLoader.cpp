/*
 * Reads scenarios from folders or from the built-in resources. Both Load overloads end in
 * ReadScenario on a worker, which fills the sections in the order of GetAllVariables, while
 * LoadOfficial does its work on the calling thread. A listing first collects the folders under
 * `root` and then reads a meta record from each.
 */
#include "scenarios/ScenarioLoader.h"

#include "foundation/tasks/AsyncTools.h"
#include "scenarios/ScenarioSaver.h"

#include <QDir>

#include <filesystem>

namespace ostrel {
namespace {

ErrorOr<std::shared_ptr<Scenario>> ReadScenario(const MetaVariables& meta, const QString& root)
{
    auto scenario = std::make_shared<Scenario>(meta, root);
    // A UniqueDir that is a full path replaces the root here, just as it does in the scenario's
    // own `path`.
    const QString folder = QDir(root).filePath(meta.UniqueDir());
    for (ScenarioVariables* section : scenario->GetAllVariables(Scenario::Sections::WithoutMeta))
        if (const Error failure = section->Load(folder); failure.HasError())
            return failure;
    return scenario;
}

} // namespace

ErrorOr<std::shared_ptr<MetaVariables>> ScenarioLoader::ReadMeta(const QString& folder)
{
    auto meta = std::make_shared<MetaVariables>(folder);
    if (const Error failure = meta->Load(folder); failure.HasError())
        return failure;
    return meta;
}

ErrorOr<std::vector<QString>> ScenarioLoader::ListFolders(const QString& root, const std::stop_token& cancellation)
{
    // Unlike Qt's, this iterator tells a folder that cannot be read from an empty one.
    std::error_code failure;
    // With an error code the iterator does not throw but becomes the end iterator, so the loop
    // stops and `failure` is examined after it. A listing that breaks off halfway is therefore an
    // error, not a short list.
    std::filesystem::directory_iterator entry(QFile::encodeName(QDir(root).absolutePath()).toStdString(), failure);

    std::vector<QString> folders;
    for (; entry != end(entry); entry.increment(failure)) {
        if (cancellation.stop_requested())
            return std::vector<QString>();
        // This check has its own error code, so one entry that cannot be examined is skipped
        // without spoiling the whole listing.
        if (std::error_code brokenLink; entry->is_directory(brokenLink))
            folders.push_back(QFile::decodeName(entry->path().c_str()));
    }
    if (failure && failure != std::errc::no_such_file_or_directory)
        return Error(Format("Could not list '{0}': {1}", root, qt_error_string(failure.value())));
    return folders;
}

ScenarioLoader::ScenarioLoader(QString root)
    : root(root.isEmpty() ? ScenarioSaver::GetScenarioSaveRoot() : std::move(root))
{}

void ScenarioLoader::Load(const MetaVariables& metaVariables, const QObject* receiver, OnResult onResult) const
{
    // The task captures copies of the record and the root rather than `this`, because the loader
    // may be gone before it runs.
    AsyncTools::ExecuteThreadedReturnMainThread(
        receiver, [metaVariables, root = root] { return ReadScenario(metaVariables, root); }, std::move(onResult));
}

void ScenarioLoader::Load(const QString& scenarioRoot, const QObject* receiver, OnResult onResult) const
{
    const auto read = [scenarioRoot, root = root] {
        const auto meta = ReadMeta(scenarioRoot);
        return ReadScenario(meta.HasValue() ? *meta.GetValue() : MetaVariables(scenarioRoot), root);
    };
    AsyncTools::ExecuteThreadedReturnMainThread(receiver, read, std::move(onResult));
}

void ScenarioLoader::LoadOfficial(const MetaVariables& metaVariables, const OnResult& onResult) const
{
    auto scenario = std::make_shared<Scenario>(metaVariables, root);
    // Errors are dropped, so the result does not tell the caller which sections failed.
    for (ScenarioVariables* section : scenario->GetAllVariables(Scenario::Sections::WithoutMeta))
        std::ignore = section->LoadOfficial(metaVariables.UniqueDir());
    onResult(std::move(scenario));
}

void ScenarioLoader::GetAllMetaVariables(const QObject* receiver, OnListed onResult,
                                         const std::stop_token& cancellation) const
{
    // The entry type has to be spelled out, as it cannot be deduced from a plain function pointer.
    ReadEachFolder<ErrorOr<std::shared_ptr<MetaVariables>>>(receiver, &ReadMeta, std::move(onResult), cancellation);
}

} // namespace ostrel
