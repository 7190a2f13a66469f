/*
 * Draws a smooth curve that passes through the given points. The list is extended by one point at
 * each end, and each window of four then yields the segment between its middle two. A segment
 * spaces its knots by curve type and blends x and y separately.
 */
#include "geometry/polygons/CatmullRom.h"

namespace ostrel::CatmullRom {
namespace {

// For distances of 4 and 9, the knots start 0, 2, 5 when centripetal, and 0, 4, 13 with plain
// distances.
std::array<float, 4> Knots(std::span<const Vector2> controls, CatmullRomType curveType)
{
    std::array<float, 4> time{0, 1, 2, 3};
    if (curveType == CatmullRomType::Uniform)
        return time;
    for (size_t i = 1; i < time.size(); ++i) {
        const float distance = Distance(controls[i - 1], controls[i]);
        time[i] = time[i - 1] + (curveType == CatmullRomType::Centripetal ? std::sqrt(distance) : distance);
    }
    return time;
}

} // namespace

std::vector<Vector2> Interpolate(std::span<const Vector2> coordinates, int pointsPerSegment, CatmullRomType curveType)
{
    std::vector<Vector2> points(coordinates.begin(), coordinates.end());
    if (curveType == CatmullRomType::None || points.size() <= 2)
        return points;
    // Treats the points as a loop whose last repeats its first: A, B, C, A becomes C, A, B, C, A,
    // B, so the curve passes smoothly through the seam.
    points.insert(points.begin(), coordinates[coordinates.size() - 2]);
    points.push_back(coordinates[1]);

    std::vector<Vector2> curve{coordinates.front()};
    for (int index = 0; index + 3 < std::ssize(points); ++index) {
        const auto segment = Interpolate(points, index, pointsPerSegment, curveType);
        // The first point is skipped because it ends the previous segment. Four points at 10 per
        // segment give 1 + 3 * 9 = 28.
        curve.insert(curve.end(), segment.begin() + 1, segment.end());
    }
    return curve;
}

std::vector<Vector2> Interpolate(std::span<const Vector2> points, int index, int pointsPerSegment,
                                 CatmullRomType curveType)
{
    const auto controls = points.subspan(index, 4);
    const std::array xs{controls[0].x, controls[1].x, controls[2].x, controls[3].x};
    const std::array ys{controls[0].y, controls[1].y, controls[2].y, controls[3].y};
    const auto time = Knots(controls, curveType);

    std::vector<Vector2> segment{controls[1]};
    // The ends are the control points themselves, free of rounding. With 2 or fewer points per
    // segment the loop does not run, so the divisor is never 0.
    for (int i = 1; i + 1 < pointsPerSegment; ++i) {
        const float t = time[1] + (time[2] - time[1]) * i / (pointsPerSegment - 1);
        segment.push_back({Interpolate(xs, time, t), Interpolate(ys, time, t)});
    }
    segment.push_back(controls[2]);
    return segment;
}

float Interpolate(const std::array<float, 4>& p, const std::array<float, 4>& time, float t)
{
    const auto blend = [&](float from, float to, int firstKnot, int lastKnot) {
        const float interval = time[lastKnot] - time[firstKnot];
        // Coincident control points share a knot, and there is nothing to blend between them.
        if (interval == 0)
            return from;
        return from * (time[lastKnot] - t) / interval + to * (t - time[firstKnot]) / interval;
    };
    // Three rounds of blending narrow four values to one. For uniform knots, values 0, 0, 1, 1 and
    // t = 1.5, they give 0, 0.5, 1, then 0.375 and 0.625, then 0.5.
    const float l01 = blend(p[0], p[1], 0, 1);
    const float l12 = blend(p[1], p[2], 1, 2);
    const float l23 = blend(p[2], p[3], 2, 3);
    return blend(blend(l01, l12, 0, 2), blend(l12, l23, 1, 3), 1, 2);
}

} // namespace ostrel::CatmullRom
