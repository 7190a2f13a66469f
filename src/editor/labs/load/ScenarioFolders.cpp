/*
 * Copies, duplicates and deletes whole scenario folders and turns failures into errors that name
 * the path concerned. Duplicate is built from the other functions: it picks a new path, copies the
 * folder there, clears the publish record and deletes the target again if a step fails.
 */
#include "editor/labs/load/ScenarioFolders.h"

#include "foundation/io/AtomicWrite.h"
#include "foundation/logging/Log.h"
#include "online/PublishItem.h"
#include "scenarios/ScenarioSaver.h"

#include <QDir>

#include <filesystem>

namespace ostrel::editor::ScenarioFolders {
namespace {

// Qt's operations on folders do not tell why they failed, so these stand on the standard library's.
namespace fs = std::filesystem;

fs::path NativePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

Error FailureAt(const QString& path, const std::error_code& code)
{
    return Error(Format("'{0}': {1}", path, qt_error_string(code.value())));
}

} // namespace

QString NewPath()
{
    return QDir(ScenarioSaver::GetScenarioSaveRoot()).filePath(Format("scenario_{0}", Ticks::LocalNow()));
}

ErrorOr<QString> DirectoryCopy(const QString& source, const QString& target)
{
    std::error_code code;
    // A target folder that already exists is no error here, and the copy goes on into it.
    if (fs::create_directories(NativePath(target), code); code)
        return FailureAt(target, code);

    // The increment reports through the code where ++ would throw. After an error the iterator
    // equals the end, so the loop stops and the check behind it finds the code.
    for (fs::directory_iterator entry(NativePath(source), code); entry != end(entry); entry.increment(code)) {
        const QFileInfo from(QFile::decodeName(entry->path().c_str()));
        const QString to = QDir(target).filePath(from.fileName());
        // A link to a folder is copied as a link and not entered, so one that points to a parent
        // cannot make the recursion endless.
        if (from.isDir() && !from.isSymLink()) {
            if (const auto copied = DirectoryCopy(from.filePath(), to); copied.HasError())
                return copied;
        } else if (!StagedFiles::IsTemporary(from.fileName())) {
            if (fs::copy(entry->path(), NativePath(to), fs::copy_options::copy_symlinks, code); code)
                return FailureAt(from.filePath(), code);
        }
    }
    if (code)
        return FailureAt(source, code);
    return target;
}

ErrorOr<std::shared_ptr<MetaVariables>> Duplicate(const MetaVariables& meta)
{
    const QString target = NewPath();
    Error failure = DirectoryCopy(meta.UniqueDir(), target).Demote();
    // The copy brought the original's publish record along. Left in place, it would tie two
    // folders to one publication.
    if (!failure.HasError())
        failure = PublishItem::SaveLocalItem(target, PublishItem());
    if (!failure.HasError())
        return std::make_shared<MetaVariables>(meta, target);

    // The first failure is the one returned; trouble with the clean-up is only logged.
    if (const Error removed = Delete(target); removed.HasError())
        Log::Error("Deletion failed with error: {0}", removed.GetLocalisedError());
    return failure;
}

Error Delete(const QString& folder)
{
    std::error_code code;
    // A missing folder is not an error, so Duplicate can call this even when the target was never
    // created.
    fs::remove_all(NativePath(folder), code);
    return code ? FailureAt(folder, code) : Error::none;
}

} // namespace ostrel::editor::ScenarioFolders
