#pragma once

#include "platform/graphics/Mesh.h"
#include "platform/graphics/VertexHelper.h"
#include "platform/math/Rect.h"

#include <algorithm>
#include <optional>
#include <span>

namespace ostrel {

/// An editable copy of a mesh. Each channel is empty or has one entry for each vertex.
struct MutableMesh
{
    MutableMesh() = default;
    /// Copies all but the name. Colours of either kind fill both colour channels.
    explicit MutableMesh(const Mesh& mesh);
    explicit MutableMesh(const MeshHolder& holder);

    /// One mesh with the channels of the first; where a later one lacks them, they are zero. None for an empty list.
    static std::optional<MutableMesh> Merge(std::span<const MutableMesh> meshes);

    bool hasUv1() const { return !uv1.empty(); }
    bool hasUv2() const { return !uv2.empty(); }
    bool hasUv3() const { return !uv3.empty(); }
    bool hasUv4() const { return !uv4.empty(); }
    bool hasUv5() const { return !uv5.empty(); }
    bool hasUv6() const { return !uv6.empty(); }
    bool hasUv7() const { return !uv7.empty(); }
    bool hasUv8() const { return !uv8.empty(); }
    bool hasNormals() const { return !normals.empty(); }
    bool hasTangents() const { return !tangents.empty(); }
    bool hasColors() const { return !colors.empty(); }
    bool hasColors32() const { return !colors32.empty(); }

    /// 0 gives `uv1` and 7 gives `uv8`; any other index gives an empty channel.
    std::span<const Vector2> GetUvChannel(int index) const;

    /// Over x and y. Without vertices the corner is +infinity and the size -infinity.
    Rect ComputeBounds() const;
    Rect ComputeUvBounds(int channel) const;

    /// Appends the vertices and the triangles. The colour stands in for `colors` when that is empty.
    void PopulateVertexHelper(VertexHelper& buffer, Color color = {1, 1, 1, 1}) const;
    Mesh ToMesh(MeshRecalculation recalculate = {}) const;

    template <class T>
    static void AllocIf(bool predicate, size_t count, std::vector<T>& array)
    {
        array.assign(predicate ? count : 0, T{});
    }

    /// Copies as much of the source as fits.
    template <class T>
    static void CopyIf(bool predicate, const std::vector<T>& source, std::vector<T>& destination, size_t offset)
    {
        if (predicate && offset < destination.size())
            std::copy_n(source.begin(), std::min(source.size(), destination.size() - offset), &destination[offset]);
    }

    QString name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<Color> colors;
    std::vector<Color32> colors32;
    /// Three indices into `vertices` for each triangle.
    std::vector<int> triangles;
    std::vector<Vector2> uv1, uv2, uv3, uv4, uv5, uv6, uv7, uv8;
};

/// One vertex's entry of a channel that may be empty.
template <class Channel, class T = typename Channel::value_type>
T EntryOr(const Channel& channel, size_t index, T fallback = {})
{
    return index < channel.size() ? channel[index] : fallback;
}

} // namespace ostrel
