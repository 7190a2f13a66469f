#pragma once

#include "foundation/tasks/AsyncTools.h"
#include "scenarios/Scenario.h"

#include <functional>
#include <stop_token>

namespace ostrel {

/// Reads scenario folders, and never changes them. The work is done on a worker and goes on when its loader is gone;
/// the answer comes on the main thread, if the receiver still lives.
class ScenarioLoader
{
public:
    using OnResult = std::function<void(ErrorOr<std::shared_ptr<Scenario>> scenario)>;
    /// One entry for each folder: its meta record, or why that could not be read.
    using MetaList = std::vector<ErrorOr<std::shared_ptr<MetaVariables>>>;
    using OnListed = std::function<void(ErrorOr<MetaList> list)>;

    /// The root is the folder that holds the scenario folders; empty means the save root.
    explicit ScenarioLoader(QString root);

    /// The scenario gets a copy of the record; "meta.json" is not read again. Of several errors the first is given.
    void Load(const MetaVariables& metaVariables, const QObject* receiver, OnResult onResult) const;
    /// Reads the meta record first, and goes on without one that is missing or broken.
    void Load(const QString& scenarioRoot, const QObject* receiver, OnResult onResult) const;
    /// Reads a scenario from the built-in resources and answers at once, whatever sections are missing.
    void LoadOfficial(const MetaVariables& metaVariables, const OnResult& onResult) const;

    /// In no particular order. A missing root and a cancelled listing give an empty list.
    void GetAllMetaVariables(const QObject* receiver, OnListed onResult,
                             const std::stop_token& cancellation = {}) const;
    /// The same with whatever `read` makes of each folder's path, which it is given on one of several workers that
    /// read side by side.
    template <class Entry>
    void ReadEachFolder(const QObject* receiver, std::function<Entry(const QString& folder)> read,
                        std::function<void(ErrorOr<std::vector<Entry>>)> onResult,
                        const std::stop_token& cancellation) const;

    /// A folder's meta record, which is read wherever this is called.
    static ErrorOr<std::shared_ptr<MetaVariables>> ReadMeta(const QString& folder);

private:
    static ErrorOr<std::vector<QString>> ListFolders(const QString& root, const std::stop_token& cancellation);

    QString root;
};

template <class Entry>
void ScenarioLoader::ReadEachFolder(const QObject* receiver, std::function<Entry(const QString& folder)> read,
                                    std::function<void(ErrorOr<std::vector<Entry>>)> onResult,
                                    const std::stop_token& cancellation) const
{
    const auto readUnlessCancelled = [read = std::move(read), cancellation](const QString& folder) {
        return cancellation.stop_requested() ? Entry(Error("cancelled")) : read(folder);
    };
    const auto answer = [onResult = std::move(onResult), cancellation](ErrorOr<std::vector<Entry>> entries) {
        onResult(cancellation.stop_requested() ? std::vector<Entry>() : std::move(entries));
    };
    AsyncTools::ExecuteEachThreadedReturnMainThread(
        receiver, [root = root, cancellation] { return ListFolders(root, cancellation); }, readUnlessCancelled, answer);
}

} // namespace ostrel
