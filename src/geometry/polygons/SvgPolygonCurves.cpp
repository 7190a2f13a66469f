/*
 * Samples smooth curves from the corners, `quality` points for each corner, without adding
 * `position`. The sampling loops here stop short of the parameter's end; in the closed curves that
 * end is the starting point again. Without corners they do not run, so nothing divides by a count
 * of zero.
 */
#include "geometry/polygons/SvgPolygon.h"

#include "foundation/plane/Curves.h"
#include "geometry/polygons/Planar.h"

namespace ostrel {

std::vector<Vector2> SvgPolygon::BezierCurve(int quality) const
{
    const qint64 count = quality * std::ssize(coordinates);
    std::vector<Vector2> curve;
    // Four corners at quality 10 give 40 points, with t from 0 to 0.975.
    for (qint64 i = 0; i < count; ++i)
        curve.push_back(Utils::BezierCurve(coordinates, static_cast<float>(i) / count));
    return curve;
}

std::vector<Vector2> SvgPolygon::MidPointCubicCurve(int quality) const
{
    const qint64 count = quality * std::ssize(coordinates);
    std::vector<Vector2> curve;
    int leadingRepeats = 0;
    float t = 0;
    for (qint64 i = 0; i < count; ++i, t += 1.0f / count) {
        const Vector2 point = Utils::MidPointCubicCurve(coordinates, t, Utils::Loop::Closed);
        if (i > 0 && Coincide(point, curve.back())) {
            // Every round adds one point, so `curve[i - 1]` is the last one. It moves halfway back
            // to make room for its repeat: 0, 4, 4 becomes 0, 2, 4. The first rounds lack enough
            // earlier points and only count the repeat.
            if (i >= 3)
                curve.back() = (curve[i - 1] + curve[i - 2]) / 2;
            else
                ++leadingRepeats;
        }
        curve.push_back(point);
    }
    curve.erase(curve.begin(), curve.begin() + leadingRepeats);
    return curve;
}

std::vector<Vector2> SvgPolygon::CatmullSpline(CatmullRomType type, int quality) const
{
    return CatmullRom::Interpolate(coordinates, quality, type);
}

std::vector<Vector2> SvgPolygon::CatmullSpline(int quality) const
{
    const size_t count = coordinates.size();
    std::vector<Vector2> curve;
    for (size_t i = 0; i < count; ++i) {
        const Vector2 p0 = coordinates[PreviousInLoop(i, count)];
        const Vector2 p1 = coordinates[i];
        const Vector2 p2 = coordinates[(i + 1) % count];
        const Vector2 p3 = coordinates[(i + 2) % count];
        const Vector2 quadratic = 2 * p0 - 5 * p1 + 4 * p2 - p3;
        const Vector2 cubic = 3 * p1 - p0 - 3 * p2 + p3;
        // At t = 0 the formula gives `p1` itself, so the curve passes through each corner. `p2` is
        // left to the next segment, which starts with it.
        for (int step = 0; step < quality; ++step) {
            const float t = static_cast<float>(step) / quality;
            curve.push_back(0.5f * (2 * p1 + (p2 - p0) * t + quadratic * (t * t) + cubic * (t * t * t)));
        }
    }
    return curve;
}

} // namespace ostrel
