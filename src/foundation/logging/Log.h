#pragma once

#include "platform/system/Failure.h"
#include "platform/text/Format.h"

#include <functional>
#include <memory>
#include <source_location>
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

/// A format text that knows where it was written.
struct Message
{
    template <std::convertible_to<QString> Text>
    Message(const Text& format, std::source_location origin = std::source_location::current())
        : format(format), origin(origin)
    {}

    QString format;
    std::source_location origin;
};

void Write(Level level, const Message& message, FormatArgs args);
void WriteException(const Failure& failure, const Message& message, FormatArgs args);

/// Where the outermost log call that is running on this thread was made; none outside such a call.
std::optional<std::source_location> CurrentOrigin();

/// One level of the log, called like a function: `Log::Info("Saved {0}", name)` or `Log::Info(object)`.
struct Channel
{
    template <class... Args>
    void operator()(const Message& format, const Args&... args) const
    {
        Write(level, format, {FormatArg(args)...});
    }

    template <class T>
    void operator()(const T& object, std::source_location origin = std::source_location::current()) const
        requires(!std::convertible_to<T, QString>)
    {
        Write(objectLevel, {"{0}", origin}, {FormatArg(object)});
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
void Exception(const Failure& failure, const Message& format, const Args&... args)
{
    WriteException(failure, format, {FormatArg(args)...});
}

inline void Exception(const Message& message)
{
    WriteException(DiagnosticException(message.format), message, {});
}

} // namespace ostrel::Log
