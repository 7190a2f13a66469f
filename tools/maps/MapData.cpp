/*
 * Turns districts into the zones of a map by way of SVG text, so that the outlines come from the
 * same parser that reads drawn maps. The text is written enlarged, parsed, and scaled back to map
 * units. Each outline then gets a border band and a triangulated fill, and the district's facts
 * are copied beside them. Districts and parsed outlines are matched by index, so their order must
 * stay the same throughout.
 */
#include "MapData.h"

#include "geometry/meshes/MeshTool2d.h"
#include "platform/text/Format.h"

namespace ostrel::maps {
namespace {

constexpr Vector2 worldSize{mapWidth, mapHeight};
/// The reader joins corners that are a few units apart. On a page this much larger it joins only those that are one.
constexpr float pageScale = 8;
constexpr float outlineThickness = 3;

QString ToSvg(const std::vector<District>& districts)
{
    QString svg = R"(<svg xmlns="http://www.w3.org/2000/svg">)";
    for (int number = 1; const District& district : districts) {
        // Corners are rounded to whole page units, an eighth of a map unit: 10.3 becomes 82 on the
        // page and 10.25 on the map. Neighbours' equal corners round alike and still meet.
        QStringList points;
        for (const Vector2 corner : district.outline)
            points.append(Format("{0},{1}", RoundToInt(corner.x * pageScale), RoundToInt(corner.y * pageScale)));
        svg += Format(R"(<polygon id="zone-{0}" points="{1}"/>)", number++, points.join(u' '));
    }
    return svg + "</svg>";
}

SvgPolygon ToWorld(const SvgPolygon& onPage)
{
    SvgPolygon outline = onPage.CopyAndScale(1 / pageScale, 1 / pageScale);
    outline.ident = onPage.ident;
    outline.worldsize = worldSize;
    outline.RecomputeBounds();
    return outline;
}

/// A band inside the border, as a chain of triangles. Its second coordinate is 1 on the border and 0 within.
void AddOutlineMesh(MapScenarioData::Zone& zone)
{
    const Path& outer = zone.outline.coordinates;
    // Corner i of this side is paired with corner i of the outer one, so shrinking must keep their
    // number and order.
    const Path inner = zone.outline.Shrink(outlineThickness).coordinates;
    const auto add = [&](const Path& side, size_t index) {
        const Vector2 corner = side[index % side.size()];
        // Corners are relative to the zone's position, which counts from the map's centre. Half
        // the map's size moves the origin to its corner, so the first coordinates run from 0 to 1
        // across the map.
        const Vector2 fromCorner = corner + zone.position + worldSize / 2;
        zone.outlineMesh.push_back(Vector3::From(corner));
        zone.outlineMeshUV1.push_back({fromCorner.x / worldSize.x, fromCorner.y / worldSize.y});
        zone.outlineMeshUV2.push_back({0, &side == &outer ? 1.0f : 0.0f});
    };
    // This start and four corners for each edge make 4n + 1 in all, 17 for a square. The index
    // wraps round, which closes the band.
    add(outer, 0);
    for (size_t i = 0; i < outer.size(); ++i) {
        add(inner, i);
        add(inner, i + 1);
        add(outer, i);
        add(outer, i + 1);
    }
}

MapScenarioData::Zone MakeZone(const District& district, const SvgPolygon& outline)
{
    MapScenarioData::Zone zone;
    zone.ident = outline.ident;
    zone.outline = outline;
    zone.position = outline.position;
    // Reads the zone's outline and position, so both must be set before.
    AddOutlineMesh(zone);

    const MutableMesh fill = MeshTool2d(outline).GenerateMesh();
    zone.fillMesh = fill.vertices;
    zone.fillMeshUV1 = fill.uv1;
    zone.fillMeshUV2 = fill.uv2;
    zone.fillTriangles = fill.triangles;

    zone.coreZoneType = district.type;
    zone.base_terrain = district.terrain;
    zone.real_zone_name = district.name;
    zone.gov_support_perc = district.support;
    zone.taliban_bias = district.hostility;
    zone.initial_population = district.population;
    return zone;
}

} // namespace

ErrorOr<MapScenarioData> MakeMapData(const QString& name, const std::vector<District>& districts)
{
    const auto outlines = SvgPolygon::ParseFromXml(ToSvg(districts), worldSize * pageScale);
    if (outlines.HasError())
        return outlines.Demote();

    MapScenarioData map{.name = name, .worldSize = worldSize, .oldTextureSize = worldSize, .textureSize = worldSize};
    for (size_t i = 0; i < districts.size(); ++i) {
        const auto& zone = map.zones.emplace_back(MakeZone(districts[i], ToWorld(outlines.GetValue()[i])));
        // A simple polygon of n corners splits into n - 2 triangles, so 5 corners need 9 indices.
        // Another count means that the triangulation failed.
        if (zone.fillTriangles.size() != 3 * (zone.fillMesh.size() - 2))
            return Error(Format("The border of {0} crosses itself. Try another seed.", zone.real_zone_name));
    }
    return map;
}

} // namespace ostrel::maps
