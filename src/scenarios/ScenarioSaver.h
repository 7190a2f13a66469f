#pragma once

#include "scenarios/Scenario.h"

#include <QImage>

#include <functional>

namespace ostrel {

/// Writes a scenario into a folder. A save goes on when its saver is gone.
class ScenarioSaver
{
public:
    using OnCompleted = std::function<void(std::vector<Error> errors)>;

    explicit ScenarioSaver(std::shared_ptr<Scenario> scenario) : scenario(std::move(scenario)) {}

    /// The folder that holds the folders of the user's scenarios.
    static QString GetScenarioSaveRoot();

    /// Nothing in a scenario keeps it from being saved.
    Error HasErrors() const { return Error::none; }

    /// Writes on a worker and calls back on the main thread, if the receiver still lives, with one error for each
    /// section that failed. Nothing in the folder is replaced until all files are safely on the disk, and a failed
    /// save leaves the scenario as it was.
    void Save(const QString& path, const QObject* receiver, OnCompleted onCompleted) const;

    /// Unless the scenario's icon is a file in the images folder of `root`, copies the built-in picture that it names.
    static Error EnsureIconExists(Scenario& scenario, const QString& root);
    /// Makes the picture the scenario's "preview.png".
    static Error CopyBuiltInTexture(Scenario& scenario, const QImage& image);

private:
    std::shared_ptr<Scenario> scenario;
};

} // namespace ostrel
