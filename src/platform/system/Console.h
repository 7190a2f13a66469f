#pragma once

#include "platform/system/Failure.h"

#include <QString>

#include <functional>
#include <memory>

/// The program's console: Qt's message handler, which writes to standard error. Safe from any thread.
namespace ostrel::Console {

void Line(const QString& line);
void ErrorLine(const QString& line);
void ReportException(const Failure& failure);

/// Tells the listener of every exception report, on the reporting thread, for as long as the result is kept.
[[nodiscard]] std::shared_ptr<void> OnException(std::function<void(const Failure&)> listener);

} // namespace ostrel::Console
