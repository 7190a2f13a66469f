// Library code: no program uses it yet.
#pragma once

#include "foundation/datastructures/Set.h"
#include "geometry/meshes/MeshBuilder.h"
#include "geometry/meshes/MutableMesh.h"
#include "geometry/polygons/SvgPolygon.h"
#include "geometry/triangles/Edge.h"
#include "geometry/triangles/TriangleGrid.h"

namespace ostrel {

/// A terrain: triangles over the plane, with the height in z. It can be sampled anywhere, carry strips along an
/// outline and be cut along one. The viewer looks along +z, so to raise a point is to lessen its z.
class MeshTool3d
{
public:
    /// The terrains that something is laid on; the one nearest to the viewer counts. There must be at least one.
    using Samplers = std::span<const MeshTool3d* const>;
    using Loop = std::vector<VertexRef>;

    /// The tolerance: a distance between neighbours' corners, a squared distance to an edge, and a sliver's area.
    static constexpr float epsilon = 0.000002f;
    /// `epsilon` suits coordinates up to this far from the origin, as in the default grid. Slicing scales its tolerance
    /// with the reach of its coordinates, or on a map rounding would pass for crossings and cut slivers on and on.
    static constexpr float toleranceReach = 25;

    /// Only triangles in the grid find their neighbours. The default one reaches from -25 to 15.
    static TriangleGrid DefaultGrid() { return {50, 50, 20, 20, 0, 0}; }

    explicit MeshTool3d(const MutableMesh& source);
    explicit MeshTool3d(const MeshHolder& source) : MeshTool3d(MutableMesh(source)) {}
    /// Drops the triangles without area.
    MeshTool3d(const MutableMesh& source, const QMatrix4x4& localToWorld, TriangleGrid emptyGrid = DefaultGrid());
    explicit MeshTool3d(Triangles triangles, TriangleGrid emptyGrid = DefaultGrid());

    /// Whether the lookup grid is filled anew from the triangles first, or taken as it stands.
    enum class Grid { Remake, Keep };
    /// Neighbours are triangles that share a corner. The lists hold until the triangles change.
    void ComputeTriangleNeighbours(Grid grid);
    MeshBuilder GenerateMesh() const;
    void DrawGizmos(const QString& tag, Color color) const;

    /// The end that both edges hold, or null.
    static VertexRef GetSharedVertex(const Edge& a, const Edge& b);

    /// From the first triangle that contains the point; without one, a bare vertex at z = 0.
    Vertex SampleAt(Vector2 p, bool& success) const;
    Vertex SampleAt(Vector2 p) const;
    std::optional<Vector3> PositionAt(Vector2 p) const;
    static Vertex GetSampleClosestToCamera(Samplers meshtools, Vector2 pos, const MeshTool3d*& usedMt);
    static Vertex GetSampleClosestToCamera(Samplers meshtools, Vector2 pos);

    /// The polygon's corners on this terrain, in reverse order and without those that miss it.
    Loop GenerateLineLoop(const SvgPolygon& svgpolygon) const;
    /// Samples each segment at the interval, the closing one first. An interval that is not above 0 is refused.
    static Loop GenerateOutline(const Loop& coordinates, Samplers samplers, float interval);
    /// The loop moved to the right of its direction.
    static Loop Shrink(const Loop& outline, Samplers samplers, float thickness);
    static Loop Shrink(const Loop& outline, const MeshTool3d& sampler, float thickness);

    /// A wall along the loop, whose foot is moved by `slant`. In these meshes `uv1.x` is the length so far.
    static MeshBuilder GenerateRibbon(const Loop& loop, Samplers samplers, float interval, float height, float slant);
    /// A flat band along the loop.
    static MeshBuilder GenerateStrip(const Loop& loop, Samplers samplers, float interval, float inset, float outset);
    /// A raised band with two walls.
    static MeshBuilder GenerateBeam(const Loop& loop, Samplers samplers, float thickness, float interval, float height);
    /// The polygon's border on the terrain. The bisectors point to samples that lie `sampleInset` inside it.
    static std::vector<BorderVertex> GenerateBorderVertices(Samplers meshtools, const SvgPolygon& polygon,
                                                            float sampleInset, float interval);

    /// The index of the triangle under the point, else of the nearest whose squared distance is below the tolerance,
    /// else -1.
    int GetTriangleAt(Vector2 pos, float tolerance) const;
    /// Splits the triangle under the point, `parent`, into three, even where one of them has no area.
    Triangles Insert(Vector2 coordinate, TriangleRef& parent);
    /// Splits a triangle at a point and drops the slivers. Gives the new vertex and the new triangles.
    std::pair<VertexRef, Triangles> Triangulate(int triangleIndex, Vector2 p);

    /// The triangles that have a corner in the polygon or hold one of its corners, and that many rings of neighbours.
    Set<TriangleRef> FindInvolved(const SvgPolygon& polygon, int recursionDepth) const;
    /// Copies of the triangles, cut wherever the polygon crosses them.
    static MeshTool3d Slice(const SvgPolygon& polygon, const Triangles& involved);
    /// The terrain inside the polygon.
    MeshTool3d Extract(const SvgPolygon& polygon, int recursionDepth) const;
    /// The terrain outside the polygon. It shares the triangles that were not involved, and rewrites their neighbours.
    MeshTool3d Cutout(const SvgPolygon& polygon, int recursionDepth);

    /// Those imported and those made by splitting.
    std::vector<VertexRef> vertices;
    Triangles triangles;
    TriangleGrid triangleGrid;
    /// The squared distance and the area below which insertion and slicing take points as one and drop slivers.
    float tolerance = epsilon;

private:
    enum class Slivers { Keep, Drop };
    enum class Side { Inside, Outside };

    void AddTriangle(const TriangleRef& triangle);
    void RemoveTriangleAt(int index);
    /// Replaces a triangle by the three that meet at the vertex.
    Triangles SplitAt(int index, const VertexRef& vertex, Slivers slivers);
    /// Cuts each triangle at most once, and tells whether that made new ones.
    bool CutAlong(const SvgPolygon& polygon);
    /// The involved triangles, sliced, that lie on one side of the polygon.
    MeshTool3d SliceAndKeep(const SvgPolygon& polygon, const Set<TriangleRef>& involved, Side side) const;
};

} // namespace ostrel
