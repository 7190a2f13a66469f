#pragma once

#include "platform/math/Vector.h"

#include <optional>

/// Tests on segments, rays and lines in the plane, with y up.
namespace ostrel::Utils {

constexpr float Cross(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// 1, -1 or 0.
constexpr int CrossSign(Vector2 a, Vector2 b)
{
    const float cross = Cross(a, b);
    return (cross > 0) - (cross < 0);
}

/// Zero counts as either sign.
constexpr bool same_sign(float a, float b)
{
    return a * b >= 0;
}

/// 1 when p lies on the line from p1 to p2 or to its left, else -1.
constexpr float SideToLine(Vector2 p1, Vector2 p2, Vector2 p)
{
    return Cross(p2 - p1, p - p1) >= 0 ? 1 : -1;
}

/// Whether the segment, both ends included, crosses the half-line that leaves the origin *against* the direction.
bool LineSegmentRayTest(Vector2 rayOrigin, Vector2 rayDirection, Vector2 point1, Vector2 point2);

/// Where the segment from a to b meets the one from u to v. Touching counts; parallel segments never meet.
std::optional<Vector2> LineSegmentIntersection(Vector2 a, Vector2 b, Vector2 u, Vector2 v);

/// Where two endless lines meet, each given by two points. None when they are all but parallel.
std::optional<Vector2> LineIntersectionPoint(Vector2 ps1, Vector2 pe1, Vector2 ps2, Vector2 pe2);

Vector2 SegmentNearestPoint(Vector2 point, Vector2 a, Vector2 b);

/// 1 at b, 0 as far from b as a is, and negative beyond that.
float NormalizePositionBetweenPoints(Vector2 position, Vector2 a, Vector2 b);

/// The direction's angle from the x axis plus the starting angle, in degrees.
float SetFacing(Vector2 direction, float startingAngle);

} // namespace ostrel::Utils
