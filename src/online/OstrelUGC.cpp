/*
 * Publishes, updates and deletes scenarios on the service, as routines that wait for frames and
 * replies without blocking. Publishing goes in a fixed order: session token, record, zipped
 * folder, local publication record, icon. Each step needs the one before it, above all the id that
 * the record step settles and the later uploads carry in their addresses. A failure up to the
 * folder's upload ends the routine with an error, while one after it is only logged. Deleting
 * takes the same kind of token and sends a single request.
 */
#include "online/OstrelUGC.h"

#include "foundation/io/ZipManager.h"
#include "foundation/localisation/Locale.h"
#include "online/Callbacks.h"
#include "online/PublishItem.h"
#include "online/ReplyRecord.h"
#include "platform/http/Http.h"
#include "platform/system/Application.h"

#include <QDir>
#include <QFile>

namespace ostrel::server {
namespace {

using OstrelServer::LoggedBody;
using OstrelServer::Response;
using OstrelServer::WithRequestHeaders;

// Gives the whole query pair, such as `sid=abc`, and not the bare session, so callers paste it
// into an address without a name. A null user gets the same error as one who is not logged in.
ErrorOr<QString> TokenOf(const OstrelUser* user)
{
    if (user && user->IsLoggedIn())
        return "sid=" + user->SessionId();
    return Error(Locale::Text("Could not obtain session authentication token, current user session is not valid."));
}

// The error state is checked after reading as well, because `readAll` has no other way to report a
// failure. An empty file is a success with no bytes.
ErrorOr<QByteArray> ReadBytes(const QString& path)
{
    QFile file(path);
    if (file.open(QFile::ReadOnly))
        if (QByteArray bytes = file.readAll(); file.error() == QFile::NoError)
            return bytes;
    return Error(file.errorString());
}

// With type `data`, token `sid=abc` and id 42 the address ends in
// `/scenarios?type=data&sid=abc&id=42`.
QString FileUrl(const QString& rootURL, const char* type, const QString& authToken, qint64 id)
{
    return Format("{0}/scenarios?type={1}&{2}&id={3}", rootURL, type, authToken, id);
}

/// The service's own text for an update of a scenario that it does not have, as after a reset or a deleted account.
constexpr const char* unknownScenario = "The scenario was not found on the server.";

/// The service's verdict on a record, whether it carried the record out or not.
RoutineOf<ErrorOr<Response>> UploadRecord(HttpRequest request)
{
    const HttpReply reply = co_await Http::Send(request);
    if (reply.IsBrokenOff())
        co_return Error(OstrelServer::NoReplyText(reply));
    if (reply.FailureText())
        co_return Error(Locale::Text("Failed to make request. Error code received: {0}", reply.status));

    Log::Debug("Server response (UploadScenario): {0}", LoggedBody(reply));
    co_return RecordIn<Response>(reply);
}

// Compares the service's exact words, so it has to see the verdict before `Accepted` turns the
// refusal into a redacted, translated error.
bool IsUnknownScenario(const ErrorOr<Response>& verdict)
{
    return verdict.HasValue() && !verdict.GetValue().ok && verdict.GetValue().error == unknownScenario;
}

// Turns a refusal, which is still a value here, into an error. `request` must be the one that the
// verdict answers, since its secrets are the ones taken out of the text.
ErrorOr<Response> Accepted(const ErrorOr<Response>& verdict, const HttpRequest& request)
{
    const Response& response = verdict.GetValue();
    if (verdict.HasError() || response.ok)
        return verdict;
    if (response.HasError())
        return Error(Locale::Text(OstrelServer::Redact(response.error, request)));
    return Error("Failed to upload scenario data, server did not update any scenarios but no error was given.");
}

/// The archive is gone again before the first wait, so uploads that run side by side never meet at its path.
ErrorOr<QByteArray> ZipFolder(const QString& path)
{
    // Named after the folder alone: `/a/Castle` and `/b/Castle` share `tmpZip-Castle.zip`. That
    // holds only as long as nothing in this function waits.
    QFile archive(Application::TemporaryCachePath() + "/tmpZip-" + QDir(path).dirName() + ".zip");
    QDir().mkpath(Application::TemporaryCachePath());
    // Clears away an archive that an earlier run failed to delete.
    archive.remove();
    if (!ZipManager::CreateZipArchive(path, archive.fileName(), ZipManager::Entries::AtTop))
        return Error("Failed to compress scenario into a zip file for upload to the Ostrel server.");

    const ErrorOr<QByteArray> bytes = ReadBytes(archive.fileName());
    // The bytes are in memory by now and `ReadBytes` has closed its own handle, so a failed
    // removal costs only a stray file and does not stop the upload.
    if (!archive.remove())
        Log::Error("Failed to delete temporary zip file at {0}, exception: {1}", archive.fileName(),
                   archive.errorString());
    if (bytes.HasError())
        return Error(Format("Failed to read scenario zip file, exception: {0}", bytes.GetLocalisedError()));

    Log::Debug("Uploading scenario zip data at {0}", archive.fileName());
    return bytes;
}

// The parameters are values, as in the other routines here that wait: a reference could dangle by
// the time the routine resumes.
RoutineOf<Error> UploadData(QString url, QString path)
{
    const ErrorOr<QByteArray> archive = ZipFolder(path);
    if (archive.HasError())
        co_return archive.Demote();

    const HttpRequest request = WithRequestHeaders(HttpRequest::PostFile(url, "data", archive.GetValue()));
    const HttpReply reply = co_await Http::Send(request);
    // A reply that was broken off or could not be read also arrives here as a response with an
    // error text, so one test covers every failure.
    const Response response = OstrelServer::ReadResponse(reply);
    co_return response.HasError() ? Error(Locale::Text(response.error)) : Error::none;
}

/// A failure is only logged here: the caller goes on to write the whole record, and reports that.
void UpdateServiceId(const QString& path, qint64 id)
{
    std::optional<PublishItem> item = PublishItem::LoadLocalItem(path);
    if (!item)
        return;
    // Only the id changes. The rest of the item is saved as it was loaded.
    item->ostrelPublishId = QString::number(id);
    if (const Error saved = PublishItem::SaveLocalItem(path, *item); saved.HasError())
        Log::Error("Failed to update the publication record in {0}: {1}", path, saved.GetLocalisedError());
}

// A missing file gives empty bytes without a warning of its own. `UploadIcon` takes empty bytes,
// also those of an empty file, to mean that there is nothing to send.
QByteArray ReadIcon(const QString& iconPath)
{
    if (!QFileInfo(iconPath).isFile())
        return {};
    const ErrorOr<QByteArray> icon = ReadBytes(iconPath);
    if (icon.HasError())
        Log::Warning("Failed to load scenario icon at {0} due to exception: {1}", iconPath, icon.GetLocalisedError());
    return icon.GetValue();
}

Routine UploadIcon(QString url, QString iconPath)
{
    const QByteArray icon = ReadIcon(iconPath);
    if (icon.isEmpty())
        co_return Log::Warning("Failed to get scenario icon for upload to Ostrel server.");

    Log::Debug("Uploading scenario icon at {0}", iconPath);
    const HttpRequest request = WithRequestHeaders(HttpRequest::PostFile(url, "data", icon));
    const HttpReply reply = co_await Http::Send(request);

    Log::Debug("Server response (UploadScenarioIcon): {0}", LoggedBody(reply));
    Response response;
    if (const std::optional<Failure> failure = Json::Overwrite(reply.body, response))
        Log::Warning("Failed to convert server response due to exception: {0}", *failure);
    else if (response.HasError())
        Log::Warning("Failed to upload scenario icon to server: {0}", OstrelServer::Redact(response.error, request));
}

// Answers with success however the icon fared, since the scenario's data is already on the
// service. `meta` and the callback are held by value until the work ends.
Routine AnswerAfter(Routine work, ScenarioServerMeta meta, OstrelUGC::OnScenarioUpdated onResult)
{
    co_await work;
    Tell(onResult, meta);
}

} // namespace

// The session is read once, at construction, and an invalid one becomes an error in place of the
// token.
OstrelUGC::GetOstrelSessionTokenParameter::GetOstrelSessionTokenParameter(const OstrelUser* user)
    : GetSessionTokenParameter(TokenOf(user))
{}

std::unique_ptr<OstrelUGC::GetSessionTokenParameter> OstrelUGC::GetSessionTokenForRequest() const
{
    return std::make_unique<GetOstrelSessionTokenParameter>(user);
}

RoutineOf<ErrorOr<QString>> OstrelUGC::AwaitSessionToken() const
{
    const std::unique_ptr<GetSessionTokenParameter> parameter = GetSessionTokenForRequest();
    // Waits at least one frame, even when the token is there from the start.
    do
        co_await NextFrame();
    while (parameter->KeepWaiting());
    co_return parameter->token;
}

RoutineHandle OstrelUGC::PublishOrUpdateScenario(const QString& path, const QString& iconPath,
                                                 const ScenarioServerMeta& meta, OnScenarioUpdated onResult,
                                                 bool onlyMeta)
{
    return StartRoutine(*this, UploadScenario(path, iconPath, meta, std::move(onResult), onlyMeta));
}

// Reads `rootURL` again after its waits, so the client must still exist whenever the routine
// resumes. Each way out answers through `onResult` once.
Routine OstrelUGC::UploadScenario(QString path, QString iconPath, ScenarioServerMeta meta, OnScenarioUpdated onResult,
                                  bool onlyMeta) const
{
    const ErrorOr<QString> token = co_await AwaitSessionToken();
    if (token.HasError())
        co_return PropagateError(Locale::Text("Failed to upload scenario data: {0}", token.GetLocalisedError()),
                                 onResult);
    // Refers into `token`, which lives in the routine's frame and so outlasts the waits below.
    const QString& authToken = token.GetValue();

    ScenarioPostRequestMapper mapper(rootURL + "/scenarios?" + authToken, path);
    const ScenarioRequestMeta details(meta);
    HttpRequest request = mapper.CreateRequestMetadata(details);
    ErrorOr<Response> verdict = co_await UploadRecord(request);
    // Zero means that the request named no existing scenario, so there is none for the service to
    // have lost.
    qint64 chosenId = mapper.Id();
    if (chosenId != 0 && IsUnknownScenario(verdict)) {
        Log::Info("The service no longer has scenario {0}, so it is published as a new one", chosenId);
        request = mapper.CreateScenarioRequest(details);
        verdict = co_await UploadRecord(request);
        // The old id is dead. Left in place, it would be taken up again below if the reply named
        // no new one.
        chosenId = 0;
    }
    const ErrorOr<Response> record = Accepted(verdict, request);
    if (record.HasError())
        co_return PropagateError(record.GetLocalisedError(), onResult);
    // Stops before the folder and the icon are sent, and leaves `UpdateServiceId` uncalled.
    if (onlyMeta)
        co_return Tell(onResult, meta);

    // A created id wins over the chosen one: a reply with 91 gives 91, while an update of 57 that
    // creates nothing stays at 57.
    if (const std::vector<qint64>& created = record.GetValue().createdIds; !created.empty() && created.front() != 0)
        meta.uniqId = created.front();
    else if (chosenId != 0)
        meta.uniqId = chosenId;
    // Data sent without an id would land nowhere, or on a stranger's scenario.
    if (meta.uniqId == 0)
        co_return PropagateError(Locale::Text("The service created no scenario, so nothing was uploaded."), onResult);

    const Error data = co_await UploadData(FileUrl(rootURL, "data", authToken, meta.uniqId), path);
    if (data.HasError())
        co_return PropagateError(data.GetLocalisedError(), onResult);
    // Comes before the icon, whose outcome does not decide whether the scenario counts as
    // published.
    UpdateServiceId(path, meta.uniqId);

    // Without an icon the answer is given here. Otherwise `AnswerAfter` gives it, so it must not
    // be given here as well.
    if (iconPath.isEmpty())
        co_return Tell(onResult, meta);
    co_await UploadScenarioIcon(iconPath, meta, authToken, onResult);
}

// Not a coroutine itself: it copies what it needs into the two routines before it returns, so its
// references need to live no longer than the call.
Routine OstrelUGC::UploadScenarioIcon(const QString& iconPath, const ScenarioServerMeta& meta, const QString& authToken,
                                      OnScenarioUpdated onResult) const
{
    return AnswerAfter(UploadIcon(FileUrl(rootURL, "icon", authToken, meta.uniqId), iconPath), meta,
                       std::move(onResult));
}

RoutineHandle OstrelUGC::DeleteScenario(const QString& publishId, OnScenarioDeleted onResult, IdKind kind)
{
    return StartRoutine(*this, DeleteScenarioAsync(publishId, std::move(onResult), kind));
}

// Fits the two-part callback to the reporters that pass only an error. The id is captured by
// value, because the report may come long after the call.
std::function<void(Error)> OstrelUGC::HandleOnDelete(const QString& publishId, OnScenarioDeleted onDeleted)
{
    return [publishId, onDeleted = std::move(onDeleted)](const Error& error) { Tell(onDeleted, publishId, error); };
}

Routine OstrelUGC::DeleteScenarioAsync(QString publishId, OnScenarioDeleted onResult, IdKind kind) const
{
    const std::function<void(Error)> report = HandleOnDelete(publishId, onResult);
    // Checked before the token is asked for, so a user without a session is told without the wait
    // of a frame.
    if (!UserSessionValid())
        co_return PropagateError("Not logged into Ostrel Kyvex", report);

    const ErrorOr<QString> token = co_await AwaitSessionToken();
    if (token.HasError())
        co_return PropagateError(Locale::Text("Failed to delete scenario: {0}", token.GetLocalisedError()), report);

    // The id comes from a file that may be a stranger's, so it must not add keys to the query.
    const QString url = Format("{0}/scenarios?{1}&{2}={3}&sid={4}", rootURL, token.GetValue(),
                               kind == IdKind::Service ? "id" : "steamId", EscapeUrl(publishId), SessionId());
    Log::Debug("Sending request to DELETE scenario on server with Ostrel item id {0}", publishId);
    const HttpRequest request = WithRequestHeaders(HttpRequest::Delete(url));
    const HttpReply reply = co_await Http::Send(request);
    OstrelUser::HandleResult(OstrelServer::ReadResponse(reply), report);
}

} // namespace ostrel::server
