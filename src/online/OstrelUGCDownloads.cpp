/*
 * Fetches a published scenario in two requests, one for a link and one for the zip archive, and
 * installs it as a folder. `Download` runs the steps in order and stops at the first failure,
 * which it passes to `PropagateError`; success is told once the folder is in place. The archive is
 * unpacked in a staging folder and then swapped with the target, so the target does not fill up
 * file by file. The functions that name, count and delete installed scenarios keep no list of
 * their own but look at the disk.
 */
#include "online/OstrelUGC.h"

#include "foundation/io/FileStreamStrategy.h"
#include "foundation/io/ZipManager.h"
#include "foundation/tasks/AsyncTools.h"
#include "online/Callbacks.h"
#include "online/ReplyRecord.h"
#include "platform/http/Http.h"
#include "platform/system/Application.h"
#include "platform/system/Ticks.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>

namespace ostrel::server {
namespace {

namespace fs = std::filesystem;
using OstrelServer::Redact;
using OstrelServer::WithRequestHeaders;

// 128 << 20 is 134,217,728 bytes. `FetchArchive` sets it as the limit of a reply, which is held in
// memory as a whole.
constexpr qsizetype maxArchiveBytes = 128 << 20;

// Qt's operations on folders do not tell why they failed, so these stand on the standard library's.
fs::path PathOf(const QString& path)
{
    // Encodes the name as Qt does for its own file calls, so that both libraries mean the same
    // file.
    return QFile::encodeName(path).toStdString();
}

// The operation must use the overload that takes the code: it reports through it, where the other
// overload would throw.
Error ResultOf(const std::invocable<std::error_code&> auto& operation)
{
    std::error_code code;
    operation(code);
    return code ? Error(QString::fromStdString(code.message())) : Error::none;
}

Error CreateFolder(const QString& path)
{
    // Makes missing parents too, and a folder that is there already is no error.
    return ResultOf([&](std::error_code& code) { fs::create_directories(PathOf(path), code); });
}

Error RemoveFolder(const QString& path)
{
    // A path that does not exist counts as removed without error. `Replace` relies on that when
    // there was no old folder.
    return ResultOf([&](std::error_code& code) { fs::remove_all(PathOf(path), code); });
}

Error Move(const QString& from, const QString& to)
{
    // A folder cannot be renamed onto one that has content, which is why `Replace` first moves the
    // old one aside.
    return ResultOf([&](std::error_code& code) { fs::rename(PathOf(from), PathOf(to), code); });
}

/// In one step, so that neither is ever missing. False if one is not there, or the file system cannot do it.
bool Exchange(const QString& first, const QString& second)
{
    return ::renameat2(AT_FDCWD, QFile::encodeName(first), AT_FDCWD, QFile::encodeName(second), RENAME_EXCHANGE) == 0;
}

Error StepFailure(const char* format, const QString& path, const Error& cause)
{
    return Error(Format(format, path, cause.GetLocalisedError()));
}

/// The old folder goes only when the new one is in place: a failure must not cost the user their copy. It may be left
/// at `fresh`.
Error Replace(const QString& target, const QString& fresh)
{
    constexpr const char* moveFailure = "Failed to move file from {0}, exception: {1}";
    constexpr const char* deleteFailure = "Failed to delete existing scenario path {0}, exception: {1}";
    // Checked before the target is touched, so an archive without the folder leaves the installed
    // copy as it was.
    if (!QFileInfo(fresh).isDir())
        return StepFailure(moveFailure, fresh, Error("The archive holds no folder of this name."));
    // After the exchange the old copy lies at `fresh`, within the staging folder, and goes with
    // it. On a first install there is no target, so the exchange fails and the steps below do the
    // work.
    if (Exchange(fresh, target))
        return Error::none;

    const bool hasOld = QFileInfo::exists(target);
    // A sibling of the target, so a plain rename reaches it: "scenario_42" becomes
    // "scenario_42_replaced_" and the tick count, which keeps it apart from an earlier leftover.
    const QString old = Format("{0}_replaced_{1}", target, Ticks::UtcNow());
    if (const Error aside = hasOld ? Move(target, old) : Error::none; aside.HasError())
        return StepFailure(deleteFailure, target, aside);

    // The target is missing from the move above until this one succeeds, so a failure here moves
    // the old copy back. The caller gets the first failure even if that works.
    if (const Error moved = Move(fresh, target); moved.HasError()) {
        if (hasOld && Move(old, target).HasError())
            Log::Error("The earlier copy of {0} is now at {1}", target, old);
        return StepFailure(moveFailure, fresh, moved);
    }
    // The new scenario is in place by now, so a leftover is logged and does not fail the install.
    if (const Error removed = RemoveFolder(old); removed.HasError())
        Log::Error(deleteFailure, old, removed.GetLocalisedError());
    return Error::none;
}

Error Unpack(const QByteArray& bytes, FileStrategy& archive, const QString& unpacked, const QString& target)
{
    if (const Error written = archive.Write(bytes); written.HasError())
        return StepFailure("Failed to write to temp scenario path {0}, exception: {1}", archive.Directory(), written);
    if (const Error extracted = ZipManager::DecompressZipArchive(archive.FullPath(), unpacked); extracted.HasError())
        return StepFailure("Failed to decompress temporary scenario zip file at {0}, exception: {1}",
                           archive.FullPath(), extracted);
    // The archive must hold a folder `scenario` at its top. Whatever else it unpacked stays behind
    // in staging.
    return Replace(target, unpacked + "/scenario");
}

/// Stages in a fresh folder of the data folder, beside the scenarios and not among them: no listed folder can be
/// mistaken for it, downloads that run side by side each have their own, and a rename still moves the result in.
Error Install(quint64 id, const QByteArray& bytes, const QString& target)
{
    const QString scenarios = OstrelUGC::GetScenarioRoot();
    // Also creates the data folder above, which must exist before the staging folder can be made
    // in it.
    if (const Error created = CreateFolder(scenarios); created.HasError())
        return StepFailure("Failed to create scenario path {0}, exception: {1}", scenarios, created);
    // The destructor removes the folder with all its content on every return, be it the zip, a
    // half-unpacked archive or the old copy swapped into it.
    const QTemporaryDir staging(QDir(Application::PersistentDataPath()).filePath("import-XXXXXX"));
    if (!staging.isValid())
        return StepFailure("Failed to create temporary path {0}, exception: {1}", staging.path(),
                           Error(staging.errorString()));

    FileStreamStrategy archive(Format("{0}.zip", id), staging.path());
    return Unpack(bytes, archive, staging.filePath("unpacked"), target);
}

/// Unpacking a large archive takes a while, so it runs on a worker and the window goes on drawing.
RoutineOf<Error> InstallOnWorker(quint64 id, QByteArray bytes, QString target)
{
    // The worker's function holds its own copies, so it does not depend on this routine's frame.
    // Copying the byte array shares its data.
    co_return co_await Reply<Error>([&](auto done) {
        AsyncTools::ExecuteThreadedReturnMainThread([=] { return Install(id, bytes, target); }, done);
    });
}

// The number at the end of a message tells the step that failed: 1 for a reply without a usable
// record, 3 for an error named by the service, and 2, in `FetchArchive`, for the archive itself.
RoutineOf<ErrorOr<ScenarioDownloadRequestMeta>> RequestDownloadLink(HttpRequest request)
{
    const HttpReply reply = co_await Http::Send(request);
    const auto link = RecordIn<ScenarioDownloadRequestMeta>(reply);
    if (link.HasError())
        co_return Error(Locale::Text("{0} (1)", link.GetLocalisedError()));
    if (!link.GetValue().error.isEmpty())
        co_return Error(Locale::Text("{0} (3)", Redact(link.GetValue().error, request)));
    if (link.GetValue().downloadUrl.isEmpty())
        co_return Error(Locale::Text("The server returned an empty download URL. Sorry."));
    co_return link;
}

RoutineOf<ErrorOr<QByteArray>> FetchArchive(QString url)
{
    HttpRequest request = WithRequestHeaders(HttpRequest::Get(url));
    request.maxReplyBytes = maxArchiveBytes;
    const HttpReply reply = co_await Http::Send(request);
    if (const std::optional<QString> failure = reply.FailureText())
        co_return Error(Locale::Text("{0} (2)", Redact(*failure, request)));
    co_return reply.body;
}

// Takes its arguments by value, since they must outlive each wait, and nothing of the client,
// which may be gone by then.
Routine Download(quint64 id, HttpRequest linkRequest, QString target, OstrelUGC::OnScenarioDownloaded onComplete)
{
    const auto link = co_await RequestDownloadLink(linkRequest);
    if (link.HasError())
        co_return OstrelUGC::PropagateError(link.GetLocalisedError(), onComplete);

    const ErrorOr<QByteArray> archive = co_await FetchArchive(link.GetValue().downloadUrl);
    if (archive.HasError())
        co_return OstrelUGC::PropagateError(archive.GetLocalisedError(), onComplete);

    if (const Error installed = co_await InstallOnWorker(id, archive.GetValue(), target); installed.HasError())
        co_return OstrelUGC::PropagateError(installed.GetLocalisedError(), onComplete);
    Tell(onComplete, link);
}

} // namespace

Routine OstrelUGC::DownloadScenario(quint64 uniqueID, OnScenarioDownloaded onComplete, const QString& outPath) const
{
    // Built during the call and not when the routine starts, so it carries the session of this
    // moment; without a user the `sid` is empty.
    auto request =
        HttpRequest::PostForm(Format("{0}/scenarios_download?id={1}", rootURL, uniqueID), {{"sid", SessionId()}});
    request.headers["Accept"] = "application/json";
    // A path of blanks counts as none. Otherwise "/maps/a/../b/" becomes "/maps/b", with no slash
    // at the end to spoil the name `Replace` derives from it.
    const QString target = outPath.trimmed().isEmpty() ? GetScenarioRoot(uniqueID) : QDir::cleanPath(outPath);
    return Download(uniqueID, WithRequestHeaders(request), target, std::move(onComplete));
}

QString OstrelUGC::GetScenarioRoot()
{
    // With "/data" as the data folder this gives "/data/custom_scenarios", and scenario 42 lies in
    // "/data/custom_scenarios/scenario_42".
    return QDir::cleanPath(Application::PersistentDataPath() + scenariosPath);
}

QString OstrelUGC::GetScenarioRoot(quint64 id)
{
    return Format("{0}/scenario_{1}", GetScenarioRoot(), id);
}

bool OstrelUGC::CreateScenarioRoot()
{
    return !CreateFolder(GetScenarioRoot()).HasError();
}

bool OstrelUGC::DeleteDownloadedScenario(quint64 id)
{
    // Needed because removing a folder that is not there would count as success.
    if (!IsInstalled(GetScenarioRoot(id)))
        return false;
    const Error removed = RemoveFolder(GetScenarioRoot(id));
    if (removed.HasError())
        Log::Error("Failed to delete scenario with ID {0}", id);
    return !removed.HasError();
}

bool OstrelUGC::IsInstalled(const QString& path)
{
    return QFileInfo(path).isDir();
}

qsizetype OstrelUGC::GetNumDownloadedScenarios()
{
    return GetDownloadScenarioFolders().size();
}

QStringList OstrelUGC::GetDownloadScenarioFolders()
{
    // Takes in every folder, hidden ones too, whatever its name; plain files are left out. The
    // list is empty if the root does not exist.
    QStringList folders;
    for (const QFileInfo& folder :
         QDir(GetScenarioRoot()).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        folders << folder.filePath();
    return folders;
}

} // namespace ostrel::server
