#pragma once

#include "foundation/error/Error.h"
#include "geometry/polygons/BorderVertex.h"
#include "geometry/polygons/CatmullRom.h"
#include "geometry/polygons/Intersection.h"
#include "geometry/polygons/LineSegment.h"
#include "geometry/polygons/UIAnchors.h"
#include "platform/math/Color.h"

#include <optional>
#include <span>
#include <vector>

class QMatrix4x4;

namespace ostrel {

class IRand;

class Stretchable
{
public:
    virtual void Stretch(Vector2 stretch) = 0;

protected:
    ~Stretchable() = default;
};

/// The outline of a map zone, with y up. Its corners are relative to `position`; the points that queries take and give
/// are in world units unless they say otherwise.
class SvgPolygon final : public Stretchable
{
public:
    struct BorderDetail;

    static constexpr float worldMapScale = 1;
    /// The loop direction that every outline should have: counter-clockwise.
    static constexpr int CorrectDirection = -1;

    SvgPolygon() = default;
    /// Computes the bounds.
    SvgPolygon(Vector2 position, std::vector<Vector2> coordinates, Vector2 worldsize = {});
    SvgPolygon(Vector2 position, std::vector<Vector2> coordinates, Rect bounds);
    SvgPolygon(Vector2 position, std::vector<Vector2> coordinates, Vector2 worldsize, Rect bounds);

    /// Reads the "polygon" elements of an SVG drawing whose page is `worldsize` large, outer groups first. The page's
    /// centre becomes the origin, and a corner less than 6 units from one of a later outline moves onto it.
    /// Faulty polygons are logged and mended; only a text that is no SVG document fails.
    static ErrorOr<std::vector<SvgPolygon>> ParseFromXml(const QString& xmldata, Vector2 worldsize);

    /// A copy without identifier and bounds.
    SvgPolygon CopyShape() const { return {position, coordinates, worldsize, Rect{}}; }
    /// As `CopyShape`, with the position and the corners scaled.
    SvgPolygon CopyAndScale(float x, float y) const;
    void Stretch(Vector2 stretch) override;
    /// Moves each corner that is sharper than the threshold to the middle of its neighbours, and counts them.
    int RemoveAcuteAngles(float degreeThreshold);

    /// Relative to the position, which takes no part.
    static Rect ComputeBounds(Vector2 position, std::span<const Vector2> coordinates);
    void RecomputeBounds() { bounds = ComputeBounds(position, coordinates); }
    Rect absBounds() const { return {position.x + bounds.x, position.y + bounds.y, bounds.width, bounds.height}; }
    UIAnchors GetAnchors(const UIAnchors::Transform& transform) const { return {absBounds(), transform}; }

    /// +1 for a clockwise loop, -1 for a counter-clockwise one and for fewer than three corners.
    int ComputeLoopDirection() const;
    void ReverseLoopDirection();
    /// Whether the loop had to be reversed.
    bool FixLoopDirection();

    Vector2 WorldCorner(size_t index) const { return coordinates[index] + position; }
    /// The mean of the corners.
    Vector2 ComputeAverage() const;
    /// The centre of the area; of an outline without area, the mean of its corners.
    Vector2 ComputeCentroid() const;

    /// By the even-odd rule. The scale takes no part.
    bool Contains(Vector2 point, float scale = 1) const;
    /// The first edge, in the order of the corners, that the segment crosses.
    std::optional<LineIntersectsPolygon> Intersection(Vector2 a, Vector2 b) const;
    std::vector<LineIntersectsPolygon> IntersectionAll(Vector2 a, Vector2 b) const;
    Vector2 NearestPointOnBorder(Vector2 worldpos) const;

    /// A point inside, found within `timeout` - 1 tries; else `position`, with a warning.
    Vector2 RandomPoint(IRand& rng, int timeout = 1000) const;
    Vector2 RandomPoint() const;
    /// Seeds the generator that the whole program shares.
    Vector2 RandomPoint(int seed) const;

    /// The corners in world units, truncated to whole numbers.
    std::vector<Vector2> ToPath() const;
    /// The corners in world units, transformed, scaled up and then truncated.
    std::vector<Vector2> ToPath(float upscale, const QMatrix4x4& transform) const;
    /// As `ToPath`: the corners are not scaled to quantised units.
    std::vector<BorderVertex> ToBorder() const;

    /// Moves each corner along its bisector, by at most 1.87 times the offset.
    SvgPolygon Grow(float offset) const;
    SvgPolygon Shrink(float offset) const { return Grow(-offset); }
    /// A true offset. Of several pieces the one with the most corners is kept; an outline that vanishes has none.
    SvgPolygon GrowSlowAndAccurate(float offset) const;
    SvgPolygon ShrinkSlowAndAccurate(float offset) const { return GrowSlowAndAccurate(-offset); }

    /// Follows two outlines from their closest corners, at most 100 steps each way, while they stay less than
    /// `maxDivergence` apart. `spam` logs the range.
    static BorderDetail SharedBorder(const SvgPolygon& a, const SvgPolygon& b, float maxDivergence, bool spam = false);
    /// One outline around two neighbours, without identifier and bounds.
    static SvgPolygon Merge(const SvgPolygon& a, const SvgPolygon& b);
    /// The union of the outlines, each placed by its matrix. Holes come as clockwise outlines; pieces of five corners
    /// or fewer are dropped.
    static std::vector<SvgPolygon> Merge(std::span<const SvgPolygon> polygons, std::span<const QMatrix4x4> matrices);

    // Curves have about `quality` points for each corner and are relative to `position`.
    std::vector<Vector2> BezierCurve(int quality) const;
    std::vector<Vector2> MidPointCubicCurve(int quality) const;
    /// Runs from the first corner to the last without closing.
    std::vector<Vector2> CatmullSpline(CatmullRomType type, int quality) const;
    /// Closed and uniform.
    std::vector<Vector2> CatmullSpline(int quality) const;

    /// The corners get spheres unless `vertexColor` is `Colors::Transparent`.
    void DrawGizmos(Color color, float z, Color vertexColor, float vertexSize) const;
    void DrawGizmos(Color color, float z) const;
    /// The matrix acts on (x, y, 1): its third column is the translation.
    void DrawGizmos(Color color, const QMatrix4x4& transform, Color vertexColor, float vertexSize) const;
    void DrawGizmos(Color color, const QMatrix4x4& transform) const;
    void DrawGizmos(Color color) const;

    /// Compares the remainders of `b` - `a` and `value` - `a`, which keep their signs.
    static bool InModRange(int a, int b, int value, int modspace);

    QString ident;
    /// An open loop: the last corner is not repeated.
    std::vector<Vector2> coordinates;
    Vector2 position;
    /// The size of the map that the outline was read for.
    Vector2 worldsize;
    /// Relative to `position`.
    Rect bounds;
};

/// The stretch of border that two outlines share.
struct SvgPolygon::BorderDetail
{
    SvgPolygon a;
    SvgPolygon b;
    /// Along `a`, against its direction, in world units.
    std::vector<LineSegment> linesegments;
    /// The corners of `a` at which the border ends: walking forward, then walking backward.
    std::array<int, 2> offsets_a{};
    /// The corners of `b` at the same two ends.
    std::array<int, 2> offsets_b{};
    float edgeLength = 0;
};

} // namespace ostrel
