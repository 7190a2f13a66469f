#pragma once

#include "foundation/error/Error.h"

#include <QByteArray>

namespace ostrel {

/// Reads a whole file, and only one that holds its bytes itself: a pipe, a device or a socket could make the read wait
/// for good or never end, so it is refused at once, as is a file above `maxBytes`. Safe from any thread.
ErrorOr<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes);

} // namespace ostrel
