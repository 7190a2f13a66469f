#include "scenarios/maps/MapScenarioData.h"

#include "geometry/terrain/MeshTool3d.h"
#include "geometry/triangles/TriangleGrid.h"
#include "geometry/triangles/TriangleIntersectTree.h"
#include "scenarios/datasources/OverviewSources.h"

#include "support/ConsoleCapture.h"
#include "support/geometry/Shapes.h"

#include <QMatrix4x4>

namespace ostrel {
namespace {

/// Whether the two outlines run along a common edge, which neighbours walk in opposite directions.
bool ShareAnEdge(const SvgPolygon& a, const SvgPolygon& b)
{
    const auto same = [](Vector2 p, Vector2 q) { return Distance(p, q) < 0.01f; };
    const size_t countA = a.coordinates.size(), countB = b.coordinates.size();
    for (size_t i = 0; i < countA; ++i)
        for (size_t j = 0; j < countB; ++j)
            if (same(a.WorldCorner(i), b.WorldCorner(j)) &&
                same(a.WorldCorner((i + 1) % countA), b.WorldCorner((j + countB - 1) % countB)))
                return true;
    return false;
}

Rect BoundsOf(const Points& points)
{
    const auto [left, right] = std::ranges::minmax(points, {}, &Vector2::x);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Vector2::y);
    return {left.x, bottom.y, right.x - left.x, top.y - bottom.y};
}

/// The geometry of one built-in map, whose zones tile a rectangle centred on the origin.
class MapGeometry : public testing::TestWithParam<int>
{
protected:
    void SetUp() override { ASSERT_NE(map, nullptr); }

    Rect Bounds() const { return {-map->worldSize.x / 2, -map->worldSize.y / 2, map->worldSize.x, map->worldSize.y}; }
    double WorldArea() const { return double(map->worldSize.x) * map->worldSize.y; }

