/*
 * Writes lines through Qt's logging, and passes exception reports to a locked list of listeners as
 * well.
 */
#include "platform/system/Console.h"

#include <QDebug>

#include <list>
#include <mutex>

namespace ostrel::Console {
namespace {

// Recursive, since listeners are called with it held and may report or register in turn.
std::recursive_mutex listenersMutex;

auto& Listeners()
{
    // Never destroyed: loggers listen until the very end.
    static auto& listeners = *new std::list<std::function<void(const Failure&)>>;
    return listeners;
}

} // namespace

void Line(const QString& line)
{
    qInfo().noquote() << line;
}

void ErrorLine(const QString& line)
{
    qCritical().noquote() << line;
}

void ReportException(const Failure& failure)
{
    ErrorLine("Exception: " + failure.message);
    const std::scoped_lock lock(listenersMutex);
    for (const auto& listener : Listeners())
        listener(failure);
}

std::shared_ptr<void> OnException(std::function<void(const Failure&)> listener)
{
    const std::scoped_lock lock(listenersMutex);
    // A list keeps this iterator valid while other listeners come and go.
    const auto entry = Listeners().insert(Listeners().end(), std::move(listener));
    const auto remove = [entry](void*) {
        const std::scoped_lock removing(listenersMutex);
        Listeners().erase(entry);
    };
    // The deleter runs even for a null pointer, so dropping the last copy removes the listener.
    return {nullptr, remove};
}

} // namespace ostrel::Console
