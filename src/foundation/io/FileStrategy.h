#pragma once

#include "foundation/error/Error.h"
#include "foundation/io/AtomicWrite.h"
#include "foundation/tasks/MainThread.h"

#include <QByteArray>

namespace ostrel {

/// One file, read and written as a whole. A write never leaves it half done. It belongs to one thread at a time.
class FileStrategy
{
public:
    virtual ~FileStrategy() = default;
    Q_DISABLE_COPY_MOVE(FileStrategy)

    const QString& Filename() const { return filename; }
    const QString& Directory() const { return directory; }
    /// Who may read the file after the next write.
    void SetAccess(FileAccess value) { access = value; }

    virtual QString FullPath() const = 0;
    virtual bool Exists() const = 0;
    /// Logs a failure and gives none.
    virtual std::optional<QByteArray> ReadAll() const = 0;
    /// Told on the main thread why a write did not reach the file.
    using OnWriteFailed = std::function<void(const Error& failure)>;

    /// From the main thread. Requests made while a write runs collapse into one call of that write's callback when it
    /// has ended, so the callback should write the owner's newest state. A failure is logged and then told.
    virtual void WriteAsync(const QByteArray& bytes, Job writeCallback, OnWriteFailed onFailed = {}) = 0;
    /// Makes the folder if it is missing. A failure is not logged.
    virtual Error Write(const QByteArray& bytes) = 0;
    /// These two log their failures.
    virtual void Delete() = 0;
    virtual void Rename(const QString& toFilename, const QString& toDirectory) = 0;

    // Text is UTF-8 without a byte-order mark. An empty text is logged and not written.
    ErrorOr<QString> ReadAllAsString() const;
    void WriteAsync(const QString& text, Job writeCallback);
    Error Write(const QString& text);

protected:
    FileStrategy(QString filename, QString directory);

    QString filename;
    QString directory;
    FileAccess access = FileAccess::Usual;

private:
    bool IsWorthWriting(const QString& text) const;
};

} // namespace ostrel
