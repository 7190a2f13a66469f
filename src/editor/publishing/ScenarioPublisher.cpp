/*
 * Publishes a scenario in steps chained by callbacks: check the session, delete image files that
 * no attribute uses, upload the folder, and record the service's answer in it. The clean-up runs
 * on a worker thread, and its result comes back to the main thread, where the upload is started.
 * Failures end in a dialog, and a failed clean-up offers to begin again. The caller hears through
 * onPublished only once the record is saved.
 */
#include "editor/publishing/ScenarioPublisher.h"

#include "editor/dialogs/Dialogs.h"
#include "foundation/tasks/AsyncTools.h"
#include "online/PublishItem.h"
#include "online/ServerMeta.h"
#include "online/ServiceAddresses.h"
#include "platform/resources/Resources.h"
#include "scenarios/Scenario.h"
#include "scenarios/attributes/AttributeBundleGenerator.h"
#include "scenarios/attributes/InputAttributes.h"
#include "scenarios/localisation/Tags.h"

#include <QDir>

namespace ostrel::editor {
namespace {

using server::ScenarioServerMeta;

void AskForAccount(const std::optional<ScenarioPublisher::AccountPages>& pages)
{
    Dialogs::Dialog dialog{
        .title = Locale::Text<Tags::PopupTitle>("Register for Ostrel Kyvex"),
        .description = Locale::Text<Tags::PopupDescription>(
            "To publish your scenario you must be logged into the Ostrel Kyvex. The Ostrel Kyvex stores your account data and allows you to recover published scenarios on another device."),
        .image = Resources::LoadSprite("icons/ostrel_kyvex"),
        .hasCloseButton = true};
    // The two account buttons need somewhere to lead. Without pages the dialog can only be closed,
    // so its text says where else to log in.
    if (pages) {
        dialog.negative = {Locale::Text<Tags::Button>("Log In"), pages->goLogIn};
        dialog.positive = {Locale::Text<Tags::Button>("Sign Up"), pages->goSignUp};
    } else {
        Log::Error("Failed to receive scenario creator as an argument to publish scenario, returning");
        // Joined, so that no line ends inside it.
        const QString mobileOption = "-\u2060-\u2060layout\u00a0mobile";
        dialog.neutral = {Locale::Text<Tags::Button>("Close")};
        dialog.description +=
            "\n\n" +
            Locale::Text<Tags::PopupDescription>(
                "Log in under Settings in the mobile layout ({0}). You then stay logged in here too.", mobileOption);
    }
    Dialogs::Show(dialog);
}

void OfferRetry(const Error& cleanUp, std::function<void()> retry)
{
    Dialogs::Show({.description = Locale::Text<Tags::PopupDescription>("Failed to delete unused images with error {0}",
                                                                       cleanUp.GetLocalisedError()),
                   .positive = {Locale::Text<Tags::Button>("Try Again"), std::move(retry)},
                   .neutral = {Locale::Text<Tags::Button>("Close")}});
}

/// `earlierId` is the service's id that the folder's record held before the upload, or 0.
void ConcludeUpload(const QString& folder, qint64 earlierId, const ErrorOr<ScenarioServerMeta>& upload,
                    const std::function<void()>& onPublished)
{
    if (upload.HasError())
        return Dialogs::Fail(Locale::Text<Tags::PopupTitle>("Failed to upload scenario to server"),
                             Locale::Text<Tags::PopupDescription>(upload.GetLocalisedError()));

    const ScenarioServerMeta& meta = upload.GetValue();
    Log::Info("Finished server upload of scenario with title {0} (author: {1})", meta.title, meta.author);
    const PublishItem record({}, QString::number(meta.uniqId), true,
                             static_cast<PublishItem::Visibility>(meta.visibility), Ticks::UtcNow());
    // The scenario is already online if this fails, so the message says that the upload itself
    // went through. The caller isn't told of a publication in that case.
    if (const Error saved = PublishItem::SaveLocalItem(folder, record); saved.HasError())
        return Dialogs::Fail(Locale::Text<Tags::PopupTitle>("Error"),
                             Locale::Text<Tags::PopupDescription>(
                                 "The scenario was uploaded, but this could not be recorded on this device: {0}",
                                 saved.GetLocalisedError()));

    QString description = Locale::Text<Tags::PopupDescription>("Scenario published!");
    // A record that held 41 before an answer of 57 adds this sentence. An earlier id of 0, for a
    // first publication, or an answer of 41 again does not.
    if (earlierId != 0 && earlierId != meta.uniqId)
        description += "\n\n" + Locale::Text<Tags::PopupDescription>(
                                    "The service no longer had its earlier publication, so it was published anew.");
    // What the page shows next waits for this news to be read.
    Dialogs::Show({.description = description, .positive = {Locale::Text<Tags::Button>("OK")}});
    onPublished();
}

Error DeleteImagesExcept(const QDir& images, const QStringList& used)
{
    // An unreadable folder would list as empty and look as if there were nothing to delete, so it
    // is reported. A folder that doesn't exist passes, as it holds no images.
    if (images.exists() && !images.isReadable())
        return Error(Locale::Text("Loading uploaded images failed with error: {0}", qt_error_string(EACCES)));

    for (const QString& pattern : ImageUploadAttribute::SupportedExtensions) {
        // Only names that match a supported pattern are considered, and case counts: a pattern of
        // *.png would leave A.PNG alone. Hidden files are included.
        for (const QString& name : images.entryList({pattern}, QDir::Files | QDir::Hidden | QDir::CaseSensitive)) {
            // The order of the tests matters: remove is reached only for a name that isn't in use.
            // The first failure ends the work, and files deleted before it stay deleted.
            if (QFile file(images.filePath(name)); !used.contains(name) && !file.remove())
                return Error(Locale::Text("Failed to delete image with exception: {0}", file.errorString()));
        }
    }
    return Error::none;
}

} // namespace

ScenarioPublisher::ScenarioPublisher(server::OstrelUser& user) : ostrelUGC(ServerURL(), &user) {}

QString ScenarioPublisher::ServerURL()
{
    return server::ServiceAddresses::Scenarios();
}

void ScenarioPublisher::PublishScenario(const std::shared_ptr<Scenario>& scen, const std::function<void()>& onPublished,
                                        const std::optional<AccountPages>& accountPages)
{
    // This comes before the clean-up, so no image is deleted for a user who can't publish yet.
    if (!ostrelUGC.UserSessionValid())
        return AskForAccount(accountPages);

    const auto progress = Dialogs::Progress::Described(Locale::Text<Tags::PopupDescription>("Publishing scenario..."));
    // Read before the upload, because ConcludeUpload overwrites the folder's record and still
    // needs the old id to compare.
    const qint64 earlierId = server::ScenarioServerMetaOstrel::GetID(scen->path);
    // Captured by value, since the callback runs after this method has returned. Its copy of the
    // shared pointer keeps the scenario alive until then.
    const auto conclude = [=](const ErrorOr<ScenarioServerMeta>& upload) {
        progress.Close();
        ConcludeUpload(scen->path, earlierId, upload, onPublished);
    };
    const auto upload = [=, this](const Error& cleanUp) {
        if (cleanUp.HasError()) {
            progress.Close();
            // The retry takes the whole way again: the session is checked anew, and the clean-up
            // goes on with the files that are left.
            return OfferRetry(cleanUp, [=, this] { PublishScenario(scen, onPublished, accountPages); });
        }
        // Built only after the clean-up has succeeded, from the scenario as it is at that moment.
        const ScenarioServerMeta meta = server::CreateNewServerMeta(*scen, *ostrelUGC.User());
        progress.Cancels(
            ostrelUGC.PublishOrUpdateScenario(scen->path, GetScenarioIconPath(scen->path), meta, conclude));
    };
    // DeleteUnusedImages deletes nothing by itself; it returns the job that the worker thread
    // runs. The error that the job returns is then handed to the upload step on the main thread.
    AsyncTools::ExecuteThreadedReturnMainThread(&ostrelUGC, DeleteUnusedImages(scen), upload);
}

RoutineHandle ScenarioPublisher::Delete(const QString& id, server::OstrelUGC::OnScenarioDeleted onDeleted)
{
    // A caller with a callback gets success and failure alike. Without one, a failure would go
    // unnoticed, so it is logged.
    const auto report = [onDeleted = std::move(onDeleted)](const QString& publishId, const Error& result) {
        if (onDeleted)
            onDeleted(publishId, result);
        else if (result.HasError())
            Log::Warning(result.GetLocalisedError());
    };
    return ostrelUGC.DeleteScenario(id, report, server::OstrelUGC::IdKind::Service);
}

// An empty result means that there is no icon: the folder has no meta file, the file can't be
// read, or no image path is found for its preview. Only the failed read is logged, since the first
// check keeps a folder without the file from reaching Load.
QString ScenarioPublisher::GetScenarioIconPath(const QString& path)
{
    const QDir folder(path);
    if (!folder.exists(MetaVariables::filename))
        return {};

    MetaVariables meta(path);
    if (const Error read = meta.Load(path); read.HasError()) {
        Log::Warning("Failed to get scenario icon path from meta variables: {0}", read.GetLocalisedError());
        return {};
    }
    return Scenario::ImagePathIn(folder.filePath(Scenario::ImagesFolderName), meta.preview).value_or(QString());
}

std::function<Error()> ScenarioPublisher::DeleteUnusedImages(std::shared_ptr<Scenario> scenario)
{
    // The job shares ownership of the scenario, which therefore lives until the job is done. The
    // names in use are collected when the job runs, not when it is made, so this reads the
    // scenario on the worker thread.
    return [scenario = std::move(scenario)] {
        return DeleteImagesExcept(scenario->GetImagesDirectory(),
                                  AttributeBundleGenerator::GetAllStringValuesFor<ImageUploadAttribute>(*scenario));
    };
}

void ScenarioPublisher::UpdateScenarioVisibility(const MetaVariables& meta, const std::function<void(Error)>&)
{
    PublishItem::LoadLocalItem(meta.UniqueDir());
}

} // namespace ostrel::editor
