/*
 * Turns closed loops of corners into geometry that follows sampled terrain: upright ribbons, flat
 * strips, beams and border points. The mesh generators resample the loop with GenerateOutline,
 * move the samples sideways with Shrink, then walk StepsOf and join both loops with two triangles
 * per segment and surface. One index serves both loops, so Shrink must return one vertex for each
 * it gets, in the same order. A refused interval gives an empty outline and so a builder without
 * triangles.
 */
#include "geometry/terrain/MeshTool3d.h"

#include "foundation/colors/Colors.h"
#include "foundation/logging/Log.h"
#include "foundation/plane/Lines.h"
#include "geometry/debug/DebugGizmos.h"
#include "geometry/polygons/Planar.h"
#include "platform/math/Numbers.h"

namespace ostrel {
namespace {

/// A length that is too short to count.
constexpr float hair = 0.00001f;

bool AcceptInterval(float interval)
{
    // Tests for what is allowed, so that NaN is refused along with zero and negative intervals.
    if (interval > 0)
        return true;
    Log::Error("Cannot sample an outline at an interval of {0}.", interval);
    return false;
}

/// How a corner moves when its loop moves one unit to the right.
Vector2 InsetDirection(Vector2 toPrevious, Vector2 toNext)
{
    const Vector2 back = toPrevious.Normalized();
    // Corners on a straight line need no miter. Where the loop doubles straight back, the two
    // normals would cancel out and leave their mean without a direction, so that case ends here
    // too.
    if (std::abs(Utils::Cross(toPrevious, toNext)) < hair)
        return LeftOf(back);
    const Vector2 miter = LerpUnclamped(LeftOf(back), RightOf(toNext.Normalized()), 0.5f).Normalized();
    // Dividing by the sine keeps the moved segments at full distance, but sharp corners would
    // shoot far out. At a right angle the factor would be 1.41 and is held to 1.25.
    return miter * std::clamp(1 / Utils::Cross(back, miter), 0.75f, 1.25f);
}

/// One segment of a loop: its corners, and the length of the loop up to each.
struct Step
{
    size_t from;
    size_t to;
    float start;
    float end;
};

std::vector<Step> StepsOf(const MeshTool3d::Loop& loop)
{
    // The last step leads back to the first corner: a square with sides of 2 gets the starts 0, 2,
    // 4 and 6, and a final end of 8.
    std::vector<Step> steps;
    float length = 0;
    for (size_t i = 0; i < loop.size(); ++i) {
        const size_t next = NextInLoop(i, loop.size());
        steps.push_back({i, next, length, length + Distance(loop[i]->position, loop[next]->position)});
        length = steps.back().end;
    }
    return steps;
}

// Height counts against z: raising a vertex at z 5 by 2 puts it at 3. The result is a new vertex,
// so callers can set its uv without touching the shared one.
Vertex Raised(const VertexRef& vertex, float height)
{
    return *vertex - Vector3{0, 0, height};
}

BorderVertex::Quantized Quantize(Vector3 position)
{
    const auto [x, y, z] = position * BorderVertex::clipperScaling;
    return {RoundToInt(x), RoundToInt(y), RoundToInt(z)};
}

} // namespace

MeshTool3d::Loop MeshTool3d::GenerateLineLoop(const SvgPolygon& svgpolygon) const
{
    Loop loop;
    for (const Vector2 corner : svgpolygon.coordinates) {
        const Vector2 point = corner + svgpolygon.position;
        bool success = false;
        // SampleAt sets `success` before the condition reads it. A corner that misses is dropped,
        // so the loop can be shorter than the polygon.
        if (const Vertex sample = SampleAt(point, success); success)
            loop.push_back(Share(sample));
        else
            Log::Editor("Could not sample SvgPolygon coordinate in meshtool at {0}. Skipping vertex.", point);
    }
    std::ranges::reverse(loop);
    return loop;
}

MeshTool3d::Loop MeshTool3d::GenerateOutline(const Loop& coordinates, Samplers samplers, float interval)
{
    if (!AcceptInterval(interval))
        return {};

    Loop outline;
    // Each sample and each change of segment takes one.
    int stepsLeft = 100'000;
    for (size_t i = 0; i < coordinates.size() && stepsLeft > 0; ++i, --stepsLeft) {
        // The first segment is the one that closes the loop, so the outline starts at the last
        // corner.
        const LineSegment segment(coordinates[PreviousInLoop(i, coordinates.size())]->position.XY(),
                                  coordinates[i]->position.XY());
        const float length = segment.Length();
        // Coinciding corners would spoil the division below; the negated test catches NaN as well.
        if (!(length > hair))
            continue;
        const Vector2 ahead = segment.Direction() / length;
        // Sampling starts afresh at each corner: a length of 10 at interval 4 gives 0, 4 and 8,
        // and the far end comes from the next segment. The step budget also ends the loop when the
        // interval is too small to change `t`.
        for (float t = 0; (ahead * t).Magnitude() / length < 1 && stepsLeft > 0; t += interval, --stepsLeft)
            outline.push_back(Share(GetSampleClosestToCamera(samplers, segment.a + ahead * t + LeftOf(ahead) * hair)));
    }
    return outline;
}

// A positive thickness moves to the right of travel, which is inward on a clockwise loop with y
// up; a negative one moves to the left. Directions come from the untouched outline, so one move
// does not affect the next.
MeshTool3d::Loop MeshTool3d::Shrink(const Loop& outline, Samplers samplers, float thickness)
{
    Loop moved;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2 corner = outline[i]->position.XY();
        const Vector2 toPrevious = outline[PreviousInLoop(i, outline.size())]->position.XY() - corner;
        const Vector2 toNext = outline[NextInLoop(i, outline.size())]->position.XY() - corner;
        moved.push_back(
            Share(GetSampleClosestToCamera(samplers, corner + InsetDirection(toPrevious, toNext) * thickness)));
    }
    return moved;
}

