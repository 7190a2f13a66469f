// Library code: no program uses it yet.
#pragma once

#include "geometry/meshes/Vertex.h"

#include <array>
#include <vector>

namespace ostrel {

/// Three shared vertices. Tests look only at x and y; z is carried along and interpolated.
class Triangle
{
public:
    /// Swaps the first and the last corner unless the three run clockwise, with y up.
    Triangle(VertexRef a, VertexRef b, VertexRef c);
    /// A copy with vertices of its own and no neighbours.
    explicit Triangle(const Triangle& t);
    Triangle& operator=(const Triangle&) = delete;

    // Replacing a corner does not restore the winding.
    VertexRef& a() { return vertices[0]; }
    VertexRef& b() { return vertices[1]; }
    VertexRef& c() { return vertices[2]; }
    VertexRef& operator[](size_t i) { return vertices[i]; }
    const VertexRef& a() const { return vertices[0]; }
    const VertexRef& b() const { return vertices[1]; }
    const VertexRef& c() const { return vertices[2]; }
    const VertexRef& operator[](size_t i) const { return vertices[i]; }

    /// The corners' places in the plane.
    std::array<Vector2, 3> Corners() const { return {a()->position.XY(), b()->position.XY(), c()->position.XY()}; }

    /// The barycentric weights of the corners; not finite for a triangle without area.
    std::array<float, 3> GetWeights(Vector2 p) const;
    Vector3 GetPosition(Vector2 p) const;
    /// Without tolerance; whether a point on an edge counts depends on the edge.
    bool Contains(Vector2 p) const;
    /// To the nearest edge, also from inside.
    float SqDistanceTo(Vector2 p) const;
    float DistanceTo(Vector2 p) const { return std::sqrt(SqDistanceTo(p)); }
    float Area() const;
    /// From the shared generator. The points crowd towards the last corner.
    Vector3 RandomPoint() const;

    /// Whether any two of their corners are close.
    bool IsNeighbourOf(const Triangle& other, float epsilon) const;
    /// Compares the corners in their stored order.
    bool CoordinatesAreSame(const Triangle& other) const;
    /// False for every segment; `Edge::Intersects` finds crossings.
    bool Intersects(Vector2, Vector2) const { return false; }

    Vector2 Centroid2d() const;
    Vector2 Centroid3d() const { return Centroid2d(); }
    Vertex Centroid() const { return {Centroid3d(), *this}; }

    /// Records the edges and corners with `DebugGizmos`.
    void DrawGizmos(const QString& tag, Color color) const;

    std::array<VertexRef, 3> vertices;
    /// Filled by `MeshTool3d`. Neighbours name each other, so neither keeps the other alive.
    std::vector<std::weak_ptr<Triangle>> neighbours;
};

/// Lookup structures and mesh tools share their triangles, and tell them apart by identity.
using TriangleRef = std::shared_ptr<Triangle>;
using Triangles = std::vector<TriangleRef>;

/// The first that contains the point, or null.
TriangleRef FindContaining(const Triangles& triangles, Vector2 p);
/// Takes out the first entry for the triangle, and tells whether there was one.
bool RemoveFirst(Triangles& triangles, const TriangleRef& triangle);

} // namespace ostrel
