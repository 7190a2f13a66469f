#pragma once

#include "geometry/meshes/MutableMesh.h"

namespace ostrel {

class SvgPolygon;

/// The side of a loop that a band lies on.
enum class Outline { Inside, Outside };

/// Makes meshes from a closed outline: its filled area, or a band along it.
class MeshTool2d
{
public:
    /// What to do where the offsets of nearby corners cross: nothing, or join them at their mean.
    enum class OverlapStrategy { None, Centroid };

    struct PolygonPoint
    {
        double x;
        double y;

        friend bool operator==(PolygonPoint, PolygonPoint) = default;
    };

    explicit MeshTool2d(const SvgPolygon& polygon);
    explicit MeshTool2d(std::span<const Vector2> coordinates, Vector2 position = {}, Vector2 worldsize = {});
    explicit MeshTool2d(std::vector<Vector3> coordinates, Vector2 position = {}, Vector2 worldsize = {});

    /// Fills `uvs` so that the world, centred on the origin, spans 0 to 1; unless they exist or the world has no size.
    void ComputeUvs();

    /// +1 for a clockwise loop, -1 for a counter-clockwise one, 0 for fewer than three corners.
    int ComputeLoopDirection() const;
    void ReverseLoopDirection();
    /// Whether the loop was clockwise and has been reversed.
    bool FixLoopDirection();

    /// The filled area, relative to `position`. In a world with a size, `uv1` is a corner's place in the world, `uv2`
    /// the corner over the farthest corner's distance, and `uv3` its place in the bounding box.
    MutableMesh GenerateMesh();

    /// A band relative to `position`, six vertices for each edge. `uv1` is the place in the world; `uv2` is (0, 1) on
    /// the outline and (0, 0) on the far side, or the reverse with `flipNormals`. `centroidSpan` is how many corners to
    /// either side are searched for overlaps.
    MutableMesh GenerateOutline(float thickness, Outline outlineSide, bool flipNormals = false,
                                OverlapStrategy overlap = OverlapStrategy::None, int centroidSpan = 0) const;

    /// A band of true thickness, in world units, with positions only; empty when the outline vanishes on shrinking.
    /// A program that calls this loads GEOS when it starts.
    Mesh GenerateOutlineExpensiveAndBroken(float thickness, Outline outlineSide) const;
    /// Drops repeated points.
    static std::vector<PolygonPoint> ToPolygonPoint(std::span<const Vector2> points);

    /// Relative to `position`.
    std::vector<Vector3> coordinates;
    std::vector<Vector2> uvs;
    Vector2 worldsize;
    Vector2 position;
};

} // namespace ostrel
