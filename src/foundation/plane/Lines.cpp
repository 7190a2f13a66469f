/*
 * Solves for meeting points, nearest points and angles with cross and dot products. The tests on
 * segments express the meeting point as a fraction along each line and then check its range. No
 * function keeps state.
 */
#include "foundation/plane/Lines.h"

#include <algorithm>

namespace ostrel::Utils {
namespace {

bool IntervalsTouch(float a, float b, float u, float v)
{
    return std::max(a, b) >= std::min(u, v) && std::max(u, v) >= std::min(a, b);
}

/// Whether the quotient lies from 0 to 1, without the rounding of a division.
bool IsFraction(float numerator, float denominator)
{
    // Both signs work: -2 over -4 passes, as -2 lies between -4 and 0. Zero over zero passes too,
    // so the caller checks the denominator itself.
    return numerator >= std::min(denominator, 0.0f) && numerator <= std::max(denominator, 0.0f);
}

} // namespace

bool LineSegmentRayTest(Vector2 rayOrigin, Vector2 rayDirection, Vector2 point1, Vector2 point2)
{
    const Vector2 segment = point2 - point1;
    const float denominator = Cross(rayDirection, segment);
    // The cross product shrinks with both lengths, so a very short direction or segment is turned
    // down like a parallel one.
    if (std::abs(denominator) < 1e-6f)
        return false;

    const Vector2 toOrigin = rayOrigin - point1;
    const float alongSegment = Cross(rayDirection, toOrigin) / denominator;
    const float alongRay = Cross(toOrigin, segment) / denominator;
    // From (0,0) with direction (1,0), the segment (-2,-1) to (-2,1) gives 0.5 along the segment
    // and 2 along the ray, a hit behind the origin. An origin on the segment gives 0 and is no
    // hit.
    return alongSegment >= 0 && alongSegment <= 1 && alongRay > 0;
}

std::optional<Vector2> LineSegmentIntersection(Vector2 a, Vector2 b, Vector2 u, Vector2 v)
{
    if (!IntervalsTouch(a.x, b.x, u.x, v.x) || !IntervalsTouch(a.y, b.y, u.y, v.y))
        return std::nullopt;

    const Vector2 first = b - a;
    const Vector2 second = u - v;
    const Vector2 between = a - u;
    const float denominator = Cross(second, first);
    const float alongFirst = Cross(between, second);
    const float alongSecond = Cross(first, between);
    if (denominator == 0 || !IsFraction(alongFirst, denominator) || !IsFraction(alongSecond, denominator))
        return std::nullopt;
    // For (0,0) to (4,0) and (1,-1) to (1,1) the fraction is 2 / 8, which gives (1,0).
    return a + first * alongFirst / denominator;
}

std::optional<Vector2> LineIntersectionPoint(Vector2 ps1, Vector2 pe1, Vector2 ps2, Vector2 pe2)
{
    // Each line is the set of points p with Dot(normal, p) == offset.
    const Vector2 normal1{pe1.y - ps1.y, ps1.x - pe1.x};
    const Vector2 normal2{pe2.y - ps2.y, ps2.x - pe2.x};
    const float delta = Cross(normal1, normal2);
    if (std::abs(delta) < 0.001)
        return std::nullopt;

    const float offset1 = Dot(normal1, ps1);
    const float offset2 = Dot(normal2, ps2);
    return Vector2{normal2.y * offset1 - normal1.y * offset2, normal1.x * offset2 - normal2.x * offset1} / delta;
}

Vector2 SegmentNearestPoint(Vector2 point, Vector2 a, Vector2 b)
{
    const Vector2 segment = b - a;
    if (segment.SqrMagnitude() == 0)
        return a;

    const float t = Dot(point - a, segment) / segment.SqrMagnitude();
    if (t <= 0)
        return a;
    return t >= 1 ? b : a + segment * t;
}

float NormalizePositionBetweenPoints(Vector2 position, Vector2 a, Vector2 b)
{
    // The points a and b must differ, or this divides by zero. Only the distance to b counts: with
    // a at 0 and b at 4, both 3 and 5 give 0.75.
    return 1 - Distance(b, position) / Distance(b, a);
}

float SetFacing(Vector2 direction, float startingAngle)
{
    constexpr float degreesPerRadian = 57.29578f;
    return std::atan2(direction.y, direction.x) * degreesPerRadian + startingAngle;
}

} // namespace ostrel::Utils
