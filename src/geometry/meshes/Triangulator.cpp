/*
 * Clips ears from a loop of indices; the points themselves are never changed. The sign of the area
 * decides the walking direction, then each corner that passes the ear test is cut off until two
 * remain or a full round finds none.
 */
#include "geometry/meshes/Triangulator.h"

#include "foundation/logging/Log.h"
#include "foundation/plane/Lines.h"
#include "geometry/polygons/Planar.h"

#include <numeric>

namespace ostrel {

std::vector<int> Triangulator::Triangulate() const
{
    if (m_points.size() < 3) {
        Log::Error("Triangulating a polygon with fewer than 3 vertices.");
        return {};
    }

    std::vector<int> remaining(m_points.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    // The ear test accepts only left turns, so the loop must run counter-clockwise. The negated
    // form also reverses a loop whose area is not a number.
    if (!(Area() > 0))
        std::ranges::reverse(remaining);

    std::vector<int> indices;
    size_t tip = remaining.size() - 1;
    for (size_t misses = 0; remaining.size() > 2;) {
        const size_t count = remaining.size();
        // Every remaining corner has been refused in a row, so further rounds would change
        // nothing.
        if (misses == count) {
            Log::Warning(
                "Triangulation gave up with {0} of {1} vertices left. The polygon crosses itself or has no area.",
                count, m_points.size());
            break;
        }
        // After a cut, the ear's successor sits at `tip` and becomes `before`, or index 0 if the
        // last entry was erased. A counter-clockwise square yields 3, 0, 1 and then 1, 2, 3.
        const size_t before = tip < count ? tip : 0;
        tip = NextInLoop(before, count);
        const int a = remaining[before];
        const int b = remaining[tip];
        const int c = remaining[NextInLoop(tip, count)];
        if (IsEar(remaining, a, b, c)) {
            indices.insert(indices.end(), {a, b, c});
            remaining.erase(remaining.begin() + tip);
            misses = 0;
        } else {
            ++misses;
        }
    }
    // Reversing the whole list also reverses each triple, which makes the triangles clockwise.
    std::ranges::reverse(indices);
    return indices;
}

float Triangulator::Area() const
{
    float sum = 0;
    for (size_t i = 0; i < m_points.size(); ++i)
        sum += Utils::Cross(m_points[PreviousInLoop(i, m_points.size())].XY(), m_points[i].XY());
    return sum * 0.5f;
}

bool Triangulator::IsEar(std::span<const int> remaining, int a, int b, int c) const
{
    const auto turn = [&](int from, int to, int point) {
        return Utils::Cross(m_points[to].XY() - m_points[from].XY(), m_points[point].XY() - m_points[from].XY());
    };
    // A point on the rim blocks the ear too, as does another corner at the same place as a, b or
    // c.
    const auto isInTheWay = [&](int p) {
        return p != a && p != b && p != c && turn(b, c, p) >= 0 && turn(c, a, p) >= 0 && turn(a, b, p) >= 0;
    };
    return turn(a, b, c) > 0 && std::ranges::none_of(remaining, isInTheWay);
}

} // namespace ostrel
