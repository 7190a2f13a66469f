#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

#include <memory>

class QMatrix4x4;

namespace ostrel {

struct MutableMesh;
class Triangle;

/// One corner of a mesh. Whatever a constructor does not set is zero, the colour too.
struct Vertex
{
    Vertex() = default;
    explicit Vertex(Vector3 position, Vector2 uv1 = {}, Vector2 uv2 = {}) : position(position), uv1(uv1), uv2(uv2) {}
    /// A corner of the source, white unless that has colours. The matrix turns and scales the position but does not
    /// translate it.
    Vertex(const QMatrix4x4& matrix, const MutableMesh& source, int index);
    /// The point of the triangle's plane at a place, with every field interpolated.
    Vertex(Vector2 place, const Triangle& parent);

    Vertex Clone() const { return *this; }

    Vertex& SetUv1(Vector2 uv);
    Vertex& SetUv1(float u, float v) { return SetUv1({u, v}); }
    Vertex& SetUv2(Vector2 uv);
    Vertex& SetUv2(float u, float v) { return SetUv2({u, v}); }

    friend Vertex operator+(Vertex vertex, Vector3 offset);
    friend Vertex operator-(const Vertex& vertex, Vector3 offset) { return vertex + -offset; }

    /// Whether every component differs by less than `epsilon`.
    static bool IsSimilar(Vector2 a, Vector2 b, float epsilon)
    {
        return std::abs(a.x - b.x) < epsilon && std::abs(a.y - b.y) < epsilon;
    }

    static bool IsSimilar(Vector3 a, Vector3 b, float epsilon)
    {
        return IsSimilar(a.XY(), b.XY(), epsilon) && std::abs(a.z - b.z) < epsilon;
    }

    /// Compares only the positions.
    bool IsCloseTo(const Vertex& other, float epsilon) const { return IsSimilar(position, other.position, epsilon); }

    /// Compares every field. The colours must be equal, whatever `epsilon` is.
    bool IsApproximately(const Vertex& other, float epsilon) const
    {
        return IsCloseTo(other, epsilon) && IsSimilar(normal, other.normal, epsilon) &&
               IsSimilar(uv1, other.uv1, epsilon) && IsSimilar(uv2, other.uv2, epsilon) &&
               IsSimilar(uv3, other.uv3, epsilon) && IsSimilar(uv4, other.uv4, epsilon) && color == other.color;
    }

    Vector3 position;
    Vector3 normal;
    Vector2 uv1;
    Vector2 uv2;
    Vector2 uv3;
    Vector2 uv4;
    Color color;
};

/// Builders, triangles and edges share their vertices: a change to one shows in all that hold it.
using VertexRef = std::shared_ptr<Vertex>;

inline VertexRef Share(const Vertex& vertex)
{
    return std::make_shared<Vertex>(vertex);
}

} // namespace ostrel
