/*
 * Stores, measures, samples and draws an outline whose corners are offsets from `position`.
 * Queries first move the world point or segment into that frame, work on the bare corners, and add
 * `position` to what they return. The loops join the last corner to the first through the helpers
 * for loops, so a repeated last corner is not needed. Random sampling relies on `bounds`, which
 * stretching renews but other changes to the corners leave as it was until `RecomputeBounds` runs.
 */
#include "geometry/polygons/SvgPolygon.h"

#include "foundation/colors/Colors.h"
#include "foundation/logging/Log.h"
#include "foundation/plane/Lines.h"
#include "foundation/random/Rand.h"
#include "geometry/polygons/Planar.h"
#include "platform/graphics/Gizmos.h"
#include "platform/math/Numbers.h"

#include <QMatrix4x4>

#include <numeric>

namespace ostrel {
namespace {

float DegreesBetween(Vector2 u, Vector2 v)
{
    const float lengths = std::sqrt(u.SqrMagnitude() * v.SqrMagnitude());
    // Rounding can push the cosine slightly past 1, where `acos` gives NaN, hence the clamp. A
    // vector without length counts as 0 degrees.
    return lengths < 1e-15f ? 0 : std::acos(std::clamp(Dot(u, v) / lengths, -1.0f, 1.0f)) * radiansToDegrees;
}

/// Whether the edge crosses the half-line that leaves the origin towards (-1, -1). A corner on the diagonal counts as
/// lying below it, so a ray through a corner crosses only one of its two edges, or both where it merely grazes.
bool CrossesRay(Vector2 from, Vector2 to)
{
    const bool endsAbove = to.y > to.x;
    if ((from.y > from.x) == endsAbove)
        return false;
    // The product of two floats is exact in a double, so the sign can be relied on even close to
    // the edge. From (-1, -2) to (-2, -1) the turn is 1 - 4 = -3 and the edge ends above, so it
    // crosses the ray, at (-1.5, -1.5). A turn of zero, with the point on the edge's line, is no
    // crossing.
    const double turn = double{from.x} * to.y - double{from.y} * to.x;
    return endsAbove ? turn < 0 : turn > 0;
}

void DrawLoop(std::span<const Vector2> corners, auto place, Color color, Color vertexColor, float vertexSize)
{
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vector3 previous = place(corners[PreviousInLoop(i, corners.size())]);
        // Set again for each line, since drawing a sphere changes the shared colour.
        Gizmos::color = color;
        Gizmos::DrawLine(previous, place(corners[i]));
        if (vertexColor != Colors::Transparent) {
            Gizmos::color = vertexColor;
            Gizmos::DrawSphere(previous, vertexSize);
        }
    }
}

} // namespace

SvgPolygon::SvgPolygon(Vector2 position, std::vector<Vector2> coordinates, Vector2 worldsize)
    : SvgPolygon(position, std::move(coordinates), worldsize, Rect{})
{
    RecomputeBounds();
}

SvgPolygon::SvgPolygon(Vector2 position, std::vector<Vector2> coordinates, Rect bounds)
    : SvgPolygon(position, std::move(coordinates), Vector2{}, bounds)
{}

SvgPolygon::SvgPolygon(Vector2 position, std::vector<Vector2> coordinates, Vector2 worldsize, Rect bounds)
    : coordinates(std::move(coordinates)), position(position), worldsize(worldsize), bounds(bounds)
{}

SvgPolygon SvgPolygon::CopyAndScale(float x, float y) const
{
    SvgPolygon stretched = *this;
    // `Stretch` renews the bounds of the copy, but `CopyShape` drops them again together with the
    // identifier. A caller that needs bounds must recompute them.
    stretched.Stretch({x, y});
    return stretched.CopyShape();
}

void SvgPolygon::Stretch(Vector2 stretch)
{
    for (Vector2& corner : coordinates)
        corner = Scale(corner, stretch);
    // Scaling the position too makes this a stretch about the world's origin, so neighbouring
    // outlines keep fitting together. A single negative factor mirrors the outline and thereby
    // reverses its loop direction.
    position = Scale(position, stretch);
    RecomputeBounds();
}

