/*
 * Turns a stream of triangle corners into shared vertices and a list of indices. Each `AddVertex`
 * has `AddIndexOf` look for a match and append an index, then stores the vertex only if it is new.
 * `ToMesh` copies the attributes into parallel lists, which the same indices address.
 */
#include "geometry/meshes/MeshBuilder.h"

#include "geometry/debug/DebugGizmos.h"
#include "geometry/meshes/MutableMesh.h"

namespace ostrel {

bool MeshBuilder::AddIndexOf(const Vertex& vertex)
{
    constexpr float weldDistance = 1e-4f;
    const auto match = std::ranges::find_if(
        vertices, [&](const VertexRef& stored) { return stored->IsApproximately(vertex, weldDistance); });
    // Without a match this is the current size, say 3 after three vertices, so the caller must
    // append the new vertex next to fill that slot.
    indices.push_back(static_cast<int>(match - vertices.begin()));
    return match == vertices.end();
}

void MeshBuilder::AddVertex(const VertexRef& vertex)
{
    if (AddIndexOf(*vertex))
        vertices.push_back(vertex);
}

void MeshBuilder::AddVertex(const Vertex& vertex)
{
    if (AddIndexOf(vertex))
        vertices.push_back(Share(vertex));
}

Mesh MeshBuilder::ToMesh(MeshRecalculation recalculate) const
{
    MutableMesh mesh;
    for (const VertexRef& vertex : vertices) {
        mesh.vertices.push_back(vertex->position);
        mesh.uv1.push_back(vertex->uv1);
        mesh.uv2.push_back(vertex->uv2);
        mesh.uv3.push_back(vertex->uv3);
        mesh.uv4.push_back(vertex->uv4);
        mesh.normals.push_back(vertex->normal);
        mesh.colors.push_back(vertex->color);
    }
    mesh.triangles = indices;
    return mesh.ToMesh(recalculate);
}

void MeshBuilder::DrawGizmos(const QString& tag, Color color) const
{
    const auto corner = [&](size_t i) { return vertices[indices[i]]->position; };
    // Leaves out an incomplete triangle at the end, which single calls of `AddVertex` can produce.
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        DebugGizmos::DrawList(tag, std::array{corner(i), corner(i + 1), corner(i + 2)}, color);
}

} // namespace ostrel
