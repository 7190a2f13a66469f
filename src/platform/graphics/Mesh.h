#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"

#include <array>
#include <memory>
#include <vector>

namespace ostrel {

/// Triangles over a list of vertices. Each channel is empty or has one entry for each vertex.
struct Mesh
{
    /// Gives each vertex the mean normal of its triangles, weighted by their areas.
    void RecalculateNormals();
    /// Points each tangent along the first texture coordinate; w is -1 where the texture is mirrored, else 1.
    void RecalculateTangents();
    void RecalculateBounds() { bounds = Bounds::Around(vertices); }

    QString name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::array<std::vector<Vector2>, 8> uv;
    std::vector<Color> colors;
    std::vector<Color32> colors32;
    /// Three indices into `vertices` for each triangle.
    std::vector<int> triangles;
    Bounds bounds;
};

/// What a conversion into a `Mesh` computes anew instead of copying it; a plain copy computes nothing.
struct MeshRecalculation
{
    bool normals = false;
    bool tangents = false;
    bool bounds = false;
};

/// The part of a scene object that names its mesh, which several objects may share.
struct MeshHolder
{
    std::shared_ptr<const Mesh> sharedMesh;
};

} // namespace ostrel
