#pragma once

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
    void GetAllMetaVariables(const QObject* receiver, OnListed onResult, std::stop_token cancellation = {}) const;

private:
    QString root;
};

} // namespace ostrel
