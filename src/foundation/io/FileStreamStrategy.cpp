#include "foundation/io/FileStreamStrategy.h"

#include "foundation/logging/Log.h"
#include "foundation/tasks/Coroutines.h"
#include "platform/system/Memory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <mutex>
#include <thread>

namespace ostrel {

/// Runs one write at a time on a thread of its own.
class FileStreamStrategy::BackgroundWriter : public QObject
{
public:
    struct Request
    {
        Error Write() const
        {
            const Error result = WriteAtomically(path, bytes, access);
            if (!result.HasError())
                return result;
            Log::Error("Unable to write data to '{0}'. Exception: '{1}'", path, result.GetLocalisedError());
            Log::Exception(Failure(result.GetLocalisedError()), "line 387");
            return result;
        }

        QString path;
        QByteArray bytes;
        FileAccess access;
    };

    BackgroundWriter() { connect(qApp, &QObject::destroyed, this, &BackgroundWriter::Finish); }
    ~BackgroundWriter() override { Finish(); }

    /// False if a write is running, whose callback then follows.
    bool TryStart(Request request, Job callback, OnWriteFailed onFailed)
    {
        {
            const std::scoped_lock lock(mutex);
            writeAgain = std::exchange(isWriting, true);
            if (writeAgain) {
                turnedAway = std::move(request);
                return false;
            }
        }
        turnedAway.reset();
        writeCallback = std::move(callback);
        failureCallback = std::move(onFailed);
        thread = std::jthread([this, request = std::move(request), self = QPointer(this)] {
            const Error result = request.Write();
            const std::scoped_lock lock(mutex);
            isWriting = false;
            // A newer write follows with the newest bytes, and tells its own outcome.
            if (result.HasError() && !writeAgain)
                Coroutines::StartMainThread([self, result] { TellFailure(self, result); });
            if (writeAgain && writeCallback)
                Coroutines::StartMainThread([self] { RunCallback(self); });
        });
        return true;
    }

    /// There may be no event loop left to run the callback, so the newest bytes are written in its place.
    void Finish()
    {
        thread = {};
        if (const auto request = std::exchange(turnedAway, std::nullopt))
            std::ignore = request->Write();
    }

private:
    static void TellFailure(BackgroundWriter* writer, const Error& failure)
    {
        if (writer && writer->failureCallback)
            writer->failureCallback(failure);
    }

    static void RunCallback(BackgroundWriter* writer)
    {
        if (!writer || !std::exchange(writer->turnedAway, std::nullopt))
            return;
        // A copy, since the write that it starts replaces the original.
        if (const Job callback = writer->writeCallback)
            callback();
    }

    std::mutex mutex;
    bool isWriting = false;
    bool writeAgain = false;

    Job writeCallback;
    OnWriteFailed failureCallback;
    /// The newest request that came during a write and has not been made up for. The worker never sees it.
    std::optional<Request> turnedAway;
    std::jthread thread;
};

namespace {

/// Into memory that may take huge pages, for a table of tens of megabytes. A file that grows meanwhile is read as far
/// as it reached when opened, and one that says nothing of its size is read as it comes.
QByteArray ReadWhole(QFile& file)
{
    const qint64 size = file.size();
    if (size <= 0)
        return file.readAll();
    QByteArray bytes(size, Qt::Uninitialized);
    AdviseHugePages(bytes.data(), std::size_t(size));
    qint64 filled = 0;
    while (filled < size) {
        const qint64 read = file.read(bytes.data() + filled, size - filled);
        if (read <= 0)
            break;
        filled += read;
    }
    bytes.truncate(filled);
    return bytes;
}

} // namespace

FileStreamStrategy::FileStreamStrategy(QString filename, QString directory)
    : FileStrategy(std::move(filename), std::move(directory))
{}

FileStreamStrategy::~FileStreamStrategy() = default;

QString FileStreamStrategy::FullPath() const
{
    return directory.isEmpty() ? filename : QDir(directory).filePath(filename);
}

bool FileStreamStrategy::Exists() const
{
    return QFileInfo(FullPath()).isFile();
}

std::optional<QByteArray> FileStreamStrategy::ReadAll() const
{
    QFile file(FullPath());
    if (file.open(QIODevice::ReadOnly))
        if (QByteArray bytes = ReadWhole(file); file.error() == QFile::NoError)
            return bytes;

    const Failure failure(file.errorString());
    Log::Exception(failure, "Unable to read file {0}, exception {1} (v1)", FullPath(), failure);
    return std::nullopt;
}

void FileStreamStrategy::WriteAsync(const QByteArray& bytes, Job writeCallback, OnWriteFailed onFailed)
{
    if (!background)
        background = std::make_unique<BackgroundWriter>();
    if (!background->TryStart({FullPath(), bytes, access}, std::move(writeCallback), std::move(onFailed)))
        Log::Info("Cannot save now. An other saving process is running. Enqueuing save event.");
}

Error FileStreamStrategy::Write(const QByteArray& bytes)
{
    FinishWrites();
    return WriteAtomically(FullPath(), bytes, access);
}

void FileStreamStrategy::Delete()
{
    FinishWrites();
    if (QFile file(FullPath()); Exists() && !file.remove()) {
        const Failure failure(file.errorString());
        Log::Exception(failure, "Unable to delete {0}. Exception: {1} (v2)", FullPath(), failure);
    }
}

void FileStreamStrategy::Rename(const QString& toFilename, const QString& toDirectory)
{
    if (toFilename.isEmpty())
        return Log::Error("Unable to rename {0}, toFilename is null or empty!", filename);
    FinishWrites();
    if (!Exists())
        Log::Error("Attempted to rename file which does not exist! ({0})", filename);

    const QString folder = toDirectory.isEmpty() ? directory : toDirectory;
    if (QFile file(FullPath()); !file.rename(QDir(folder).filePath(toFilename)))
        return Log::Exception(Failure(file.errorString()), "line 313");
    directory = folder;
    filename = toFilename;
}

void FileStreamStrategy::FinishWrites()
{
    if (background)
        background->Finish();
}

} // namespace ostrel
