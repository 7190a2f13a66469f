/*
 * Exercises sampling, outlines, ribbons, triangulation and cutting on a sloping terrain whose
 * height is half of x. The fixture builds that terrain for each test, with a unit square and a
 * console capture in which the tests look up expected messages. Smaller z is nearer to the camera,
 * so raised geometry has a lower z than the ground below it. Areas are measured in the plane, so
 * the slope counts as 16 * 16 = 256.
 */
#include "geometry/terrain/MeshTool3d.h"
#include "geometry/debug/DebugGizmos.h"

#include "support/ConsoleCapture.h"
#include "support/geometry/Shapes.h"

namespace ostrel {
namespace {

using namespace testing;

class Terrain : public Test
{
protected:
    static MeshTool3d::Loop LoopOf(const Points& corners)
    {
        MeshTool3d::Loop loop;
        for (const Vector2 corner : corners)
            loop.push_back(Share(Vertex(Vector3::From(corner))));
        return loop;
    }

    const ConsoleCapture console;
    /// From -8 to 8.
    MeshTool3d terrain{Slope(8, 2)};
    const std::array<const MeshTool3d*, 1> samplers{&terrain};
    const MeshTool3d::Loop square = LoopOf(Square({}, 1).coordinates);
};

TEST_F(Terrain, ImportDropsFlatTrianglesAndFindsNeighbours)
{
    MutableMesh mesh = Slope(3, 1);
    // The first three vertices lie in one row, so this 19th triangle is flat and the 3 * 3 * 2 =
    // 18 others remain.
    mesh.triangles.insert(mesh.triangles.end(), {0, 1, 2});
    const MeshTool3d tool(mesh);
    ASSERT_THAT(tool.triangles, SizeIs(18));
    EXPECT_EQ(console.Count("Ignoring triangle with 0 area"), 1);
    EXPECT_THAT(tool.triangles[0]->neighbours, SizeIs(3));
    // Sharing a corner is enough. Six triangles meet at each corner of this middle one, 18 in all;
    // taking off itself three times and the 3 edge neighbours that are counted twice leaves 12.
    EXPECT_THAT(tool.triangles[8]->neighbours, SizeIs(12));
    EXPECT_THAT(tool.GenerateMesh().vertices, SizeIs(16));

    const MeshTool3d beyondTheGrid(Triangles{MakeTriangle({0, 0}, {0, 1}, {20, 0})});
    EXPECT_EQ(console.Count("cell[2] is null?"), 1);
}

TEST_F(Terrain, SamplesItsSurfaceAndSkipsWhatMissesIt)
{
    EXPECT_THAT(terrain.PositionAt({3, 0.5}), testing::Optional(IsAt(3, 0.5, 1.5)));
    EXPECT_FALSE(terrain.PositionAt({9, 0}));
    EXPECT_THAT(terrain.SampleAt({9, 0}).position, IsAt(9, 0, 0));

    // The offset turns the outline into (1, 0.5), (21, 0) and (3, 2.5). The second misses the
    // terrain and is dropped, and the last one comes first in the loop.
    const auto loop = terrain.GenerateLineLoop({{1, 0}, {{0, 0.5}, {20, 0}, {2, 2.5}}});
    ASSERT_THAT(loop, SizeIs(2));
    EXPECT_THAT(loop[0]->position, IsAt(3, 2.5, 1.5));
    EXPECT_EQ(console.Count("in meshtool at (21.00, 0.00). Skipping vertex."), 1);
}

TEST_F(Terrain, TheNearestSamplerWinsAndTheFirstOnATie)
{
    DebugGizmos registry;
    const MeshTool3d hill(Slope(1, 2, -5));
    const MeshTool3d twin(Slope(8, 2));
    const std::array<const MeshTool3d*, 3> all{&terrain, &hill, &twin};
    const MeshTool3d* used = nullptr;
    EXPECT_THAT(MeshTool3d::GetSampleClosestToCamera(all, {0, 0.5}, used).position, IsAt(0, 0.5, -5));
    EXPECT_EQ(used, &hill);
    // The hill ends at x = 1, and terrain and twin are both at height 2.5 here, so their order in
    // the array decides.
    MeshTool3d::GetSampleClosestToCamera(all, {5, 0.5}, used);
    EXPECT_EQ(used, &terrain);
    EXPECT_THAT(MeshTool3d::GetSampleClosestToCamera(all, {50, 0}).position, IsAt(50, 0, 0));
    EXPECT_THAT(registry.gizmos["error"], SizeIs(1));
}

TEST_F(Terrain, WalksAnOutlineWithoutGettingStuck)
{
    // Steps of 0.3 start anew at each corner, so a unit side gives points at 0, 0.3, 0.6 and 0.9:
    // 4 * 4 = 16.
    const auto outline = MeshTool3d::GenerateOutline(square, samplers, 0.3f);
    ASSERT_THAT(outline, SizeIs(16));
    EXPECT_THAT(outline[1]->position, IsAt(0, 0.7, 0));
    EXPECT_THAT(MeshTool3d::GenerateOutline(LoopOf({{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}), samplers, 0.3f),
                SizeIs(16));

    EXPECT_THAT(MeshTool3d::GenerateOutline(square, samplers, 0), IsEmpty());
    EXPECT_THAT(MeshTool3d::GenerateBorderVertices(samplers, Square({}, 1), 0.1f, 0), IsEmpty());
    EXPECT_EQ(console.Count("at an interval of 0"), 2);
}

TEST_F(Terrain, ShrinkingMovesRightAndLimitsCorners)
{
    // This loop runs counter-clockwise, so its right is outside. Keeping both sides 1 away would
    // move the corner (4, 0) by 1.414 along the diagonal; it moves 1.25 instead, which is 0.8839
    // on each axis.
    const auto moved = MeshTool3d::Shrink(LoopOf({{0, 0}, {2, 0}, {4, 0}, {4, 4}}), terrain, 1);
    EXPECT_THAT(moved[1]->position, IsAt(2, -1, 1));
    EXPECT_THAT(moved[2]->position.XY(), IsAt(4.8839, -0.8839));
}

TEST_F(Terrain, CarriesRibbonsStripsAndBeams)
{
    const MeshBuilder ribbon = MeshTool3d::GenerateRibbon(square, samplers, 0.5, 2, 0);
    EXPECT_EQ(ribbon.NumTriangles(), 16);
    EXPECT_THAT(ribbon.vertices[1]->position, IsAt(0, 0.5, -2));
    EXPECT_THAT((Points{ribbon.vertices[1]->uv1, ribbon.vertices[1]->uv2}), AreAt({{0.5, 1}, {1, 1}}));

    const MeshBuilder beam = MeshTool3d::GenerateBeam(square, samplers, 0.1f, 0.5, 2);
    EXPECT_EQ(beam.NumTriangles(), 48);
    // The height is taken at the shifted point: the ground at x = -0.1 is at -0.05, and 2 towards
    // the camera makes -2.05.
    EXPECT_THAT(beam.vertices[1]->position, IsAt(-0.1, 0.5, -2.05));

    const MeshBuilder strip = MeshTool3d::GenerateStrip(square, samplers, 0.5, 0.1f, 0);
    ASSERT_THAT(strip.vertices, SizeIs(16));
    // Lengths follow the slope: two sides measure 1 each, and the two that climb by 0.5 measure
    // sqrt(1.25) each, together 2 + sqrt(5).
    EXPECT_THAT((Points{strip.vertices[0]->uv1, strip.vertices[0]->uv2}), AreAt({{2 + std::sqrt(5.0f), 0}, {0, 0}}));
    EXPECT_THAT((Points{strip.vertices[1]->uv1, strip.vertices[1]->uv2}), AreAt({{0.5, 1}, {0.5, 1}}));
}

TEST_F(Terrain, BorderVerticesPointInsideWhicheverWayTheLoopRuns)
{
    SvgPolygon outline = Square({0.00025f, 0.00375f}, 2);
    // In ten-thousandths the corner is at 2.5 and 37.5, and it is stored as 2 and 38, so halves go
    // to the even number.
    EXPECT_EQ(MeshTool3d::GenerateBorderVertices(samplers, outline, 0.1f, 0.8f).at(0), BorderVertex(2, 38, 0));
    for (int turns = 0; turns < 2; ++turns, outline.ReverseLoopDirection()) {
        const auto border = MeshTool3d::GenerateBorderVertices(samplers, outline, 0.1f, 0.8f);
        EXPECT_THAT(border, SizeIs(12));
        for (const BorderVertex& vertex : border)
            EXPECT_TRUE(outline.Contains((vertex.position() + vertex.bisector * 0.1f).XY()));
    }
}

TEST_F(Terrain, SplitsATriangleAtAPoint)
{
    MeshTool3d tool(Triangles{MakeTriangle({0, 0}, {0, 4}, {4, 0})});
    EXPECT_EQ(tool.GetTriangleAt({1, -0.001f}, MeshTool3d::epsilon), 0);
    EXPECT_EQ(tool.GetTriangleAt({1, -0.002f}, MeshTool3d::epsilon), -1);

    TriangleRef parent;
    EXPECT_THAT(tool.Insert({1, 1}, parent), SizeIs(3));
    EXPECT_EQ(parent->Area(), 8);
    // A point on an edge gives two triangles here, while Insert below gives three, one of them
    // without area. The tool thus grows from 1 to 3, 4 and 6 triangles, and the area stays 8.
    EXPECT_THAT(tool.Triangulate(tool.GetTriangleAt({0.1f, 2}, 0), {0, 2}).second, SizeIs(2));
    EXPECT_THAT(tool.Insert({2, 0}, parent), SizeIs(3)) << "inserting keeps a sliver";
    EXPECT_EQ(AreaOf(tool.triangles), 8);
    EXPECT_EQ(tool.triangleGrid.Count(), 6);

    EXPECT_THAT(tool.Insert({9, 9}, parent), IsEmpty());
    EXPECT_EQ(parent, nullptr);
    EXPECT_EQ(console.Count("There are 6 triangles."), 1);
}

TEST_F(Terrain, InvolvedTrianglesGrowByRings)
{
    const SvgPolygon speck = Square({0.2f, 0.2f}, 0.1f);
    EXPECT_EQ(terrain.FindInvolved(speck, 0).Count(), 1);
    // The triangle itself and the 12 that share a corner with it.
    EXPECT_EQ(terrain.FindInvolved(speck, 1).Count(), 13);
    EXPECT_EQ(terrain.FindInvolved(speck, 100).Count(), 128);
}

TEST_F(Terrain, ExtractAndCutoutAddUpAndKeepTheSurface)
{
    for (int seed = 1; seed <= 20; ++seed) {
        Rand rng(seed);
        // The sums below need the whole outline on the terrain, which ends 8 from the origin, so
        // the centre moves by at most 2 on each axis.
        const SvgPolygon outline =
            RandomOutline(rng, {rng.RandomFloat(-2, 2), rng.RandomFloat(-2, 2)}, 5, 5 + seed % 8);
        MeshTool3d whole(Slope(8, 2));
        const MeshTool3d inside = whole.Extract(outline, 1);
        const MeshTool3d outside = whole.Cutout(outline, 1);

        EXPECT_NEAR(AreaOf(inside.triangles), AreaOf(outline), 0.02) << seed;
        EXPECT_NEAR(AreaOf(inside.triangles) + AreaOf(outside.triangles), 256, 0.01) << seed;
        EXPECT_EQ(AreaOf(whole.triangles), 256);
        for (const VertexRef& vertex : inside.vertices)
            ASSERT_NEAR(vertex->position.z, vertex->position.x / 2, 0.01) << seed;
    }
    EXPECT_EQ(console.Count("Timeout exceeded"), 0);
}

TEST_F(Terrain, ACutoutSharesTheTrianglesItLeftAlone)
{
    const MeshTool3d rest = terrain.Cutout(Square({0.5, 0.7f}, 1), 1);
    EXPECT_THAT(rest.triangles, Contains(terrain.triangles.front()));
    EXPECT_FALSE(rest.PositionAt({1, 1.1f}));
    EXPECT_TRUE(terrain.PositionAt({1, 1.1f}));
}

} // namespace
} // namespace ostrel
