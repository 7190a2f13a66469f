#pragma once

#include "foundation/error/Error.h"

#include <QByteArray>

#include <deque>

namespace ostrel {

enum class FileAccess { Usual, OwnerOnly };

/// Replaces files in two steps, so that a full disk or a crash while writing leaves every old file as it was.
/// What has not been committed is discarded with this object. Any one thread may use it.
class StagedFiles
{
public:
    StagedFiles() = default;
    ~StagedFiles();
    Q_DISABLE_COPY_MOVE(StagedFiles)

    /// Whether a file name is that of a staged file. A program that is killed leaves those behind.
    static bool IsTemporary(const QString& fileName);

    /// Writes the bytes through to the disk, in a temporary file beside `path`. Makes the folder if it is missing.
    Error Stage(const QString& path, QByteArrayView bytes, FileAccess access = FileAccess::Usual);
    /// Has the commit delete the file, if there is one.
    void StageRemoval(const QString& path);

    /// Moves the files into place in the order they were staged, and stops at the first failure.
    Error Commit();

private:
    struct Change
    {
        QString path;
        /// Empty for a removal.
        QString temporary;
    };

    std::deque<Change> changes;
};

/// Writes one file so that it is at any moment either the old one or the new one, whole.
Error WriteAtomically(const QString& path, QByteArrayView bytes, FileAccess access = FileAccess::Usual);

/// Deletes the temporary files that a killed program has left in a folder. Staging a file does so for its own folder.
void RemoveAbandonedFiles(const QString& folder);

} // namespace ostrel
