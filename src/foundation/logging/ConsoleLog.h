#pragma once

#include "foundation/logging/ILog.h"

namespace ostrel {

/// Prints every message on the console, the verbose ones only if asked to.
class ConsoleLog : public ILog
{
public:
    enum class VerboseLines { Shown, Hidden };
    explicit ConsoleLog(VerboseLines verbose) : enableVerboseLogging(verbose == VerboseLines::Shown) {}

    void Verbose(const QString& message, FormatArgs args) override
    {
        if (enableVerboseLogging)
            ILog::Verbose(message, args);
    }

private:
    bool enableVerboseLogging;
};

} // namespace ostrel
