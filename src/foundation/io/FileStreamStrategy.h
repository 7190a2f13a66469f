#pragma once

#include "foundation/io/FileStrategy.h"

#include <memory>

namespace ostrel {

/// A file on the local disk. Asynchronous writes are finished before this object or the application object goes.
class FileStreamStrategy : public FileStrategy
{
public:
    FileStreamStrategy(QString filename, QString directory);
    ~FileStreamStrategy() override;

    using FileStrategy::Write;
    using FileStrategy::WriteAsync;

    QString FullPath() const override;
    bool Exists() const override;
    std::optional<QByteArray> ReadAll() const override;
    void WriteAsync(const QByteArray& bytes, Job writeCallback, OnWriteFailed onFailed = {}) override;
    Error Write(const QByteArray& bytes) override;
    void Delete() override;
    /// An empty `toDirectory` keeps the folder. A file that is in the way is not replaced.
    void Rename(const QString& toFilename, const QString& toDirectory) override;

private:
    class BackgroundWriter;

    /// Keeps an older asynchronous write from undoing what comes next.
    void FinishWrites();

    /// Made by the first asynchronous write.
    std::unique_ptr<BackgroundWriter> background;
};

} // namespace ostrel
