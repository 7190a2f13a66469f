#pragma once

#include <QString>

#include <exception>

namespace ostrel {

/// Something that went wrong in the platform or in a library, caught at its source and handed on as a value.
struct Failure
{
    explicit Failure(QString message, int systemCode = 0) : message(std::move(message)), systemCode(systemCode) {}
    explicit Failure(const std::exception& exception) : message(QString::fromUtf8(exception.what())) {}

    QString ToString() const { return message; }

    QString message;
    /// The operating system's error number, or 0.
    int systemCode = 0;
};

} // namespace ostrel
