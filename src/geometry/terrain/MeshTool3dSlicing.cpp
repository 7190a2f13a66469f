/*
 * Cuts a terrain along a polygon and keeps the part inside or outside. `FindInvolved` picks the
 * triangles near the polygon, and `Slice` copies them, inserts the polygon's corners as vertices
 * and then calls `CutAlong` until a pass makes nothing new. `SliceAndKeep` drops the pieces on the
 * unwanted side, and `Cutout` adds the untouched triangles back. The triangle list and the grid
 * change together in `AddTriangle` and `RemoveTriangleAt`, which is why neighbours can be
 * recomputed without refilling the grid.
 */
#include "geometry/terrain/MeshTool3d.h"

#include "foundation/arithmetic/Arithmetic.h"
#include "foundation/colors/Colors.h"
#include "foundation/datastructures/Extrema.h"
#include "foundation/extensions/Collections.h"
#include "foundation/logging/Log.h"

#include <tuple>

namespace ostrel {
namespace {

// A triangle that the outline merely passes through, with no corner of either inside the other, is
// not found here. The rings of neighbours in `FindInvolved` are there to reach such triangles.
bool Touches(const SvgPolygon& polygon, const Triangle& triangle)
{
    return std::ranges::any_of(triangle.Corners(), [&](Vector2 corner) { return polygon.Contains(corner); }) ||
           std::ranges::any_of(polygon.coordinates,
                               [&](Vector2 corner) { return triangle.Contains(corner + polygon.position); });
}

/// Whether a corner lies within the tolerance of the longest side, or the triangle has no area.
bool IsThin(Vector2 a, Vector2 b, Vector2 c, float tolerance)
{
    const Vector2 u = b - a, v = c - a;
    const double twiceArea = double(u.x) * v.y - double(u.y) * v.x;
    const double longest = std::max({(b - a).SqrMagnitude(), (c - b).SqrMagnitude(), (a - c).SqrMagnitude()});
    // Twice the area divided by the longest side is the height over it, and `longest` is already
    // squared, so this compares the squared height with the tolerance. A height of 0.001 over a
    // side of 10 gives 0.0001 against 0.0002 at a tolerance of 0.000002, which is thin.
    return twiceArea * twiceArea <= tolerance * longest;
}

/// The first point at which the polygon crosses an edge of the triangle where a cut leaves no thin part. A thin part
/// keeps a corner close to one of its sides, where the outline passes again, and cutting there would go on at every
/// pass, a little farther along each time.
std::optional<Vector2> FindCrossing(const SvgPolygon& polygon, const Triangle& triangle, float tolerance)
{
    const auto [a, b, c] = triangle.Corners();
    // A cut on the edge leaves two parts, one on each side of the line to the opposite corner, and
    // both are tested. A crossing at a corner leaves a part without area and is passed over.
    for (const auto [from, to, opposite] : {std::array{a, b, c}, {a, c, b}, {b, c, a}})
        for (const LineIntersectsPolygon& crossing : polygon.IntersectionAll(from, to))
            if (const Vector2 cut = crossing.location;
                !IsThin(from, cut, opposite, tolerance) && !IsThin(cut, to, opposite, tolerance))
                return cut;
    return std::nullopt;
}

/// `MeshTool3d::epsilon` at the reach it suits, and in proportion elsewhere: rounding grows with the coordinates, and
/// so does the square of a distance or an area.
float ToleranceFor(const SvgPolygon& polygon, const Triangles& triangles)
{
    float reach = 0;
    const auto extend = [&](Vector2 point) { reach = std::max({reach, std::abs(point.x), std::abs(point.y)}); };
    for (const Vector2 corner : polygon.coordinates)
        extend(corner + polygon.position);
    for (const TriangleRef& triangle : triangles)
        for (const Vector2 corner : triangle->Corners())
            extend(corner);
    // A reach of 25 gives scale 1 and plain `epsilon`; a reach of 1000 gives scale 40 and 1600
    // times as much, 0.0032.
    const float scale = reach / MeshTool3d::toleranceReach;
    return MeshTool3d::epsilon * scale * scale;
}

} // namespace

void MeshTool3d::AddTriangle(const TriangleRef& triangle)
{
    triangles.push_back(triangle);
    triangleGrid.Add(triangle);
}

void MeshTool3d::RemoveTriangleAt(int index)
{
    // Must come first, since the removal below puts another triangle at this index.
    triangleGrid.Remove(triangles[index]);
    std::ignore = Extensions::RemoveAtSwap(triangles, index); // Every caller walks the list's own indices.
}

Triangles MeshTool3d::SplitAt(int index, const VertexRef& vertex, Slivers slivers)
{
    // Copies the references, so the corners outlive the triangle removed next.
    const auto [a, b, c] = triangles[index]->vertices;
    RemoveTriangleAt(index);

    // Each part has the new vertex in place of one corner, which keeps the winding. If the vertex
    // lies on an edge, the part along that edge has no area.
    Triangles parts{std::make_shared<Triangle>(a, vertex, c), std::make_shared<Triangle>(a, b, vertex),
                    std::make_shared<Triangle>(vertex, b, c)};
    if (slivers == Slivers::Drop)
        std::erase_if(parts, [&](const TriangleRef& part) { return !(part->Area() > tolerance); });
    for (const TriangleRef& part : parts)
        AddTriangle(part);
    return parts;
}

int MeshTool3d::GetTriangleAt(Vector2 pos, float tolerance) const
{
    Extrema<int> distances;
    for (int i = 0; i < std::ssize(triangles); ++i) {
        if (triangles[i]->Contains(pos))
            return i;
        distances.Consider(triangles[i]->SqDistanceTo(pos), i);
    }
    return distances.minima < tolerance ? distances.minimaData.front() : -1;
}

Triangles MeshTool3d::Insert(Vector2 coordinate, TriangleRef& parent)
{
    const int index = GetTriangleAt(coordinate, tolerance);
    if (index < 0) {
        Log::Error("Could not insert coordinate. It does not lie inside any triangle. There are {0} triangles.",
                   triangles.size());
        parent = nullptr;
        return {};
    }

    // Keeps the triangle alive for the caller after the split has taken it off the list.
    parent = triangles[index];
    const VertexRef vertex = vertices.emplace_back(Share({coordinate, *parent}));
    if (std::isnan(vertex->position.z)) {
        parent->DrawGizmos("NaN", Colors::Red);
        return {};
    }
    return SplitAt(index, vertex, Slivers::Keep);
}

std::pair<VertexRef, Triangles> MeshTool3d::Triangulate(int triangleIndex, Vector2 p)
{
    const VertexRef vertex = vertices.emplace_back(Share({p, *triangles[triangleIndex]}));
    return {vertex, SplitAt(triangleIndex, vertex, Slivers::Drop)};
}

Set<TriangleRef> MeshTool3d::FindInvolved(const SvgPolygon& polygon, int recursionDepth) const
{
    Triangles frontier = Extensions::Filter(triangles, [&](const TriangleRef& t) { return Touches(polygon, *t); });
    Set<TriangleRef> involved(frontier);
    // Each round walks the last ring while `frontier` collects the next; a depth of 0 adds none.
    // The neighbour lists must be current, or `lock` yields null for a triangle that is gone.
    for (int ring = 0; ring < recursionDepth && !frontier.empty(); ++ring)
        for (const TriangleRef& triangle : std::exchange(frontier, {}))
            for (const auto& neighbour : triangle->neighbours)
                if (involved.TryAdd(neighbour.lock()))
                    frontier.push_back(neighbour.lock());
    return involved;
}

bool MeshTool3d::CutAlong(const SvgPolygon& polygon)
{
    bool hasCreated = false;
    // Backwards, so that the triangles a cut moves or adds lie behind.
    for (int index = static_cast<int>(triangles.size()) - 1; index >= 0; --index) {
        const auto crossing = FindCrossing(polygon, *triangles[index], tolerance);
        if (!crossing)
            continue;
        // Such a triangle stays uncut and does not count as progress, so it cannot keep `Slice`
        // going.
        if (Utils::IsInfiniteOrNaN(triangles[index]->GetWeights(*crossing)))
            Log::Debug("Found triangle with 0 weight. Skipping.");
        else
            hasCreated |= !Triangulate(index, *crossing).second.empty();
    }
    return hasCreated;
}

MeshTool3d MeshTool3d::Slice(const SvgPolygon& polygon, const Triangles& involved)
{
    MeshTool3d piece(Extensions::Map(involved, [](const TriangleRef& t) { return std::make_shared<Triangle>(*t); }));
    // Must be set before the first insertion, which already measures with it.
    piece.tolerance = ToleranceFor(polygon, piece.triangles);
    TriangleRef parent;
    for (const Vector2 corner : polygon.coordinates)
        piece.Insert(corner + polygon.position, parent);

    constexpr int maxPasses = 100;
    int passes = 0;
    // A pass cuts a triangle at most once, so one crossed by several edges of the polygon needs
    // several passes.
    while (passes < maxPasses && piece.CutAlong(polygon))
        ++passes;
    if (passes == maxPasses)
        Log::Error("Timeout exceeded when recursively triangulating. Try a bigger timeout.");

    piece.ComputeTriangleNeighbours(Grid::Keep);
    return piece;
}

MeshTool3d MeshTool3d::SliceAndKeep(const SvgPolygon& polygon, const Set<TriangleRef>& involved, Side side) const
{
    // In the terrain's order: the set's depends on addresses, and would give another mesh on every run.
    const auto isInvolved = [&](const TriangleRef& triangle) { return involved.Contains(triangle); };
    MeshTool3d piece = Slice(polygon, Extensions::Filter(triangles, isInvolved));
    // The cuts follow the outline, so the centroid can speak for the whole triangle. Going
    // backwards, a removal only moves triangles that were already tested. The neighbour lists are
    // left outdated for the callers to renew.
    for (int index = static_cast<int>(piece.triangles.size()) - 1; index >= 0; --index)
        if (polygon.Contains(piece.triangles[index]->Centroid2d()) != (side == Side::Inside))
            piece.RemoveTriangleAt(index);
    return piece;
}

MeshTool3d MeshTool3d::Extract(const SvgPolygon& polygon, int recursionDepth) const
{
    MeshTool3d piece = SliceAndKeep(polygon, FindInvolved(polygon, recursionDepth), Side::Inside);
    piece.ComputeTriangleNeighbours(Grid::Keep);
    return piece;
}

MeshTool3d MeshTool3d::Cutout(const SvgPolygon& polygon, int recursionDepth)
{
    const auto involved = FindInvolved(polygon, recursionDepth);
    MeshTool3d rest = SliceAndKeep(polygon, involved, Side::Outside);
    for (const TriangleRef& triangle : triangles)
        if (!involved.Contains(triangle))
            rest.AddTriangle(triangle);
    // The shared triangles still list the uncut originals. Renewing the lists ties them to the new
    // terrain, so this one must recompute its neighbours before its own lists are used again.
    rest.ComputeTriangleNeighbours(Grid::Keep);
    return rest;
}

} // namespace ostrel
