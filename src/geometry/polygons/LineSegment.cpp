/*
 * Answers queries about a segment by treating its points as `a` plus a fraction of `Direction()`,
 * with the nearest point and the quadratic left to shared helpers.
 */
#include "geometry/polygons/LineSegment.h"

#include "foundation/arithmetic/Arithmetic.h"
#include "foundation/logging/Log.h"
#include "foundation/plane/Lines.h"
#include "foundation/serialization/Context.h"

namespace ostrel {

Vector2 LineSegment::operator[](int index) const
{
    if (index != 0 && index != 1)
        Log::Error("Linesegment indexing out-of-bounds at index {0}", index);
    return index == 1 ? b : a;
}

Vector2 LineSegment::Nearest(Vector2 point) const
{
    return Utils::SegmentNearestPoint(point, a, b);
}

void LineSegment::Serialize(Context& context, SerializationVersion, Phase)
{
    context.SerializeTogether(a, b);
}

std::vector<Vector2> Utils::CircleLinesegment(Vector2 discPos, float radius, const LineSegment& line)
{
    const Vector2 direction = line.Direction();
    const Vector2 start = line.a - discPos;
    // Puts `a + direction * t` into the circle's equation. For radius 5 around the origin, the
    // segment from (-10, 0) to (10, 0) gives 400t² - 400t + 75 = 0, so t is 0.75 and 0.25.
    auto roots = SolveQuadratic(line.LengthSq(), 2 * Dot(start, direction), start.SqrMagnitude() - radius * radius);
    if (roots.size() == 1)
        roots.push_back(roots.front());

    std::vector<Vector2> points;
    // Other roots lie on the line beyond the ends, so a segment wholly inside the circle gives no
    // points.
    for (const float t : roots)
        if (t >= 0 && t <= 1)
            points.push_back(line.a + direction * t);
    return points;
}

} // namespace ostrel
