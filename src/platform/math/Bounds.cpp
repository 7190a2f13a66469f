/*
 * Finds the box around a set of points.
 */
#include "platform/math/Bounds.h"

#include <algorithm>

namespace ostrel {

Bounds Bounds::Around(std::span<const Vector3> points)
{
    if (points.empty())
        return {};
    // Starting from a point and not from zero keeps the origin out of boxes that lie away from it.
    Vector3 min = points.front();
    Vector3 max = min;
    for (const Vector3 point : points) {
        min = {std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)};
    }
    return MinMax(min, max);
}

} // namespace ostrel
