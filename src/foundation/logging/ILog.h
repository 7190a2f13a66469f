#pragma once

#include "platform/system/Failure.h"
#include "platform/text/Format.h"

#include <QSet>

#include <mutex>

namespace ostrel {

/// The base of the loggers, which the log shares for the whole run. Calls come from any thread.
class ILog
{
public:
    /// Receives one finished line.
    using Channel = void (*)(const QString& line);

    virtual ~ILog() = default;

    virtual void Once(const QString& message, FormatArgs args);
    virtual void Quorth(const QString& message, FormatArgs args) { LogFormatted("cyan", "Quorth", message, args); }
    virtual void Verbose(const QString& message, FormatArgs args) { LogFormatted("grey", "Verbose", message, args); }
    virtual void Info(const QString& message, FormatArgs args) { LogFormatted("white", "Info", message, args); }
    virtual void Warning(const QString& message, FormatArgs args) { LogFormatted("orange", "Warning", message, args); }
    virtual void Editor(const QString& message, FormatArgs args) { LogFormatted("cyan", "Editor", message, args); }
    virtual void Error(const QString& message, FormatArgs args) { LogFormatted("red", "Error", message, args); }
    virtual void Debug(const QString& message, FormatArgs args) { LogFormatted("magenta", "Debug", message, args); }
    virtual void Multiplayer(const QString& message, FormatArgs args) { ILog::Debug(message, args); }
    virtual void LogFormatted(const char* colour, const char* ident, Channel channel, const QString& message,
                              FormatArgs args);
    virtual void Exception(const Failure& failure, const QString& message, FormatArgs args);

    /// Logs to the console's plain line.
    void LogFormatted(const char* colour, const char* ident, const QString& message, FormatArgs args);

    /// The name of the source file whose log call is being handled.
    static QString GetCallee();

protected:
    ILog() = default;

    /// The message with its arguments filled in. If that fails, says so on the channel and gives none.
    static std::optional<QString> FormatOrReport(Channel channel, const QString& message, FormatArgs args);
    static void ReportFailure(Channel channel, const QString& message, const QString& reason);

private:
    std::mutex onceMutex;
    QSet<QString> oncemessages;
};

} // namespace ostrel