int SvgPolygon::RemoveAcuteAngles(float degreeThreshold)
{
    int moved = 0;
    // Works in place, so a corner that has moved is already the neighbour by which the next one is
    // judged. With neighbours (0, 0) and (0, 2), a corner at (10, 1) has about 11 degrees; a
    // threshold of 20 moves it to (0, 1). A corner that repeats its neighbour has 0 degrees and
    // moves under any positive threshold.
    for (size_t i = 0; i < coordinates.size(); ++i) {
        const Vector2 previous = coordinates[PreviousInLoop(i, coordinates.size())];
        const Vector2 next = coordinates[NextInLoop(i, coordinates.size())];
        if (DegreesBetween(coordinates[i] - previous, coordinates[i] - next) < degreeThreshold) {
            coordinates[i] = (previous + next) / 2;
            ++moved;
        }
    }
    return moved;
}

Rect SvgPolygon::ComputeBounds(Vector2, std::span<const Vector2> coordinates)
{
    if (coordinates.empty())
        return {};
    const auto [left, right] = std::ranges::minmax(coordinates, {}, &Vector2::x);
    const auto [bottom, top] = std::ranges::minmax(coordinates, {}, &Vector2::y);
    return Rect::MinMax({left.x, bottom.y}, {right.x, top.y});
}

int SvgPolygon::ComputeLoopDirection() const
{
    // Too few corners have no direction, and calling them correct keeps `FixLoopDirection` from
    // touching them.
    return coordinates.size() < 3 ? CorrectDirection : LoopDirection(coordinates);
}

void SvgPolygon::ReverseLoopDirection()
{
    std::ranges::reverse(coordinates);
}

bool SvgPolygon::FixLoopDirection()
{
    if (ComputeLoopDirection() == CorrectDirection)
        return false;
    ReverseLoopDirection();
    return true;
}

Vector2 SvgPolygon::ComputeAverage() const
{
    if (coordinates.empty())
        return position;
    return position + std::accumulate(coordinates.begin(), coordinates.end(), Vector2{}) / coordinates.size();
}

Vector2 SvgPolygon::ComputeCentroid() const
{
    float doubleArea = 0;
    float noise = 0;
    Vector2 moment;
    for (size_t i = 0; i < coordinates.size(); ++i) {
        const Vector2 from = coordinates[i];
        const Vector2 to = coordinates[NextInLoop(i, coordinates.size())];
        const float cross = Utils::Cross(from, to);
        doubleArea += cross;
        noise += (std::abs(from.x * to.y) + std::abs(from.y * to.x)) * std::numeric_limits<float>::epsilon();
        moment += (from + to) * cross;
    }
    // Corners on one line seldom sum to exactly zero, and dividing by what rounding left would land anywhere.
    if (std::abs(doubleArea) <= noise)
        return ComputeAverage();
    // The sign of the area cancels, so both loop directions give the same centre. For the square
    // from (0, 0) to (4, 4), the doubled area is 32 and the moment (192, 192), and dividing by 96
    // gives (2, 2).
    return moment / (3 * doubleArea) + position;
}

bool SvgPolygon::Contains(Vector2 point, float) const
{
    const Vector2 origin = point - position;
    bool isInside = false;
    // Each crossing flips the answer, so an area that the outline covers twice counts as outside.
    // Two edges that share a corner compute the same difference for it and agree on its side of
    // the ray; otherwise a crossing there could be missed or counted twice.
    for (size_t i = 0; i < coordinates.size(); ++i)
        isInside ^= CrossesRay(coordinates[PreviousInLoop(i, coordinates.size())] - origin, coordinates[i] - origin);
    return isInside;
}

std::optional<LineIntersectsPolygon> SvgPolygon::Intersection(Vector2 a, Vector2 b) const
{
    // Tests every edge, and the hit it picks need not be the one closest to `a`.
    const auto all = IntersectionAll(a, b);
    return all.empty() ? std::nullopt : std::optional(all.front());
}

std::vector<LineIntersectsPolygon> SvgPolygon::IntersectionAll(Vector2 a, Vector2 b) const
{
    std::vector<LineIntersectsPolygon> all;
    for (size_t i = 0; i < coordinates.size(); ++i) {
        const size_t next = NextInLoop(i, coordinates.size());
        // Moving the two ends into the outline's frame spares moving every corner. The closing
        // edge of four corners is reported as 3 and 0.
        if (const auto hit =
                Utils::LineSegmentIntersection(a - position, b - position, coordinates[i], coordinates[next]))
            all.emplace_back(*hit + position, i, next);
    }
    return all;
}

