/*
 * Turns a message and its arguments into a line and passes it to a channel. The level methods end
 * in the virtual LogFormatted that takes a channel, so a logger can redirect or filter them by
 * overriding that one.
 */
#include "foundation/logging/ILog.h"

#include "foundation/logging/Log.h"
#include "platform/system/Console.h"

namespace ostrel {

void ILog::Once(const QString& message, FormatArgs args)
{
    {
        const std::scoped_lock lock(onceMutex);
        // The key is the unformatted message, so the same format with other arguments is not
        // printed again.
        if (oncemessages.contains(message))
            return;
        oncemessages.insert(message);
    }
    LogFormatted("green", "Once", message, args);
}

void ILog::LogFormatted(const char*, const char* ident, Channel channel, const QString& message, FormatArgs args)
{
    if (const std::optional<QString> text = FormatOrReport(channel, message, args))
        channel(Format("[{2:D4}] {0}: {1}", ident, *text, Log::tick));
}

void ILog::Exception(const Failure& failure, const QString& message, FormatArgs args)
{
    LogFormatted("red", "Exception", message, args);
    Console::ReportException(failure);
}

void ILog::LogFormatted(const char* colour, const char* ident, const QString& message, FormatArgs args)
{
    LogFormatted(colour, ident, Console::Line, message, args);
}

QString ILog::GetCallee()
{
    const std::optional<std::source_location> origin = Log::CurrentOrigin();
    if (!origin)
        return "unknown_1";
    // Takes the part after the last slash: "src/a/Log.cpp" gives "Log.cpp".
    const QString file = QString(origin->file_name()).section(u'/', -1);
    return file.isEmpty() ? "anonymous" : file;
}

std::optional<QString> ILog::FormatOrReport(Channel channel, const QString& message, FormatArgs args)
{
    // Without arguments the text is not parsed, so braces in it cannot cause a failure.
    if (std::empty(args))
        return message;

    std::optional<QString> text = TryFormat(message, args);
    if (!text)
        ReportFailure(channel, message, "A placeholder is malformed or has no argument.");
    return text;
}

void ILog::ReportFailure(Channel channel, const QString& message, const QString& reason)
{
    // The raw message goes out first, so its content is not lost when formatting fails.
    channel(message);
    channel("Could not format string. Exception: " + reason);
}

} // namespace ostrel
