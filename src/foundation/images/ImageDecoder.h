#pragma once

#include "foundation/error/Error.h"

#include <QImage>

/// Turns a stranger's PNG or JPEG into pixels, on any thread. Other formats are refused, and so is a picture whose
/// header exceeds the limits, before any memory is set aside for it.
namespace ostrel::ImageDecoder {

inline constexpr qint64 maxFileBytes = 64 * 1024 * 1024;
inline constexpr qint64 maxPixels = 32 * 1024 * 1024;
inline constexpr int maxSide = 16'384;

/// A photograph comes out upright, however the camera was held.
ErrorOr<QImage> Decode(const QByteArray& bytes);
ErrorOr<QImage> DecodeFile(const QString& path);

} // namespace ostrel::ImageDecoder
