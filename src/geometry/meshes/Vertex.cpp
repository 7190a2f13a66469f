/*
 * Builds a corner from one entry of a mesh and edits it: the setters change it in place and return
 * it for chaining, while adding an offset leaves the original alone.
 */
#include "geometry/meshes/Vertex.h"

#include "geometry/meshes/MutableMesh.h"

#include <QMatrix4x4>

namespace ostrel {

// The index must be valid for `source.vertices`, which is read unchecked; shorter channels give
// their fallback.
Vertex::Vertex(const QMatrix4x4& matrix, const MutableMesh& source, int index)
    : normal(EntryOr(source.normals, index)), uv1(EntryOr(source.uv1, index)), uv2(EntryOr(source.uv2, index)),
      uv3(EntryOr(source.uv3, index)), uv4(EntryOr(source.uv4, index)),
      color(EntryOr(source.colors, index, Color(1, 1, 1, 1)))
{
    const auto [x, y, z] = source.vertices[index];
    const QVector3D placed = matrix.mapVector({x, y, z});
    position = {placed.x(), placed.y(), placed.z()};
}

Vertex& Vertex::SetUv1(Vector2 uv)
{
    uv1 = uv;
    return *this;
}

Vertex& Vertex::SetUv2(Vector2 uv)
{
    uv2 = uv;
    return *this;
}

Vertex operator+(Vertex vertex, Vector3 offset)
{
    vertex.position += offset;
    return vertex;
}

} // namespace ostrel
