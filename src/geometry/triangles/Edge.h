// Library code: no program uses it yet.
#pragma once

#include "geometry/triangles/Triangle.h"

#include <optional>

namespace ostrel {

/// A segment between two shared vertices, with a slot for the triangle on either side.
struct Edge
{
    Edge(VertexRef s, VertexRef t) : p{std::move(s), std::move(t)} {}

    Vector3 middle() const { return p[0]->position * 0.5f + p[1]->position * 0.5f; }
    /// The direction; zero when the ends all but coincide.
    Vector3 normalized() const { return (p[1]->position - p[0]->position).Normalized(); }

    /// False when both slots are taken. One triangle may take both.
    bool AddTriangle(const TriangleRef& triangle) { return ReplaceFirst(nullptr, triangle); }
    bool RemoveTriangle(const TriangleRef& triangle) { return ReplaceFirst(triangle, nullptr); }
    bool IsBoundaryOfMesh() const { return !t[0] || !t[1]; }

    /// Where the segment crosses this edge in the plane.
    std::optional<Vector2> Intersects(Vector2 a, Vector2 b) const;

    /// Draws at once, through `Gizmos`.
    void DrawGizmos(Color color) const;

    std::array<TriangleRef, 2> t;
    std::array<VertexRef, 2> p;

private:
    bool ReplaceFirst(const TriangleRef& held, const TriangleRef& replacement);
};

} // namespace ostrel
