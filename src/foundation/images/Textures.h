#pragma once

#include <QImage>

/// Small generated textures, and downscaling.
namespace ostrel::Utils {

/// One opaque white pixel.
const QImage& emptyWhiteTexture();

enum class Apex { Up, Down };
/// A white triangle on a clear ground, with its apex in the top row or in the bottom row.
QImage CreatePyramidTexture(int width, int height, Apex apex);

/// A bilinearly resampled copy whose sides are at least one pixel. A scale above 1 gives the texture itself.
QImage DownscaleTex2DByScale(const QImage& tex, float scale);
/// The texture itself when both sides are below the limit, else a copy whose longer side is the limit.
QImage DownscaleTex2DWithLimit(const QImage& tex, int maxAxis);

} // namespace ostrel::Utils
