#pragma once

#include "online/OstrelUGC.h"

namespace ostrel {
class Scenario;
struct MetaVariables;
} // namespace ostrel

namespace ostrel::editor {

/// Publishes scenarios and tells the user how it went, and withdraws them. The controller owns it.
class ScenarioPublisher
{
public:
    /// The ways to an account, for a user who is not signed in.
    struct AccountPages
    {
        std::function<void()> goLogIn;
        std::function<void()> goSignUp;
    };

    explicit ScenarioPublisher(server::OstrelUser& user);

    static QString ServerURL();

    /// Uploads the scenario's folder, as it was last saved, behind a popup. `onPublished` runs only when the upload
    /// has succeeded and the folder's publication record says so.
    void PublishScenario(const std::shared_ptr<Scenario>& scen, const std::function<void()>& onPublished,
                         const std::optional<AccountPages>& accountPages);
    /// Without a callback a failure is logged.
    RoutineHandle Delete(const QString& id, server::OstrelUGC::OnScenarioDeleted onDeleted = {});

    /// A path inside the folder's "images", or else the empty text.
    static QString GetScenarioIconPath(const QString& path);
    /// Work for a worker: it deletes the pictures that no field names, and stops at the first failure.
    static std::function<Error()> DeleteUnusedImages(std::shared_ptr<Scenario> scenario);
    /// A hook for stores that keep a visibility. The service is not told, and nobody is called back.
    static void UpdateScenarioVisibility(const MetaVariables& meta, const std::function<void(Error)>& onUpdate);

    server::OstrelUGC ostrelUGC;
};

} // namespace ostrel::editor
