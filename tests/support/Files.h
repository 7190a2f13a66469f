#pragma once

#include <QByteArray>
#include <QString>

namespace ostrel {

/// The bytes of a file. A file that cannot be read fails the test.
QByteArray ReadFile(const QString& path);
/// Writes a file, and the folders above it if they are missing.
void WriteFile(const QString& path, const QByteArray& bytes);

} // namespace ostrel
