/*
 * Routes Qt's messages into one list shared by the process, guarded by a mutex because any thread
 * may log. Destruction first restores the earlier handler, then empties the list for the next
 * capture.
 */
#include "support/ConsoleCapture.h"

#include <mutex>

namespace ostrel {
namespace {

std::mutex linesMutex;
QStringList lines;

void Collect(QtMsgType, const QMessageLogContext&, const QString& line)
{
    const std::scoped_lock lock(linesMutex);
    lines.append(line);
}

} // namespace

ConsoleCapture::ConsoleCapture() : previous(qInstallMessageHandler(Collect)) {}

ConsoleCapture::~ConsoleCapture()
{
    qInstallMessageHandler(previous);
    const std::scoped_lock lock(linesMutex);
    lines.clear();
}

QStringList ConsoleCapture::Lines() const
{
    const std::scoped_lock lock(linesMutex);
    return lines;
}

} // namespace ostrel
