/*
 * Passes each message to the installed loggers and remembers, for each thread, where the outermost
 * call was made. The loggers are created on first use from a replaceable source.
 */
#include "foundation/logging/Log.h"

#include "foundation/logging/ConsoleLog.h"

#include <QScopedValueRollback>

namespace ostrel::Log {
namespace {

thread_local std::optional<std::source_location> origin;

std::function<Loggers()>& LoggerSource()
{
    // A static inside the function is initialised on first use, so a source can be set even during
    // static initialisation.
    static std::function<Loggers()> source = [] {
        return Loggers{std::make_shared<ConsoleLog>(ConsoleLog::VerboseLines::Hidden)};
    };
    return source;
}

} // namespace

const Loggers& loggers()
{
    // Never destroyed: a write that completes at exit may still have something to report.
    static const Loggers& installed = *new Loggers(LoggerSource()());
    // The source runs while this static is being initialised, so it must not log: that would enter
    // loggers() again.
    return installed;
}

void SetLoggerSource(std::function<Loggers()> source)
{
    // This has no effect on the loggers once loggers() has run.
    LoggerSource() = std::move(source);
}

std::optional<std::source_location> CurrentOrigin()
{
    return origin;
}

void Write(Level level, const Message& message, FormatArgs args)
{
    // If a logger itself logs, value_or keeps the outer origin. The rollback restores the previous
    // value on leaving, which is none for the outermost call.
    const QScopedValueRollback call(origin, std::optional(origin.value_or(message.origin)));
    const QString& format = message.format;
    for (const auto& logger : loggers()) {
        switch (level) {
        case Level::Once: logger->Once(format, args); break;
        case Level::Verbose: logger->Verbose(format, args); break;
        case Level::Info: logger->Info(format, args); break;
        case Level::Quorth: logger->Quorth(format, args); break;
        case Level::Warning: logger->Warning(format, args); break;
        case Level::Editor: logger->Editor(format, args); break;
        case Level::Error: logger->Error(format, args); break;
        case Level::Debug: logger->Debug(format, args); break;
        case Level::Multiplayer: break;
        }
    }
}

void WriteException(const Failure& failure, const Message& message, FormatArgs args)
{
    const QScopedValueRollback call(origin, std::optional(origin.value_or(message.origin)));
    for (const auto& logger : loggers())
        logger->Exception(failure, message.format, args);
}

} // namespace ostrel::Log
