// Library code: no program uses it yet.
#pragma once

#include "foundation/logging/ILog.h"

#include <QFile>

#include <memory>

namespace ostrel {

/// Writes one file for each run into the "logs" folder of the data folder, counting repeats in place of repeating them.
/// A line is handed to the system before the call returns, so a crash does not lose it.
class FileLog : public ILog
{
public:
    /// The number of files that are kept.
    static constexpr int fileMax = 100;

    FileLog();

    using ILog::LogFormatted;
    void LogFormatted(const char* colour, const char* ident, Channel channel, const QString& message,
                      FormatArgs args) override;

    /// For the application to call, if it wants the line.
    void OnProcessExit() { Debug("Application Closing", {}); }

    QString FileName() const { return fs.fileName(); }

private:
    void Prepare();
    QString EntryFor(const char* ident, const QString& text);

    QString dirPath;
    std::mutex mutex;
    QFile fs;
    QString lastLog;
    int logRepeat = 0;
    /// Last, so that no report arrives while the rest is going.
    std::shared_ptr<void> exceptionReports;
};

} // namespace ostrel
