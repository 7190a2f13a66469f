#include "platform/system/Console.h"

#include <QDebug>

namespace ostrel::Console {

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
}

} // namespace ostrel::Console
