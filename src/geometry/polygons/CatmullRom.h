#pragma once

#include "platform/math/Vector.h"

#include <array>
#include <span>
#include <vector>

namespace ostrel {

/// How the knots of a curve are spaced: by the root of the distance between its points, evenly, or by the distance.
enum class CatmullRomType { None, Centripetal, Uniform, Chordal };

/// Smooth curves that pass through their control points.
namespace CatmullRom {

/// The curve from the first point to the last; it closes smoothly when the last repeats the first.
/// `None`, or fewer than three points, gives the points back.
std::vector<Vector2> Interpolate(std::span<const Vector2> coordinates, int pointsPerSegment, CatmullRomType curveType);

/// The segment between the middle two of the four points that start at `index`, both ends included.
std::vector<Vector2> Interpolate(std::span<const Vector2> points, int index, int pointsPerSegment,
                                 CatmullRomType curveType);

/// One coordinate at `t`, from its four control values and their knots.
float Interpolate(const std::array<float, 4>& p, const std::array<float, 4>& time, float t);

} // namespace CatmullRom
} // namespace ostrel
