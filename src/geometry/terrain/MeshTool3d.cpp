/*
 * Builds a terrain from a mesh or from ready triangles, links neighbouring triangles, and samples
 * the surface at points of the plane. Construction ends in `ComputeTriangleNeighbours`, which
 * fills the lookup grid and then takes each triangle's candidates from it. Sampling goes through
 * the triangle list instead and reports a miss in `success`, which `PositionAt` turns into an
 * empty optional and the search over several terrains into trying the next one.
 */
#include "geometry/terrain/MeshTool3d.h"

#include "foundation/datastructures/Extrema.h"
#include "foundation/logging/Log.h"
#include "foundation/timing/Benchmark.h"
#include "geometry/debug/DebugGizmos.h"

#include <QMatrix4x4>

namespace ostrel {
namespace {

// Looks only into the grid cells under the three corners, which spares testing every pair of
// triangles. Corners may share a cell, hence `visited`; a triangle may turn up in more than one
// cell, hence the check on `found`.
Triangles FindNeighbours(const TriangleRef& triangle, const TriangleGrid& grid)
{
    Triangles found;
    std::vector<const Triangles*> visited;
    for (int corner = 0; corner < 3; ++corner) {
        const Triangles* cell = grid.GetCellAt((*triangle)[corner]->position.XY());
        if (!cell)
            Log::Warning("cell[{0}] is null?", corner);
        if (!cell || std::ranges::count(visited, cell) > 0)
            continue;
        visited.push_back(cell);
        for (const TriangleRef& other : *cell)
            if (other != triangle && triangle->IsNeighbourOf(*other, MeshTool3d::epsilon) &&
                std::ranges::count(found, other) == 0)
                found.push_back(other);
    }
    return found;
}

} // namespace

MeshTool3d::MeshTool3d(const MutableMesh& source) : MeshTool3d(source, QMatrix4x4()) {}

MeshTool3d::MeshTool3d(const MutableMesh& source, const QMatrix4x4& localToWorld, TriangleGrid emptyGrid)
    : triangleGrid(std::move(emptyGrid))
{
    for (int i = 0; i < std::ssize(source.vertices); ++i)
        vertices.push_back(Share({localToWorld, source, i}));

    const auto corner = [&](size_t i) { return vertices[source.triangles[i]]; };
    for (size_t i = 0; i + 2 < source.triangles.size(); i += 3) {
        // The corners are taken in reverse, which flips the winding: indices 0, 1, 2 make the
        // triangle 2, 1, 0.
        auto triangle = std::make_shared<Triangle>(corner(i + 2), corner(i + 1), corner(i));
        // This form of the comparison also drops a triangle whose area is NaN.
        if (const float area = triangle->Area(); area > 0)
            triangles.push_back(std::move(triangle));
        else
            Log::Debug("Ignoring triangle with {0} area when importing.", area);
    }
    ComputeTriangleNeighbours(Grid::Remake);
}

MeshTool3d::MeshTool3d(Triangles triangles, TriangleGrid emptyGrid)
    : triangles(std::move(triangles)), triangleGrid(std::move(emptyGrid))
{
    ComputeTriangleNeighbours(Grid::Remake);
}

void MeshTool3d::ComputeTriangleNeighbours(Grid grid)
{
    const bool remakeGrid = grid == Grid::Remake;
    const Benchmark timing(Format("ComputeTriangleNeighbours(remakeGrid:{0})", remakeGrid));
    // With `Keep` the grid must already match `triangles`, as it does while both change only
    // through `AddTriangle` and `RemoveTriangleAt`.
    if (remakeGrid) {
        triangleGrid.Clear();
        triangleGrid.Add(triangles);
    }
    for (const TriangleRef& triangle : triangles) {
        const Triangles found = FindNeighbours(triangle, triangleGrid);
        triangle->neighbours.assign(found.begin(), found.end());
    }
}

MeshBuilder MeshTool3d::GenerateMesh() const
{
    MeshBuilder builder(3 * triangles.size());
    for (const TriangleRef& triangle : triangles)
        builder.AddTriangle(triangle->a(), triangle->b(), triangle->c());
    return builder;
}

void MeshTool3d::DrawGizmos(const QString& tag, Color color) const
{
    for (const TriangleRef& triangle : triangles)
        triangle->DrawGizmos(tag, color);
}

VertexRef MeshTool3d::GetSharedVertex(const Edge& a, const Edge& b)
{
    // Vertices are compared by identity, so two separate ones in the same place do not count as
    // shared.
    for (const VertexRef& end : b.p)
        if (end == a.p[0] || end == a.p[1])
            return end;
    return nullptr;
}

Vertex MeshTool3d::SampleAt(Vector2 p, bool& success) const
{
    const TriangleRef triangle = FindContaining(triangles, p);
    success = triangle != nullptr;
    return success ? Vertex(p, *triangle) : Vertex(Vector3::From(p));
}

// The caller cannot tell a miss from ground at z = 0; `PositionAt` can.
Vertex MeshTool3d::SampleAt(Vector2 p) const
{
    bool success = false;
    return SampleAt(p, success);
}

std::optional<Vector3> MeshTool3d::PositionAt(Vector2 p) const
{
    bool success = false;
    const Vertex sample = SampleAt(p, success);
    return success ? std::optional(sample.position) : std::nullopt;
}

Vertex MeshTool3d::GetSampleClosestToCamera(Samplers meshtools, Vector2 pos, const MeshTool3d*& usedMt)
{
    Extrema<std::pair<Vertex, const MeshTool3d*>> hits;
    for (const MeshTool3d* tool : meshtools) {
        bool success = false;
        if (const Vertex sample = tool->SampleAt(pos, success); success)
            hits.Consider(sample.position.z, {sample, tool});
    }
    // The smallest z is nearest to the viewer: of hits at -3 and 1, the one at -3 is returned.
    if (hits.observations > 0) {
        usedMt = hits.minimaData.front().second;
        return hits.minimaData.front().first;
    }

    // When every terrain misses, a cube marks the spot and the first terrain is reported as used,
    // though the vertex does not come from it.
    const Vertex flat(Vector3::From(pos));
    DebugGizmos::DrawCube("error", flat.position);
    usedMt = meshtools.empty() ? nullptr : meshtools.front();
    return flat;
}

Vertex MeshTool3d::GetSampleClosestToCamera(Samplers meshtools, Vector2 pos)
{
    const MeshTool3d* usedMt = nullptr;
    return GetSampleClosestToCamera(meshtools, pos, usedMt);
}

} // namespace ostrel
