/*
 * Replaces files by writing the new bytes to a temporary file in the target's folder and renaming
 * that over the target. Stage does the writing and queues a change; Commit works the queue off
 * from the front, so whatever is still queued is what the destructor discards. Temporary names
 * carry the writer's process number, by which a later Stage recognises and deletes the leftovers
 * of dead processes.
 */
#include "foundation/io/AtomicWrite.h"

#include "platform/text/Format.h"

#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QUuid>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace ostrel {
namespace {

Error CannotWrite(const QString& path, int systemCode)
{
    return Error(Format("Could not write '{0}': {1}", path, qt_error_string(systemCode)));
}

/// These two give the system's error number, or 0.
int WriteThrough(int file, QByteArrayView bytes)
{
    // A write may take fewer bytes than it was offered, so the loop goes on with the rest. An
    // interruption by a signal repeats the call.
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(file, bytes.data(), size_t(bytes.size()));
        if (written >= 0)
            bytes = bytes.sliced(written);
        else if (errno != EINTR)
            return errno;
    }
    // Without this the rename could reach the disk before the contents do.
    return ::fsync(file) == 0 ? 0 : errno;
}

int WriteNewFile(const QString& path, QByteArrayView bytes, FileAccess access)
{
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    // The mode counts from the file's creation, so an owner-only file is not open to other users
    // even before the commit.
    const int file = ::open(QFile::encodeName(path), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (file < 0)
        return errno;
    const int failure = WriteThrough(file, bytes);
    ::close(file);
    return failure;
}

/// A rename outlasts a power cut only once its folder has reached the disk too.
void FlushFolder(const QString& path)
{
    if (const int folder = ::open(QFile::encodeName(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

/// The name tells which process writes the file, so that another can tell whether it will ever be committed.
QString NewTemporaryName()
{
    return Format(".{0}-{1}.tmp", ::getpid(), QUuid::createUuid().toString(QUuid::Id128));
}

bool IsAbandoned(const QString& name)
{
    if (!StagedFiles::IsTemporary(name))
        return false;
    // From ".4711-ab.tmp" this takes 4711. Text that is no number gives 0, which the next line
    // turns down, as `kill` would take 0 for the whole process group.
    const pid_t writer = name.sliced(1).section(u'-', 0, 0).toInt();
    // Signal 0 only asks whether the process exists. EPERM means that it does, under another user,
    // so the file stays.
    return writer > 0 && ::kill(writer, 0) != 0 && errno == ESRCH;
}

} // namespace

StagedFiles::~StagedFiles()
{
    for (const Change& change : changes)
        if (!change.temporary.isEmpty())
            QFile::remove(change.temporary);
}

bool StagedFiles::IsTemporary(const QString& fileName)
{
    return fileName.startsWith(u'.') && fileName.endsWith(".tmp");
}

Error StagedFiles::Stage(const QString& path, QByteArrayView bytes, FileAccess access)
{
    const QFileInfo target(path);
    if (target.isDir())
        return CannotWrite(path, EISDIR);
    if (!QDir().mkpath(target.absolutePath()))
        return CannotWrite(path, errno);

    if (changes.empty() || QFileInfo(changes.back().path).path() != target.path())
        RemoveAbandonedFiles(target.path());

    const QString temporary = target.dir().filePath(NewTemporaryName());
    if (const int failure = WriteNewFile(temporary, bytes, access)) {
        // The file is not in `changes` yet, so the destructor would miss it.
        QFile::remove(temporary);
        return CannotWrite(path, failure);
    }
    changes.push_back({path, temporary});
    return Error::none;
}

void StagedFiles::StageRemoval(const QString& path)
{
    changes.push_back({path, {}});
}

Error StagedFiles::Commit()
{
    QSet<QString> folders;
    // A change leaves the queue only once it is done. One that fails stays in front, and its
    // temporary file is left to the destructor.
    for (; !changes.empty(); changes.pop_front()) {
        const auto& [path, temporary] = changes.front();
        const QByteArray target = QFile::encodeName(path);
        const bool isDone = temporary.isEmpty() ? ::unlink(target) == 0 || errno == ENOENT
                                                : std::rename(QFile::encodeName(temporary), target) == 0;
        if (!isDone)
            return CannotWrite(path, errno);
        folders.insert(QFileInfo(path).absolutePath());
    }
    std::ranges::for_each(folders, FlushFolder);
    return Error::none;
}

Error WriteAtomically(const QString& path, QByteArrayView bytes, FileAccess access)
{
    StagedFiles files;
    const Error staged = files.Stage(path, bytes, access);
    return staged.HasError() ? staged : files.Commit();
}

void RemoveAbandonedFiles(const QString& folder)
{
    for (QDirIterator files(folder, QDir::Files | QDir::Hidden); files.hasNext();)
        if (const QString path = files.next(); IsAbandoned(files.fileName()))
            QFile::remove(path);
}

} // namespace ostrel
