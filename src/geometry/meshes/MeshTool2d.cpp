/*
 * Turns a closed loop of corners into triangles, either over its whole area or as a band along it.
 * The fill computes texture coordinates if there are none, has the loop cut into triangles and
 * derives two more channels from the corners. The band shifts each corner along its miter, may
 * merge shifted corners whose paths cross, and then joins the old loop to the new one edge by
 * edge. Both add `position` only for the place in the world, not to the vertices.
 */
#include "geometry/meshes/MeshTool2d.h"

#include "foundation/arithmetic/Arithmetic.h"
#include "foundation/logging/Log.h"
#include "foundation/plane/Lines.h"
#include "geometry/meshes/Triangulator.h"
#include "geometry/polygons/Planar.h"
#include "geometry/polygons/SvgPolygon.h"

namespace ostrel {
namespace {

/// The point as a fraction of the size; zero along an axis without extent.
Vector2 Fraction(Vector2 point, Vector2 size)
{
    const auto inverse = [](float length) { return length == 0 ? 0 : 1 / length; };
    return Scale(point, {inverse(size.x), inverse(size.y)});
}

// Entry i of the result belongs to corner i, a pairing that the joining step and the band both
// rely on.
std::vector<Vector2> OffsetCorners(std::span<const Vector3> corners, float thickness, Outline side)
{
    const size_t count = corners.size();
    // The absolute value keeps the clamp's lower bound below its upper one when the thickness is
    // negative.
    const float limit = std::abs(thickness) / 2;
    std::vector<Vector2> moved;
    for (size_t i = 0; i < count; ++i) {
        const Vector2 corner = corners[i].XY();
        const auto miter =
            Miter::At(corners[PreviousInLoop(i, count)].XY(), corner, corners[NextInLoop(i, count)].XY());
        // A corner marked straight keeps its sign for both sides; only the others are mirrored for
        // the inside.
        const float factor = side == Outline::Outside || miter.isStraight ? miter.factor : -miter.factor;
        moved.push_back(corner + miter.direction * (std::clamp(factor, -limit, limit) * thickness));
    }
    return moved;
}

// Works in place, so a corner joined early is already at its mean when later corners are tested
// against it.
void JoinCrossedOffsets(std::span<const Vector3> corners, std::span<Vector2> moved, int centroidSpan)
{
    const int count = static_cast<int>(corners.size());
    // The inner maximum keeps the bounds valid for an empty loop. A span of 0 tests no neighbours,
    // and each corner stays where it was.
    const int span = std::clamp(centroidSpan, 0, std::max(count - 1, 0));
    for (int i = 0; i < count; ++i) {
        std::vector<int> crossed{i};
        Vector2 sum = moved[i];
        for (int k = -span; k < span; ++k) {
            const int j = Utils::Wrap(i + k, count);
            if (j == i)
                continue;
            const auto hit = Utils::LineSegmentIntersection(corners[i].XY(), moved[i], corners[j].XY(), moved[j]);
            // A crossing within one unit of the corner itself does not count.
            if (hit && Distance(*hit, corners[i].XY()) > 1) {
                crossed.push_back(j);
                sum += moved[j];
            }
        }
        // The whole group lands on one point: (0, 4) and (2, 4) both become (1, 4).
        for (const int j : crossed)
            moved[j] = sum / crossed.size();
    }
}

} // namespace

MeshTool2d::MeshTool2d(const SvgPolygon& polygon) : MeshTool2d(polygon.coordinates, polygon.position, polygon.worldsize)
{}

MeshTool2d::MeshTool2d(std::span<const Vector2> coordinates, Vector2 position, Vector2 worldsize)
    : worldsize(worldsize), position(position)
{
    for (const Vector2 corner : coordinates)
        this->coordinates.push_back(Vector3::From(corner));
}

MeshTool2d::MeshTool2d(std::vector<Vector3> coordinates, Vector2 position, Vector2 worldsize)
    : coordinates(std::move(coordinates)), worldsize(worldsize), position(position)
{}

void MeshTool2d::ComputeUvs()
{
    // Without the second test, another call would append a second set and the entries would no
    // longer match the corners.
    if (Coincide(worldsize, Vector2{}) || !uvs.empty())
        return;
    // In a world of 10 by 10 with `position` (2, 0), the corner (1, 0) gets ((1 + 2 + 5) / 10, 5 /
    // 10) = (0.8, 0.5).
    for (const Vector3 corner : coordinates)
        uvs.push_back(Fraction(corner.XY() + position + worldsize * 0.5f, worldsize));
}

int MeshTool2d::ComputeLoopDirection() const
{
    return coordinates.size() < 3 ? 0 : LoopDirection(coordinates);
}

void MeshTool2d::ReverseLoopDirection()
{
    // Both lists turn together, because entry i of `uvs` belongs to corner i.
    std::ranges::reverse(coordinates);
    std::ranges::reverse(uvs);
}

bool MeshTool2d::FixLoopDirection()
{
    if (ComputeLoopDirection() != 1)
        return false;
    ReverseLoopDirection();
    return true;
}

MutableMesh MeshTool2d::GenerateMesh()
{
    ComputeUvs();
    MutableMesh mesh;
    mesh.name = "Procedural mesh";
    mesh.vertices = coordinates;
    mesh.triangles = Triangulator(coordinates).Triangulate();
    // A world without size, or a loop without corners, ends here, so the bounds below are not
    // taken of an empty mesh.
    if (uvs.empty())
        return mesh;

    const Rect box = mesh.ComputeBounds();
    float radius = 0;
    for (const Vector3 corner : coordinates)
        radius = std::max(radius, corner.XY().Magnitude());

    mesh.uv1 = uvs;
    for (const Vector3 corner : coordinates) {
        // With the farthest corner at (3, 4) the radius is 5 and that corner gets (0.6, 0.8). The
        // radius is 0 when all corners sit on the origin.
        mesh.uv2.push_back(radius > 0 ? corner.XY() / radius : Vector2{});
        mesh.uv3.push_back(Fraction(corner.XY() - box.Min(), box.Size()));
    }
    return mesh;
}

MutableMesh MeshTool2d::GenerateOutline(float thickness, Outline outlineSide, bool flipNormals, OverlapStrategy overlap,
                                        int centroidSpan) const
{
    auto moved = OffsetCorners(coordinates, thickness, outlineSide);
    if (overlap == OverlapStrategy::Centroid)
        JoinCrossedOffsets(coordinates, moved, centroidSpan);

    MutableMesh mesh;
    // Vertices are not shared, so each index is simply the vertex count before the push; the index
    // must go in first.
    const auto add = [&](Vector3 vertex, bool isOnOutline) {
        mesh.triangles.push_back(static_cast<int>(mesh.vertices.size()));
        mesh.vertices.push_back(vertex);
        mesh.uv1.push_back(Fraction(vertex.XY() + worldsize * 0.5f + position, worldsize));
        mesh.uv2.push_back({0, isOnOutline != flipNormals ? 1.0f : 0.0f});
    };
    // Two triangles with the same winding fill the strip beside each edge, split along the line
    // from this corner to the next shifted one. A square gives 8 triangles and 24 vertices.
    for (size_t i = 0; i < coordinates.size(); ++i) {
        const size_t next = NextInLoop(i, coordinates.size());
        add(coordinates[i], true);
        add(Vector3::From(moved[next]), false);
        add(Vector3::From(moved[i]), false);

        add(coordinates[next], true);
        add(Vector3::From(moved[next]), false);
        add(coordinates[i], true);
    }
    return mesh;
}

std::vector<MeshTool2d::PolygonPoint> MeshTool2d::ToPolygonPoint(std::span<const Vector2> points)
{
    std::vector<PolygonPoint> distinct;
    for (const auto [x, y] : points) {
        // Searches all points kept so far, so a repeat is dropped even when it is not adjacent.
        // The first occurrence and the order stay.
        if (std::ranges::find(distinct, PolygonPoint{x, y}) != distinct.end())
            Log::Debug("Sad times...");
        else
            distinct.push_back({x, y});
    }
    return distinct;
}

} // namespace ostrel
