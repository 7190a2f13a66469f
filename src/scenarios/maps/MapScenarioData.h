#pragma once

#include "foundation/csv/FromSpreadsheet.h"
#include "geometry/polygons/SvgPolygon.h"
#include "platform/graphics/Mesh.h"
#include "scenarios/datasources/ZoneSources.h"

namespace ostrel {

/// The built-in description of one region. Its origin is the centre of the map, and y points up.
/// A scenario stores only the region's number and its own zone records, in the order of `zones`.
class MapScenarioData
{
public:
    struct Zone : IExcelCreatable
    {
        /// The starting facts.
        static const FieldTable<Zone>& Fields();
        void PostCSVLoad(const CSVContainer&, int) override {}

        Mesh ConvertFillToMesh() const;
        Mesh ConvertOutlineToMesh() const { return ConvertToMesh(outlineMesh, outlineMeshUV1, outlineMeshUV2); }
        /// A chain of triangles, each of which starts at the last vertex of the one before.
        static Mesh ConvertToMesh(std::span<const Vector3> vertices, std::span<const Vector2> uv1,
                                  std::span<const Vector2> uv2);

        QString ident;
        SvgPolygon outline;
        // The vertices of both meshes are relative to `position`.
        std::vector<Vector3> outlineMesh;
        std::vector<Vector2> outlineMeshUV1, outlineMeshUV2;
        std::vector<Vector3> fillMesh;
        std::vector<Vector2> fillMeshUV1, fillMeshUV2;
        std::vector<qint32> fillTriangles;
        Vector2 position;
        sources::CoreZoneType::Type coreZoneType{};

        QString base_terrain;
        QString real_zone_name;
        float gov_support_perc = 0;
        float taliban_bias = 0;
        qint32 initial_population = 0;
    };

    /// Null when the built-in resource is missing or holds no map.
    static std::shared_ptr<const MapScenarioData> Load(const QString& path);
    /// The content of such a resource. It passes from the build to the program only, so its layout is free to change.
    QByteArray ToBytes() const;

    /// The resource's name, without its folder.
    QString name;
    std::vector<Zone> zones;
    Vector2 worldSize;
    Vector2 oldTextureSize;
    Vector2 textureSize;
};

} // namespace ostrel
