/*
 * Checks map data on two levels. Small zones made by hand show how vertex lists become meshes and
 * how a table row fills a zone; a parameterised suite then loads the built-in maps and checks that
 * their zones tile the map and that their facts stay within fixed ranges.
 */
#include "scenarios/maps/MapScenarioData.h"

#include "foundation/csv/CSVContainer.h"
#include "platform/resources/Resources.h"
#include "scenarios/datasources/OverviewSources.h"

#include "support/geometry/Shapes.h"

#include <QTemporaryDir>

namespace ostrel {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using Zone = MapScenarioData::Zone;

TEST(MapZone, AChainOfVerticesGivesTrianglesThatShareTheirEnds)
{
    const std::vector<Vector3> vertices{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}};
    const std::vector<Vector2> uvs(vertices.size());
    const auto trianglesOfFirst = [&](size_t count) {
        // The texture coordinates keep all five entries even when fewer vertices are passed.
        return Zone::ConvertToMesh(std::span(vertices).first(count), uvs, uvs).triangles;
    };
    // Each triangle starts at the last vertex of the one before, so the indexes advance by two. A
    // fourth vertex alone completes no second triangle and is left out.
    EXPECT_THAT(trianglesOfFirst(5), ElementsAre(0, 1, 2, 2, 3, 4));
    EXPECT_THAT(trianglesOfFirst(4), ElementsAre(0, 1, 2));
    EXPECT_THAT(trianglesOfFirst(2), ElementsAre());
}

TEST(MapZone, TheFillIsWhiteAndStoresSharedCornersOnce)
{
    Zone zone;
    zone.fillMesh = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    zone.fillMeshUV1 = {{0, 0}, {0, 2}, {2, 2}, {2, 0}};
    zone.fillMeshUV2 = {{0, 0}, {0, 3}, {3, 3}, {3, 0}};
    // Corners are renumbered in the order of their first use: 2, 3, 0, 1 become 0, 1, 2, 3. The
    // mesh therefore starts with the old corner 2, whose coordinates are {2, 2} and {3, 3}.
    zone.fillTriangles = {2, 3, 0, 0, 1, 2};

    const Mesh mesh = zone.ConvertFillToMesh();
    EXPECT_THAT(mesh.triangles, ElementsAre(0, 1, 2, 2, 3, 0));
    EXPECT_EQ(mesh.uv[0].front(), (Vector2{2, 2}));
    EXPECT_EQ(mesh.uv[1].front(), (Vector2{3, 3}));
    EXPECT_THAT(mesh.colors, AllOf(testing::SizeIs(4), Each(Color(1, 1, 1, 1))));
}

TEST(MapZone, TakesItsFactsFromATableRow)
{
    const auto table =
        CSVContainer::Parse(R"("base_terrain","real_zone_name","gov_support_perc","taliban_bias","initial_population"
"forest","Olmuk","0.5","2","1200"
)",
                            {.namedColumns = true});
    Zone zone;
    // Row 0 is the first one below the header, as the columns are named.
    ASSERT_FALSE(table.GetValue().Load(0, zone).HasError());
    EXPECT_EQ(std::tuple(zone.base_terrain, zone.real_zone_name, zone.gov_support_perc, zone.taliban_bias,
                         zone.initial_population),
              std::tuple("forest", "Olmuk", 0.5f, 2.0f, 1200));
}

