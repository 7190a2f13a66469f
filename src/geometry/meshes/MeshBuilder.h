#pragma once

#include "geometry/meshes/Vertex.h"
#include "platform/graphics/Mesh.h"

#include <vector>

namespace ostrel {

/// Collects triangles for a mesh. A vertex that is approximately equal to an earlier one is welded to the first such.
/// A `VertexRef` is kept, so later changes to it reach the mesh; a plain `Vertex` is copied.
class MeshBuilder
{
public:
    explicit MeshBuilder(size_t estimatedNumVertices = 0) { vertices.reserve(estimatedNumVertices); }

    void AddVertex(const VertexRef& vertex);
    void AddVertex(const Vertex& vertex);
    void AddVertex(Vector3 position) { AddVertex(Vertex(position)); }

    /// The corners are of any kind that `AddVertex` takes.
    template <class Corner = Vector3>
    void AddTriangle(const Corner& a, const Corner& b, const Corner& c)
    {
        AddVertex(a);
        AddVertex(b);
        AddVertex(c);
    }

    template <class Corner = Vector3>
    void AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d)
    {
        AddTriangle(a, b, c);
        AddTriangle(c, d, a);
    }

    int NumTriangles() const { return static_cast<int>(indices.size() / 3); }
    Mesh ToMesh(MeshRecalculation recalculate = {}) const;

    /// Records the edges of every triangle with `DebugGizmos`.
    void DrawGizmos(const QString& tag, Color color) const;

    /// In the order of their first appearance.
    std::vector<VertexRef> vertices;
    /// Three for each triangle.
    std::vector<int> indices;

private:
    /// Appends the index that the vertex has or will have, and tells whether it is new.
    bool AddIndexOf(const Vertex& vertex);
};

} // namespace ostrel
