#pragma once

#include "foundation/error/Error.h"

#include <QImage>

#include <optional>

/// Turns a stranger's PNG or JPEG into pixels, on any thread. Other formats are refused, and so is a picture whose
/// header exceeds the limits, before any memory is set aside for it.
namespace ostrel::ImageDecoder {

inline constexpr qint64 maxFileBytes = 256 * 1024 * 1024;
/// What a picture read whole may have.
inline constexpr qint64 maxPixels = 32 * 1024 * 1024;
/// What a PNG that is scaled down once read may take in memory while it is whole.
inline constexpr qint64 maxDecodedBytes = 512 * 1024 * 1024;
inline constexpr int maxSide = 65'535;

/// A photograph comes out upright, however the camera was held. Given `longestSide`, a larger picture comes out
/// scaled down to it on its longer side, as `Utils::DownscaleTex2DWithLimit` would scale it: a JPEG is decoded at
/// that size, so a photograph of any camera can be read without holding its every pixel.
ErrorOr<QImage> Decode(const QByteArray& bytes, std::optional<int> longestSide = std::nullopt);
ErrorOr<QImage> DecodeFile(const QString& path);

} // namespace ostrel::ImageDecoder
