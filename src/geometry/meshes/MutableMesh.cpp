/*
 * Copies platform meshes into an editable form and back, joins several into one, measures them and
 * feeds them to a vertex buffer. A table of member pointers lets the same loops handle the texture
 * channels by number. Since a channel may be empty, reading one for a vertex falls back to a
 * default value.
 */
#include "geometry/meshes/MutableMesh.h"

#include "foundation/datastructures/Extrema.h"

namespace ostrel {
namespace {

// The order matters: entry i pairs with `mesh.uv[i]` and with index i of `GetUvChannel`.
constexpr std::array uvChannels{&MutableMesh::uv1, &MutableMesh::uv2, &MutableMesh::uv3, &MutableMesh::uv4,
                                &MutableMesh::uv5, &MutableMesh::uv6, &MutableMesh::uv7, &MutableMesh::uv8};

// Reads only x and y, so it serves vertices and texture coordinates alike. Points (1, 5) and (3,
// 2) give the corners (1, 2) and (3, 5).
Rect BoundsOf(const auto& points)
{
    Extrema<float> xs;
    Extrema<float> ys;
    for (const auto& point : points) {
        xs.Consider(point.x, point.x);
        ys.Consider(point.y, point.y);
    }
    return Rect::MinMax({xs.minima, ys.minima}, {xs.maxima, ys.maxima});
}

} // namespace

MutableMesh::MutableMesh(const Mesh& mesh)
    : vertices(mesh.vertices), normals(mesh.normals), tangents(mesh.tangents), colors(mesh.colors),
      colors32(mesh.colors32), triangles(mesh.triangles)
{
    for (size_t i = 0; i < uvChannels.size(); ++i)
        this->*uvChannels[i] = mesh.uv[i];
    // Each kind is converted only if it is missing, so a mesh that has both keeps both as they
    // are.
    if (!hasColors())
        std::ranges::transform(mesh.colors32, std::back_inserter(colors), &Color32::ToColor);
    if (!hasColors32())
        std::ranges::transform(mesh.colors, std::back_inserter(colors32), &Color32::From);
}

// A holder without a mesh gives an empty copy.
MutableMesh::MutableMesh(const MeshHolder& holder) : MutableMesh(holder.sharedMesh ? *holder.sharedMesh : Mesh()) {}

std::optional<MutableMesh> MutableMesh::Merge(std::span<const MutableMesh> meshes)
{
    if (meshes.empty())
        return std::nullopt;

    MutableMesh merged;
    for (const MutableMesh& mesh : meshes) {
        // The shift is the number of vertices merged so far, so this must run before this mesh's
        // own are appended. After a mesh of 4 vertices, the triangle 0, 1, 2 becomes 4, 5, 6.
        for (const int index : mesh.triangles)
            merged.triangles.push_back(index + static_cast<int>(merged.vertices.size()));
        merged.vertices.insert(merged.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    }

    // Needs the merged vertices to be complete, because their count sizes the channel.
    const auto mergeChannel = [&](auto channel) {
        const bool isKept = !(meshes.front().*channel).empty();
        AllocIf(isKept, merged.vertices.size(), merged.*channel);
        size_t offset = 0;
        for (const MutableMesh& mesh : meshes) {
            CopyIf(isKept, mesh.*channel, merged.*channel, offset);
            // Advances by vertices, not by channel entries, so a mesh that lacks the channel
            // leaves a gap of zeros and later meshes stay aligned.
            offset += mesh.vertices.size();
        }
    };
    mergeChannel(&MutableMesh::normals);
    mergeChannel(&MutableMesh::tangents);
    mergeChannel(&MutableMesh::colors);
    mergeChannel(&MutableMesh::colors32);
    std::ranges::for_each(uvChannels, mergeChannel);
    return merged;
}

std::span<const Vector2> MutableMesh::GetUvChannel(int index) const
{
    if (index < 0 || index >= std::ssize(uvChannels))
        return {};
    // The span views this mesh's own vector, so resizing that channel can invalidate it.
    return this->*uvChannels[index];
}

Rect MutableMesh::ComputeBounds() const
{
    return BoundsOf(vertices);
}

Rect MutableMesh::ComputeUvBounds(int channel) const
{
    return BoundsOf(GetUvChannel(channel));
}

void MutableMesh::PopulateVertexHelper(VertexHelper& buffer, Color color) const
{
    for (size_t i = 0; i < vertices.size(); ++i) {
        // Only `colors` is consulted here; a change made to `colors32` alone does not show.
        UIVertex vertex{.position = vertices[i], .color = Color32::From(EntryOr(colors, i, color))};
        for (size_t channel = 0; channel < vertex.uv.size(); ++channel) {
            const Vector2 uv = EntryOr(this->*uvChannels[channel], i);
            vertex.uv[channel] = {uv.x, uv.y, 0, 0};
        }
        buffer.vertices.push_back(vertex);
    }
    // Adding to i, rather than subtracting from the unsigned size, keeps an empty list from
    // wrapping around. An incomplete triple at the end is ignored.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3)
        buffer.triangles.push_back({triangles[i], triangles[i + 1], triangles[i + 2]});
}

Mesh MutableMesh::ToMesh(MeshRecalculation recalculate) const
{
    Mesh mesh{.name = name,
              .vertices = vertices,
              .normals = normals,
              .tangents = tangents,
              .uv = {uv1, uv2, uv3, uv4, uv5, uv6, uv7, uv8},
              .colors = colors,
              .colors32 = colors32,
              .triangles = triangles};
    // Normals come first so that the tangent step meets the new ones.
    if (recalculate.normals)
        mesh.RecalculateNormals();
    if (recalculate.tangents)
        mesh.RecalculateTangents();
    if (recalculate.bounds)
        mesh.RecalculateBounds();
    return mesh;
}

} // namespace ostrel
