// Library code: no program uses it yet.
#pragma once

#include "foundation/logging/ILog.h"
#include "platform/system/Console.h"

namespace ostrel {

/// Prints errors and warnings on the console's error line, and drops every other message.
class EditorErrorLog : public ILog
{
public:
    using ILog::LogFormatted;

    void Warning(const QString& message, FormatArgs args) override
    {
        LogFormatted("orange", "Warning", Console::ErrorLine, message, args);
    }

    void Error(const QString& message, FormatArgs args) override
    {
        LogFormatted("red", "Error", Console::ErrorLine, message, args);
    }

    void LogFormatted(const char* colour, const char* ident, Channel channel, const QString& message,
                      FormatArgs args) override
    {
        if (channel == Console::ErrorLine)
            ILog::LogFormatted(colour, ident, channel, message, args);
    }
};

} // namespace ostrel
