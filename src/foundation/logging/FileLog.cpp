/*
 * Writes log entries to a file named after the time of the start. The constructor prunes old files
 * and opens the new one before it subscribes to exception reports, which then arrive through
 * Error. Every entry passes through LogFormatted, which formats the text, takes the lock and lets
 * EntryFor fold repeats.
 */
#include "foundation/logging/FileLog.h"

#include "foundation/logging/Log.h"
#include "platform/system/Application.h"
#include "platform/system/Console.h"

#include <QDateTime>
#include <QDir>

namespace ostrel {

FileLog::FileLog()
    : dirPath(Application::PersistentDataPath() + "/logs"),
      fs(Format("{0}/{1}.txt", dirPath, QDateTime::currentDateTime().toString("yyyy-MM-dd HH-mm-ss")))
{
    Prepare();
    exceptionReports = Console::OnException([this](const Failure& failure) { Error(failure.message, {}); });
}

void FileLog::Prepare()
{
    const QDir folder(dirPath);
    folder.mkpath(".");
    const QFileInfoList newestFirst = folder.entryInfoList(QDir::Files, QDir::Time);
    // The new file does not exist yet, so 99 old ones may stay to make 100 with it.
    for (const QFileInfo& old : newestFirst.mid(fileMax - 1))
        QFile::remove(old.filePath());

    if (!fs.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Console::ReportException(Failure(Format("Could not write '{0}': {1}", FileName(), fs.errorString())));

    const QString greeting = Format("Keeping the last {0} log files. Writing current log to: {1}", fileMax, FileName());
    Console::Line(greeting);
    LogFormatted("white", "info", greeting, {});
}

void FileLog::LogFormatted(const char*, const char* ident, Channel, const QString& message, FormatArgs args)
{
    const std::optional<QString> text = FormatOrReport(Console::Line, message, args);
    if (!text)
        return;

    // The lock also covers EntryFor, which changes lastLog and logRepeat.
    const std::scoped_lock lock(mutex);
    if (!fs.isOpen() || fs.write(EntryFor(ident, *text).toUtf8()) < 0)
        ReportFailure(Console::Line, message, fs.errorString());
}

QString FileLog::EntryFor(const char* ident, const QString& text)
{
    // For A, A, A, B the second A writes "Last message repeated ", the third writes nothing, and B
    // first completes the line with "2 times". Only the text is compared, not the ident.
    if (text == lastLog)
        return ++logRepeat == 1 ? "Last message repeated " : "";

    const QString repeats = logRepeat > 0 ? Format("{0} times\n", logRepeat) : QString();
    lastLog = text;
    logRepeat = 0;
    return repeats +
           Format("[{0}] [{3:D4}] {1} : {2}\n", QTime::currentTime().toString("HH:mm:ss"), ident, text, Log::tick);
}

} // namespace ostrel