MeshTool3d::Loop MeshTool3d::Shrink(const Loop& outline, const MeshTool3d& sampler, float thickness)
{
    return Shrink(outline, std::array{&sampler}, thickness);
}

MeshBuilder MeshTool3d::GenerateRibbon(const Loop& loop, Samplers samplers, float interval, float height, float slant)
{
    const Loop outline = GenerateOutline(loop, samplers, interval);
    // Without slant both loops hold the same vertices, so the feet are cloned before their uv is
    // set.
    const Loop lower = slant == 0 ? outline : Shrink(outline, samplers, slant);

    MeshBuilder builder(3 * outline.size());
    for (const auto [from, to, start, end] : StepsOf(outline)) {
        const Vertex footFrom = lower[from]->Clone().SetUv1(start, 0).SetUv2(0, 0);
        const Vertex footTo = lower[to]->Clone().SetUv1(end, 0).SetUv2(1, 0);
        const Vertex topTo = Raised(outline[to], height).SetUv1(end, 1).SetUv2(1, 1);
        const Vertex topFrom = Raised(outline[from], height).SetUv1(start, 1).SetUv2(0, 1);
        builder.AddTriangle(footFrom, topTo, topFrom);
        builder.AddTriangle(footTo, topTo, footFrom);
    }
    return builder;
}

MeshBuilder MeshTool3d::GenerateStrip(const Loop& loop, Samplers samplers, float interval, float inset, float outset)
{
    const Loop outline = GenerateOutline(loop, samplers, interval);
    const Loop inner = Shrink(outline, samplers, inset);
    const Loop outer = outset == 0 ? outline : Shrink(outline, samplers, -outset);

    // Consecutive quads share their vertices with the builder, so each keeps what was written to it last.
    const auto mark = [](const VertexRef& vertex, float length, float side) {
        // The old uv1 must reach uv2 before it is overwritten. Later corners get the same length
        // twice. The first gets 0, then the full length in the closing step, and ends with the
        // full length in uv1 and 0 in uv2.
        vertex->SetUv2(vertex->uv1).SetUv1(length, side);
    };
    MeshBuilder builder(3 * outline.size());
    for (const auto [from, to, start, end] : StepsOf(outer)) {
        mark(outer[from], start, 0);
        mark(outer[to], end, 0);
        mark(inner[from], start, 1);
        mark(inner[to], end, 1);
        builder.AddTriangle(outer[from], inner[to], inner[from]);
        builder.AddTriangle(outer[to], inner[to], outer[from]);
    }
    return builder;
}