TEST(MapScenarioData, WhatIsNoWholeMapLoadsAsNone)
{
    const QByteArray whole = *Resources::LoadBytes(sources::Map::mapDataPaths[1]);
    const QTemporaryDir folder;
    QFile file(folder.filePath("half.map"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(whole.first(whole.size() / 2));
    // Closing flushes the buffered bytes, so that Load meets half a map and not a shorter or empty
    // file.
    file.close();
    Resources::Mount(folder.path());

    for (const char* path : {"half", "icons/save", "maps/data/Atlantis_ScenarioData"})
        EXPECT_EQ(MapScenarioData::Load(path), nullptr) << path;
}

class BuiltInMap : public testing::TestWithParam<int>
{
protected:
    // A fatal failure here keeps the test body from running, so the tests can dereference the map
    // without checking it.
    void SetUp() override { ASSERT_NE(map, nullptr); }

    const std::shared_ptr<const MapScenarioData> map = MapScenarioData::Load(sources::Map::mapDataPaths[GetParam()]);
};

TEST_P(BuiltInMap, TrianglesCoverEachOutline)
{
    for (const Zone& zone : map->zones) {
        SCOPED_TRACE(zone.real_zone_name.toStdString());
        EXPECT_NEAR(AreaOf(MutableMesh(zone.ConvertFillToMesh())), AreaOf(zone.outline), 0.5);
        // The outline mesh is a thin band, between 1 and 15 percent of the zone's area.
        EXPECT_THAT(AreaOf(MutableMesh(zone.ConvertOutlineToMesh())) / AreaOf(zone.outline), AllOf(Ge(0.01), Le(0.15)));
        EXPECT_EQ(zone.position, zone.outline.position);
        // A strongly concave shape can have its centroid outside, so this is a demand on the map's
        // data.
        EXPECT_TRUE(zone.outline.Contains(zone.outline.ComputeCentroid()));
    }
}

TEST_P(BuiltInMap, ZonesTileTheMapWithoutGapsOrOverlaps)
{
    double area = 0;
    for (const Zone& zone : map->zones)
        area += AreaOf(zone.outline);
    // The sum alone would not notice a gap as large as an overlap elsewhere; the sample points
    // below tell the two apart.
    EXPECT_NEAR(area, map->worldSize.x * map->worldSize.y, 2);

    const Vector2 half = map->worldSize / 2;
    // Samples start just inside the map's edge and lie 14.93 units apart, so a narrower flaw can
    // fall between them.
    for (float y = 0.37f - half.y; y < half.y; y += 14.93f)
        for (float x = 0.41f - half.x; x < half.x; x += 14.93f) {
            const auto holdsIt = [&](const Zone& zone) {
                return zone.outline.absBounds().Contains({x, y}) && zone.outline.Contains({x, y});
            };
            ASSERT_EQ(std::ranges::count_if(map->zones, holdsIt), 1) << x << ", " << y;
        }
}

TEST_P(BuiltInMap, HasItsPictureAndFactsThatTheFormsAccept)
{
    EXPECT_THAT(map->zones.size(), AllOf(Ge(25u), Le(45u)));
    // Takes the name up to its first underscore: A_B would lead to maps/minimap_A.
    const Sprite picture = Resources::LoadSprite("maps/minimap_" + map->name.section(u'_', 0, 0));
    EXPECT_EQ(QSizeF(picture.Size()), QSizeF(map->textureSize.x, map->textureSize.y));

    QSet<QString> names;
    QSet<int> types;
    for (const Zone& zone : map->zones) {
        names.insert(zone.real_zone_name);
        types.insert(static_cast<int>(zone.coreZoneType));
        EXPECT_THAT(zone.real_zone_name.size(), AllOf(Ge(3), Le(20)));
        EXPECT_THAT(zone.base_terrain, AnyOf("forest", "grassland", "scrubland", "mountain", "desert"));
        EXPECT_THAT(zone.initial_population, AllOf(Ge(2000), Le(80000)));
        EXPECT_THAT(zone.gov_support_perc, AllOf(Ge(0), Le(0.0024f)));
        EXPECT_THAT(zone.taliban_bias, AllOf(Ge(0), Le(3)));
    }
    // The set drops duplicates, so equal sizes mean that no two zones share a name.
    EXPECT_EQ(names.size(), std::ssize(map->zones));
    EXPECT_EQ(types.size(), 3);
}

// Range leaves out its end, so indexes 1 to 10 are run and 0 is not.
INSTANTIATE_TEST_SUITE_P(Regions, BuiltInMap, testing::Range(1, 11));

} // namespace
} // namespace ostrel
