#pragma once

#include "foundation/logging/ILog.h"

namespace ostrel {

/// Prints every message on the console, the verbose ones only if asked to.
class ConsoleLog : public ILog
{
public:
    explicit ConsoleLog(bool enableVerboseLogging) : enableVerboseLogging(enableVerboseLogging) {}

    void Verbose(const QString& message, FormatArgs args) override
    {
        if (enableVerboseLogging)
            ILog::Verbose(message, args);
    }

private:
    bool enableVerboseLogging;
};

} // namespace ostrel