// Builds the top and both side walls, but no underside. The walls write uv1 on copies, so the top
// keeps the sampled values.
MeshBuilder MeshTool3d::GenerateBeam(const Loop& loop, Samplers samplers, float thickness, float interval, float height)
{
    const Loop outer = GenerateOutline(loop, samplers, interval);
    const Loop inner = Shrink(outer, samplers, thickness);
    const auto top = [&](const VertexRef& vertex) { return Raised(vertex, height); };
    const auto wallTop = [&](const VertexRef& vertex, float length) { return top(vertex).SetUv1(length, 1); };
    const auto wallFoot = [](const VertexRef& vertex, float length) { return vertex->Clone().SetUv1(length, 0); };

    MeshBuilder builder(3 * outer.size());
    for (const auto [from, to, start, end] : StepsOf(outer)) {
        builder.AddTriangle(top(outer[from]), top(inner[to]), top(inner[from]));
        builder.AddTriangle(top(outer[to]), top(inner[to]), top(outer[from]));

        builder.AddTriangle(wallFoot(outer[from], start), wallTop(outer[to], end), wallTop(outer[from], start));
        builder.AddTriangle(wallTop(outer[to], end), wallFoot(outer[from], start), wallFoot(outer[to], end));

        // Wound the opposite way from the outer wall, because it faces the other side. Its lengths
        // are those of the outer loop.
        builder.AddTriangle(wallFoot(inner[from], start), wallTop(inner[from], start), wallTop(inner[to], end));
        builder.AddTriangle(wallFoot(inner[to], end), wallFoot(inner[from], start), wallTop(inner[to], end));
    }
    return builder;
}

std::vector<BorderVertex> MeshTool3d::GenerateBorderVertices(Samplers meshtools, const SvgPolygon& polygon,
                                                             float sampleInset, float interval)
{
    if (!AcceptInterval(interval))
        return {};

    Loop outline;
    for (size_t i = 0; i < polygon.coordinates.size(); ++i) {
        const LineSegment edge(polygon.WorldCorner(i), polygon.WorldCorner(NextInLoop(i, polygon.coordinates.size())));
        const Vertex from = GetSampleClosestToCamera(meshtools, edge.a);
        const Vertex to = GetSampleClosestToCamera(meshtools, edge.b);
        DebugGizmos::DrawLine("polygon", from.position, to.position, Colors::Yellow);

        // Rounding up keeps the spacing even and within the interval: an edge of 10 at interval 4
        // gets 3 samples, 3.33 apart. An edge without length gets none, so the division by `count`
        // is not reached.
        const int count = TruncateToInt(std::ceil(edge.Length() / interval));
        for (int j = 0; j < count; ++j)
            outline.push_back(Share(
                GetSampleClosestToCamera(meshtools, LerpUnclamped(edge.a, edge.b, static_cast<float>(j) / count))));
    }

    // The sign of the loop direction picks the side to which the samples move.
    const Loop inner = Shrink(outline, meshtools, polygon.ComputeLoopDirection() * sampleInset);
    std::vector<BorderVertex> border;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector3 onBorder = outline[i]->position;
        const Vector3 inside = inner[i]->position;
        DebugGizmos::DrawCube("shurnk", inside, Colors::Red);
        DebugGizmos::DrawLine("line", onBorder, inside);
        DebugGizmos::DrawCube("outline", onBorder);
        border.emplace_back(Quantize(onBorder), (inside - onBorder).Normalized());
    }
    return border;
}

} // namespace ostrel
