/*
 * Turns float outlines into Clipper's integer paths, runs one Clipper operation on them and turns
 * the result back into floats. Each operation must give both conversions the same scale, or the
 * result comes back in another size. Offsetting derives its scale from the outline, while uniting
 * uses 1 because its input is already whole. Clipper's exceptions end here: they are logged and
 * become an empty result.
 */
#include "geometry/polygons/Clipping.h"

#include "foundation/logging/Log.h"
#include "platform/math/Numbers.h"

#include <polyclipping/clipper.hpp>

namespace ostrel::Clipping {
namespace {

// At 2, a corner keeps its full mitre down to 60 degrees, where 1 / sin(30°) = 2. A sharper one is
// cut off.
constexpr double miterLimit = 2;
constexpr double arcTolerance = 0.25;

/// Clipper works on whole numbers. This power of two gives the largest coordinate more digits than a float has,
/// however small the outline is.
double ScaleFor(std::span<const Vector2> outline, float delta)
{
    constexpr int digits = 27;
    // Starts above zero, because `ilogb` has no usable exponent for zero.
    float largest = std::max(std::abs(delta), std::numeric_limits<float>::min());
    for (const auto [x, y] : outline)
        largest = std::max({largest, std::abs(x), std::abs(y)});
    // For a largest value of 300, `ilogb` gives 8 and the scale is 2^19, which makes 157286400,
    // between 2^27 and 2^28.
    return std::ldexp(1.0, digits - std::ilogb(largest));
}

ClipperLib::Path ToClipper(std::span<const Vector2> points, double scale)
{
    const auto whole = [&](float value) { return Saturate<ClipperLib::cInt>(std::round(value * scale)); };
    ClipperLib::Path path;
    for (const auto [x, y] : points)
        path.emplace_back(whole(x), whole(y));
    return path;
}

std::vector<Path> FromClipper(const ClipperLib::Paths& paths, double scale)
{
    std::vector<Path> pieces;
    for (const ClipperLib::Path& path : paths) {
        Path& piece = pieces.emplace_back();
        for (const ClipperLib::IntPoint& point : path)
            piece.push_back({static_cast<float>(point.X / scale), static_cast<float>(point.Y / scale)});
    }
    return pieces;
}

} // namespace

std::vector<Path> Offset(std::span<const Vector2> outline, float delta)
try {
    const double scale = ScaleFor(outline, delta);
    ClipperLib::ClipperOffset offsetter(miterLimit, arcTolerance * scale);
    offsetter.AddPath(ToClipper(outline, scale), ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths solution;
    offsetter.Execute(solution, delta * scale);
    return FromClipper(solution, scale);
} catch (const ClipperLib::clipperException& exception) {
    Log::Exception(Failure(exception), "Could not offset an outline.");
    return {};
}

std::optional<std::vector<Path>> Union(std::span<const Path> paths)
try {
    ClipperLib::Clipper clipper;
    for (const Path& points : paths) {
        ClipperLib::Path path = ToClipper(points, 1);
        // Under the non-zero rule, paths that run opposite ways would cancel out where they overlap.
        if (!ClipperLib::Orientation(path))
            ClipperLib::ReversePath(path);
        // With all paths turning the same way, one that lies inside another cuts no hole.
        clipper.AddPath(path, ClipperLib::ptSubject, true);
    }
    ClipperLib::Paths solution;
    if (!clipper.Execute(ClipperLib::ctUnion, solution, ClipperLib::pftNonZero))
        return std::nullopt;
    return FromClipper(solution, 1);
} catch (const ClipperLib::clipperException& exception) {
    Log::Exception(Failure(exception), "Could not unite the outlines.");
    return std::nullopt;
}

} // namespace ostrel::Clipping
