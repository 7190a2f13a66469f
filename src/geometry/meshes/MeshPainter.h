#pragma once

#include "geometry/meshes/MutableMesh.h"

#include <QPainterPath>

namespace ostrel {

/// A mesh made ready for a `QPainter`, seen along z. Its triangles are painted as one shape, so the rim is smooth, no
/// seam shows between them and overlaps are not tinted twice. Later changes to the mesh do not reach it.
class MeshPainter
{
public:
    MeshPainter() = default;
    explicit MeshPainter(const MutableMesh& mesh);

    /// The area that the triangles cover, in mesh units.
    const QPainterPath& Shape() const { return shape; }

    /// Paints through the painter's transform. `color` serves a mesh without colours of its own; `tint` multiplies
    /// the colours of any mesh.
    void Paint(QPainter& painter, Color color, Color tint = {1, 1, 1, 1}) const;

private:
    QBrush ShadedBrush(const QPainter& painter, Color tint) const;

    VertexHelper buffer;
    QPainterPath shape;
    bool hasOwnColors = false;
};

} // namespace ostrel