Vector2 SvgPolygon::NearestPointOnBorder(Vector2 worldpos) const
{
    if (coordinates.size() < 2) {
        Log::Warning("Computing NearestPointOnBorder on a SvgPolygon instance without coordinates.");
        return {};
    }
    const Vector2 point = worldpos - position;
    // The closing edge provides the first candidate, so the loop needs only the edges between
    // successive corners. On a tie the earlier edge wins.
    Vector2 nearest = Utils::SegmentNearestPoint(point, coordinates.back(), coordinates.front());
    for (size_t i = 1; i < coordinates.size(); ++i) {
        const Vector2 candidate = Utils::SegmentNearestPoint(point, coordinates[i - 1], coordinates[i]);
        if ((candidate - point).SqrMagnitude() < (nearest - point).SqrMagnitude())
            nearest = candidate;
    }
    return nearest + position;
}

Vector2 SvgPolygon::RandomPoint(IRand& rng, int timeout) const
{
    // Draws from the bounding box until a point falls inside the outline, so `bounds` must be up
    // to date.
    const Rect area = absBounds();
    for (int tries = 1; tries < timeout; ++tries) {
        // Braces evaluate from left to right: x is always drawn before y, which keeps the points
        // of a seeded generator repeatable.
        const Vector2 point{rng.RandomFloat(area.x, area.Max().x), rng.RandomFloat(area.y, area.Max().y)};
        if (Contains(point))
            return point;
    }
    Log::Warning("Could not generate a randompoint inside SVGPolygon with ident '{0}'.", ident);
    return position;
}

Vector2 SvgPolygon::RandomPoint() const
{
    return RandomPoint(Rand::Default());
}

Vector2 SvgPolygon::RandomPoint(int seed) const
{
    Rand::Default().Seed(seed);
    return RandomPoint();
}

std::vector<Vector2> SvgPolygon::ToPath() const
{
    return ToPath(1, QMatrix4x4());
}

std::vector<Vector2> SvgPolygon::ToPath(float upscale, const QMatrix4x4& transform) const
{
    std::vector<Vector2> path;
    for (const Vector2 corner : coordinates) {
        const Vector2 world = corner + position;
        const QVector3D placed = transform.map(QVector3D(world.x, world.y, 0)) * upscale;
        // Truncation goes towards zero: 12.7 becomes 12 and -12.7 becomes -12. A larger `upscale`
        // keeps more of the fraction, as 1.2345 at 1000 becomes 1234.
        path.push_back({std::trunc(placed.x()), std::trunc(placed.y())});
    }
    return path;
}

std::vector<BorderVertex> SvgPolygon::ToBorder() const
{
    std::vector<BorderVertex> border;
    for (const auto [x, y] : ToPath())
        border.emplace_back(x, y, 0.0f);
    return border;
}

void SvgPolygon::DrawGizmos(Color color, float z, Color vertexColor, float vertexSize) const
{
    const auto place = [&](Vector2 corner) { return Vector3::From(position + corner, z); };
    DrawLoop(coordinates, place, color, vertexColor, vertexSize);
}

void SvgPolygon::DrawGizmos(Color color, float z) const
{
    DrawGizmos(color, z, Colors::Transparent, 2);
}

void SvgPolygon::DrawGizmos(Color color, const QMatrix4x4& transform, Color vertexColor, float vertexSize) const
{
    // `mapVector` ignores the fourth column, so the 1 in z is what brings in the third column as
    // translation. The corners have 0 there, or they would be translated a second time. `ToPath`
    // differs: its `map` takes the translation from the fourth column.
    const QVector3D origin = transform.mapVector({position.x, position.y, 1});
    const auto place = [&](Vector2 corner) {
        const QVector3D placed = origin + transform.mapVector({corner.x, corner.y, 0});
        return Vector3{placed.x(), placed.y(), placed.z()};
    };
    DrawLoop(coordinates, place, color, vertexColor, vertexSize);
}

void SvgPolygon::DrawGizmos(Color color, const QMatrix4x4& transform) const
{
    DrawGizmos(color, transform, Colors::Transparent, 0);
}

void SvgPolygon::DrawGizmos(Color color) const
{
    // Under the identity matrix the 1 in z remains, so the outline is drawn at z = 1.
    DrawGizmos(color, QMatrix4x4());
}

bool SvgPolygon::InModRange(int a, int b, int value, int modspace)
{
    // Widened first, because the difference of two ints can overflow an int. `modspace` must not
    // be zero.
    return (qint64{b} - a) % modspace >= (qint64{value} - a) % modspace;
}

} // namespace ostrel
