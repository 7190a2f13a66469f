/*
 * Answers questions about a triangle in the plane and interpolates vertex data across it.
 * GetWeights is the core: GetPosition and the sampling constructor of Vertex both pass its weights
 * to Blend. Tests and measurements read the corners afresh on each call, so they follow vertices
 * that are moved or replaced.
 */
#include "geometry/triangles/Triangle.h"

#include "foundation/datastructures/Extrema.h"
#include "foundation/plane/Lines.h"
#include "foundation/random/Rand.h"
#include "geometry/debug/DebugGizmos.h"
#include "geometry/polygons/Planar.h"
#include "platform/math/Numbers.h"

namespace ostrel {
namespace {

template <class T>
T Blend(const Triangle& triangle, const std::array<float, 3>& weights, T Vertex::*field)
{
    // The dereference binds tighter than `.*`, so this reads the field of the vertex, not of the
    // pointer.
    return *triangle.a().*field * weights[0] + *triangle.b().*field * weights[1] + *triangle.c().*field * weights[2];
}

} // namespace

Vertex::Vertex(Vector2 place, const Triangle& parent)
{
    const auto weights = parent.GetWeights(place);
    // Takes x and y straight from the given place, free of rounding by the weights; only z is
    // blended.
    position = Vector3::From(place, Blend(parent, weights, &Vertex::position).z);
    normal = Blend(parent, weights, &Vertex::normal);
    for (const auto uv : {&Vertex::uv1, &Vertex::uv2, &Vertex::uv3, &Vertex::uv4})
        this->*uv = Blend(parent, weights, uv);
    color = Blend(parent, weights, &Vertex::color);
}

Triangle::Triangle(VertexRef a, VertexRef b, VertexRef c) : vertices{std::move(a), std::move(b), std::move(c)}
{
    // Reads the members, since the parameters have been moved from by now.
    const auto corners = Corners();
    if (Utils::SideToLine(corners[0], corners[1], corners[2]) > 0)
        std::swap(vertices.front(), vertices.back());
}

// Skips the winding check, so the copy keeps the corners in their stored order.
Triangle::Triangle(const Triangle& t) : vertices{Share(*t.a()), Share(*t.b()), Share(*t.c())} {}

std::array<float, 3> Triangle::GetWeights(Vector2 p) const
{
    const auto [a, b, c] = Corners();
    // Both cross products change sign with the winding, so it cancels out. For corners (0, 4), (4,
    // 0), (0, 0) and the point (1, 2), `whole` is -16 and the weights are -8 / -16 = 0.5, -4 / -16
    // = 0.25 and the remaining 0.25.
    const float whole = Utils::Cross(a - c, b - c);
    const float w0 = Utils::Cross(p - c, b - c) / whole;
    const float w1 = Utils::Cross(a - c, p - c) / whole;
    return {w0, w1, 1 - w0 - w1};
}

Vector3 Triangle::GetPosition(Vector2 p) const
{
    return Blend(*this, GetWeights(p), &Vertex::position);
}

bool Triangle::Contains(Vector2 p) const
{
    const auto [a, b, c] = Corners();
    // A point inside lies on the same side of a-b and b-c, and on the other side of a-c, which
    // runs against the loop. Comparing sides instead of signs makes this work for either winding.
    const bool side = Utils::Cross(b - a, p - a) > 0;
    return (Utils::Cross(c - a, p - a) > 0) != side && (Utils::Cross(c - b, p - b) > 0) == side;
}

float Triangle::SqDistanceTo(Vector2 p) const
{
    const auto [a, b, c] = Corners();
    Extrema<float> distances;
    for (const LineSegment& edge : {LineSegment(a, b), LineSegment(a, c), LineSegment(b, c)})
        ExtremaExtensions::Consider(distances, (edge.Nearest(p) - p).SqrMagnitude());
    return distances.minima;
}

float Triangle::Area() const
{
    const auto [a, b, c] = Corners();
    return std::abs(a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y)) * 0.5f;
}

Vector3 Triangle::RandomPoint() const
{
    // Picks a point on the edge from b to a, then goes a random part of the way to c. Half of the
    // points thus land in the quarter of the area next to c.
    const Vector3 onEdge = LerpUnclamped(b()->position, a()->position, Rand::Float(0, 1));
    return LerpUnclamped(onEdge, c()->position, Rand::Float(0, 1));
}

bool Triangle::IsNeighbourOf(const Triangle& other, float epsilon) const
{
    const auto areClose = [&](const VertexRef& own, const VertexRef& theirs) {
        return own->IsCloseTo(*theirs, epsilon);
    };
    return std::ranges::find_first_of(vertices, other.vertices, areClose) != vertices.end();
}

bool Triangle::CoordinatesAreSame(const Triangle& other) const
{
    // The same three places stored from another starting corner do not compare as equal.
    return std::ranges::equal(vertices, other.vertices, Coincide<Vector3>, &Vertex::position, &Vertex::position);
}

Vector2 Triangle::Centroid2d() const
{
    constexpr float third = 0.333334f;
    const auto [a, b, c] = Corners();
    return a * third + b * third + c * third;
}

void Triangle::DrawGizmos(const QString& tag, Color color) const
{
    DebugGizmos::DrawList(tag, std::array{a()->position, b()->position, c()->position}, color);
    for (const VertexRef& corner : vertices)
        DebugGizmos::DrawCube(tag, corner->position);
}

TriangleRef FindContaining(const Triangles& triangles, Vector2 p)
{
    const auto found =
        std::ranges::find_if(triangles, [p](const TriangleRef& triangle) { return triangle->Contains(p); });
    return found == triangles.end() ? nullptr : *found;
}

bool RemoveFirst(Triangles& triangles, const TriangleRef& triangle)
{
    // Compares pointers, not coordinates. If the argument is itself an entry of this list, it must
    // not be used after the erase.
    const auto found = std::ranges::find(triangles, triangle);
    if (found == triangles.end())
        return false;
    triangles.erase(found);
    return true;
}

} // namespace ostrel