    const std::shared_ptr<const MapScenarioData> map = MapScenarioData::Load(sources::Map::mapDataPaths[GetParam()]);
};

TEST_P(MapGeometry, SlicingTheLandByEachZoneAddsUpToIt)
{
    // The map shrunk to a terrain of a few units, the size that the slicing's base tolerance is made for. The tiles
    // miss the map's edges: a corner on a tile's edge goes into whichever triangle lies within the tolerance.
    constexpr float scale = 1 / 80.0f;
    const MutableMesh land = Slope(43, 0.61f);
    const double landArea = AreaOf(land);
    const TriangleGrid grid(28, 28, 28, 28, 0, 0);

    double sliced = 0;
    for (const MapScenarioData::Zone& zone : map->zones) {
        SCOPED_TRACE(zone.real_zone_name.toStdString());
        const SvgPolygon outline = zone.outline.CopyAndScale(scale, scale);
        MeshTool3d whole(land, QMatrix4x4(), grid);
        const MeshTool3d inside = whole.Extract(outline, 1);
        const MeshTool3d outside = whole.Cutout(outline, 1);

        EXPECT_NEAR(AreaOf(inside.triangles), AreaOf(outline), AreaOf(outline) / 1000);
        EXPECT_NEAR(AreaOf(inside.triangles) + AreaOf(outside.triangles), landArea, 0.001);
        for (const TriangleRef& triangle : inside.triangles)
            for (const VertexRef& corner : triangle->vertices)
                ASSERT_NEAR(corner->position.z, corner->position.x / 2, 0.01);
        sliced += AreaOf(inside.triangles);
    }
    EXPECT_NEAR(sliced, WorldArea() * scale * scale, 0.01);
}

TEST_P(MapGeometry, SlicingTheLandAtTheMapsOwnSizeAddsUpToItWithFewCuts)
{
    // The land of the test above, at the size of the map.
    const ConsoleCapture console;
    const MutableMesh land = Slope(43, 48.8f);
    const Triangles landTriangles = TrianglesOf(land);
    const double landArea = AreaOf(land);
    const TriangleGrid grid(2240, 2240, 28, 28, 0, 0);

    double sliced = 0;
    for (const MapScenarioData::Zone& zone : map->zones) {
        SCOPED_TRACE(zone.real_zone_name.toStdString());
        const SvgPolygon& outline = zone.outline;
        MeshTool3d whole(land, QMatrix4x4(), grid);
        const MeshTool3d inside = whole.Extract(outline, 1);
        const MeshTool3d outside = whole.Cutout(outline, 1);

        EXPECT_NEAR(AreaOf(inside.triangles), AreaOf(outline), AreaOf(outline) / 10000);
        EXPECT_NEAR(AreaOf(inside.triangles) + AreaOf(outside.triangles), landArea, landArea / 1e6);
        for (const TriangleRef& triangle : inside.triangles)
            for (const VertexRef& corner : triangle->vertices)
                ASSERT_NEAR(corner->position.z, corner->position.x / 2, 0.5);
        // A vertex is made at each corner of the outline and where it crosses an edge, of the land or of a cut before.
        // Those of the land, counted on both triangles beside them, leave room for the others.
        size_t crossings = 0;
        for (const TriangleRef& triangle : landTriangles)
            if (const auto [a, b, c] = triangle->Corners(); outline.absBounds().Overlaps(BoundsOf({a, b, c})))
                for (const auto& [from, to] : {std::pair{a, b}, {b, c}, {c, a}})
                    crossings += outline.IntersectionAll(from, to).size();
        EXPECT_LE(inside.vertices.size(), 3 * (outline.coordinates.size() + crossings));
        sliced += AreaOf(inside.triangles);
    }
    EXPECT_NEAR(sliced, WorldArea(), WorldArea() / 10000);
    EXPECT_EQ(console.Count("Timeout exceeded"), 0);
}

TEST_P(MapGeometry, MergingNeighboursKeepsTheirAreas)
{
    int neighbours = 0;
    for (const MapScenarioData::Zone& a : map->zones)
        for (const MapScenarioData::Zone& b : map->zones) {
            if (&a >= &b || !ShareAnEdge(a.outline, b.outline))
                continue;
            ++neighbours;
            SCOPED_TRACE(a.real_zone_name.toStdString() + " and " + b.real_zone_name.toStdString());
            const double sum = AreaOf(a.outline) + AreaOf(b.outline);
            // The walk along the shared border goes on while the two part by less than five units, so it may cut
            // across the corner of a third zone where the border ends.
            EXPECT_NEAR(AreaOf(SvgPolygon::Merge(a.outline, b.outline)), sum, sum / 1000);
            // Clipper sees the corners truncated to thousandths, which can leave a seam open or a sliver as a hole.
            const auto united = Unite({a.outline, b.outline});
            ASSERT_THAT(united, testing::Not(testing::IsEmpty()));
            EXPECT_NEAR(AreaOf(united), sum, 2);
        }
    // Tiles that cover a rectangle are joined at least as a chain through all of them.
    EXPECT_GE(neighbours, std::ssize(map->zones) - 1);
}

TEST_P(MapGeometry, TheUnionOfAllZonesIsTheMap)
{
    std::vector<SvgPolygon> outlines;
    for (const MapScenarioData::Zone& zone : map->zones)
        outlines.push_back(zone.outline);
    const auto united = Unite(outlines);
    // Where the seams between the tiles stay open, they are slivers, which count against the area as holes do.
    ASSERT_THAT(united, testing::Not(testing::IsEmpty()));
    EXPECT_NEAR(AreaOf(united), WorldArea(), 10);
    const auto& outer = *std::ranges::max_element(united, {}, [](const SvgPolygon& piece) { return AreaOf(piece); });
    EXPECT_NEAR(AreaOf(outer), WorldArea(), 10);
}

TEST_P(MapGeometry, GridAndTreeAgreeWithALinearSearch)
{
    Triangles triangles;
    size_t ofFirstZone = 0;
    for (const MapScenarioData::Zone& zone : map->zones) {
        std::ranges::move(TrianglesOf(MutableMesh(zone.ConvertFillToMesh()), zone.position),
                          std::back_inserter(triangles));
        ofFirstZone = ofFirstZone > 0 ? ofFirstZone : triangles.size();
    }
    // Both reach a cell of 40 units beyond the map, since a cell leaves out its upper and right edges, where the map's
    // corners lie.
    const Rect bounds = Bounds();
    const Rect reach{bounds.x - 40, bounds.y - 40, bounds.width + 80, bounds.height + 80};
    TriangleGrid grid(static_cast<int>(reach.width), static_cast<int>(reach.height), 50, 26, 0, 0);
    TriangleIntersectTree tree(reach, 8);
    grid.Add(triangles);
    tree.Add(triangles);

    Rand rng(GetParam());
    const Points points = RandomPoints(rng, bounds, 3000);
    EXPECT_TRUE(LookupsAgreeWithALinearSearch(grid, tree, triangles, points));
    // Agreeing that nothing is there would prove little, and the fills tile the map.
    const auto found = [&](Vector2 point) { return FindContaining(triangles, point) != nullptr; };
    EXPECT_GE(std::ranges::count_if(points, found), 2990);

    // Without the first zone's triangles, both must find nothing where it was.
    const auto firstZone = std::span(triangles).first(ofFirstZone);
    for (const TriangleRef& triangle : firstZone)
        ASSERT_TRUE(grid.Remove(triangle) && tree.Remove(triangle));
    triangles.erase(triangles.begin(), triangles.begin() + std::ssize(firstZone));
    EXPECT_TRUE(LookupsAgreeWithALinearSearch(grid, tree, triangles, points));
}

TEST_P(MapGeometry, ATreeOverExactlyTheMapFindsWhatALinearSearchFinds)
{
    // The fills tile the map, so the corners of some lie on its upper and right edges.
    Triangles triangles;
    for (const MapScenarioData::Zone& zone : map->zones)
        std::ranges::move(TrianglesOf(MutableMesh(zone.ConvertFillToMesh()), zone.position),
                          std::back_inserter(triangles));
    TriangleIntersectTree tree(Bounds(), 8);
    tree.Add(triangles);

    Rand rng(GetParam());
    int found = 0;
    for (const Vector2 point : RandomPoints(rng, Bounds(), 3000)) {
        const TriangleRef expected = FindContaining(triangles, point);
        ASSERT_EQ(tree.GetTriangle(point), expected) << point.ToString().toStdString();
        found += expected != nullptr;
    }
    EXPECT_GE(found, 2990);
}

INSTANTIATE_TEST_SUITE_P(Regions, MapGeometry, testing::Range(1, 11));

} // namespace
} // namespace ostrel
