#pragma once

#include "platform/system/Failure.h"

#include <QString>

/// The program's console: Qt's message handler, which writes to standard error. Safe from any thread.
namespace ostrel::Console {

void Line(const QString& line);
void ErrorLine(const QString& line);
void ReportException(const Failure& failure);

} // namespace ostrel::Console
