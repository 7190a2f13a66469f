/*
 * Derives normals and tangents from a mesh's vertices, triangles and first texture channel. Both
 * methods add up what each triangle gives to its corners, then settle every vertex by itself.
 * Tangents are made perpendicular to the stored normals, so when both are wanted the normals come
 * first.
 */
#include "platform/graphics/Mesh.h"

namespace ostrel {
namespace {

void ForEachTriangle(const std::vector<int>& indices, auto visit)
{
    // Leaves out an incomplete last triple: of 7 indices it visits those from 0 and from 3.
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        visit(indices[i], indices[i + 1], indices[i + 2]);
}

} // namespace

void Mesh::RecalculateNormals()
{
    normals.assign(vertices.size(), {});
    ForEachTriangle(triangles, [&](int a, int b, int c) {
        // Its length is twice the triangle's area, so adding it unscaled gives the weighting.
        const Vector3 face = Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        for (const int corner : {a, b, c})
            normals[corner] += face;
    });
    // Normalized() would take the faces of a fine mesh for too small to have a direction.
    for (Vector3& normal : normals)
        if (const float length = normal.Magnitude(); length > 0)
            normal /= length;
}

void Mesh::RecalculateTangents()
{
    std::vector<Vector3> alongU(vertices.size());
    std::vector<Vector3> alongV(vertices.size());
    if (const auto& texture = uv.front(); !texture.empty())
        ForEachTriangle(triangles, [&](int a, int b, int c) {
            const Vector3 ab = vertices[b] - vertices[a];
            const Vector3 ac = vertices[c] - vertices[a];
            const Vector2 s = texture[b] - texture[a];
            const Vector2 t = texture[c] - texture[a];
            // Zero when the texture corners lie on one line, which gives no direction to divide
            // out.
            const float determinant = s.x * t.y - s.y * t.x;
            if (determinant == 0)
                return;
            for (const int corner : {a, b, c}) {
                // Solves ab = s.x * U + s.y * V and ac = t.x * U + t.y * V. With s = (1, 0) and t
                // = (0, 1), U is ab and V is ac.
                alongU[corner] += (ab * t.y - ac * s.y) / determinant;
                alongV[corner] += (ac * s.x - ab * t.x) / determinant;
            }
        });

    tangents.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vector3 normal = normals.empty() ? Vector3{} : normals[i];
        Vector3 tangent = (alongU[i] - normal * Dot(normal, alongU[i])).Normalized();
        // Also the case for a vertex that no textured triangle touches, since its sum stayed zero.
        if (tangent == Vector3{})
            tangent = {1, 0, 0};
        const bool isMirrored = Dot(Cross(normal, tangent), alongV[i]) < 0;
        tangents[i] = {tangent.x, tangent.y, tangent.z, isMirrored ? -1.0f : 1.0f};
    }
}

} // namespace ostrel
