#pragma once

#include "platform/system/Failure.h"
#include "platform/text/Format.h"

#include <functional>
#include <memory>
#include <vector>

namespace ostrel {
class ILog;
using Loggers = std::vector<std::shared_ptr<ILog>>;
} // namespace ostrel

/// Hands every message to each installed logger. It may be called from any thread and never fails.
/// A message without arguments is printed as it stands, braces included.
namespace ostrel::Log {

/// The number in every line.
inline int tick = 0;

/// The list is fixed by the first call: from the source if one has been set, else one console logger.
const Loggers& loggers();
/// For the service locator, which stands above the log.
void SetLoggerSource(std::function<Loggers()> source);

/// A failure that is nothing but its message.
struct DiagnosticException : Failure
{
    explicit DiagnosticException(QString message) : Failure(std::move(message)) {}
};

enum class Level { Once, Verbose, Info, Quorth, Warning, Editor, Error, Debug, Multiplayer };

void Write(Level level, const QString& format, FormatArgs args);
void WriteException(const Failure& failure, const QString& format, FormatArgs args);

/// One level of the log, called like a function: `Log::Info("Saved {0}", name)` or `Log::Info(object)`.
struct Channel
{
    template <class... Args>
    void operator()(const QString& format, const Args&... args) const
    {
        Write(level, format, {FormatArg(args)...});
    }

    template <class T>
    void operator()(const T& object) const requires(!std::convertible_to<T, QString>)
    {
        Write(objectLevel, QStringLiteral("{0}"), {FormatArg(object)});
    }

    Level level;
    Level objectLevel = level;
};

/// Each logger prints a format only the first time it sees it.
inline constexpr Channel Once{Level::Once};
inline constexpr Channel Verbose{Level::Verbose};
inline constexpr Channel Info{Level::Info};
inline constexpr Channel Quorth{Level::Quorth, Level::Warning};
inline constexpr Channel Warning{Level::Warning};
inline constexpr Channel Editor{Level::Editor};
inline constexpr Channel Error{Level::Error};
inline constexpr Channel Debug{Level::Debug};
/// No logger sees these.
inline constexpr Channel Multiplayer{Level::Multiplayer};

template <class... Args>
void Exception(const Failure& failure, const QString& format, const Args&... args)
{
    WriteException(failure, format, {FormatArg(args)...});
}

inline void Exception(const QString& message)
{
    WriteException(DiagnosticException(message), message, {});
}

} // namespace ostrel::Log
