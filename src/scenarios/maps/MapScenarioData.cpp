/*
 * Turns a zone's stored vertex lists into drawable meshes and names the zone facts that come from
 * a spreadsheet. Both conversions build their corners through `WhiteVertex`, but the fill picks
 * vertices through an index list, while the outline takes them in the order in which they are
 * stored.
 */
#include "scenarios/maps/MapScenarioData.h"

#include "geometry/meshes/MeshBuilder.h"
#include "geometry/meshes/MutableMesh.h"

namespace ostrel {
namespace {

Vertex WhiteVertex(std::span<const Vector3> positions, std::span<const Vector2> uv1, std::span<const Vector2> uv2,
                   size_t index)
{
    Vertex vertex(EntryOr(positions, index), EntryOr(uv1, index), EntryOr(uv2, index));
    vertex.color = {1, 1, 1, 1};
    return vertex;
}

} // namespace

// Geometry, `position`, `ident` and `coreZoneType` are not in this table. It is built on the first
// call and shared by all later ones.
const FieldTable<MapScenarioData::Zone>& MapScenarioData::Zone::Fields()
{
    static const FieldTable<Zone> fields{
        FIELD(base_terrain).With<FromSpreadsheet>(),       FIELD(real_zone_name).With<FromSpreadsheet>(),
        FIELD(gov_support_perc).With<FromSpreadsheet>(),   FIELD(taliban_bias).With<FromSpreadsheet>(),
        FIELD(initial_population).With<FromSpreadsheet>(),
    };
    return fields;
}

Mesh MapScenarioData::Zone::ConvertFillToMesh() const
{
    const auto corner = [&](size_t i) { return WhiteVertex(fillMesh, fillMeshUV1, fillMeshUV2, fillTriangles[i]); };
    MeshBuilder builder(fillMesh.size());
    // Adding to `i` instead of subtracting from the unsigned size keeps an empty list from
    // wrapping round. Seven indices give two triangles, and the seventh is ignored.
    for (size_t i = 0; i + 2 < fillTriangles.size(); i += 3)
        builder.AddTriangle(corner(i), corner(i + 1), corner(i + 2));
    return builder.ToMesh();
}

Mesh MapScenarioData::Zone::ConvertToMesh(std::span<const Vector3> vertices, std::span<const Vector2> uv1,
                                          std::span<const Vector2> uv2)
{
    const auto corner = [&](size_t i) { return WhiteVertex(vertices, uv1, uv2, i); };
    MeshBuilder builder(vertices.size());
    // The step of two makes neighbours share one vertex: five vertices give the triangles 0-1-2
    // and 2-3-4. A sixth would be left over, and fewer than three give an empty loop.
    for (size_t i = 0; i + 2 < vertices.size(); i += 2)
        builder.AddTriangle(corner(i), corner(i + 1), corner(i + 2));
    return builder.ToMesh();
}

} // namespace ostrel
