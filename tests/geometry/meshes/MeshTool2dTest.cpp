/*
 * Tests turning an outline into a filled mesh and into a band along its border. Triangles are
 * checked by count, area and winding, which together reveal gaps, overlaps and flipped faces.
 * Bands come from two methods: one offsets each corner and is checked at single vertices, the
 * other is compared with the area between the outline and its accurately grown or shrunken copy.
 * Faulty outlines must yield a reduced or empty mesh, with a message counted in the captured
 * console.
 */
#include "geometry/meshes/MeshTool2d.h"
#include "foundation/plane/Lines.h"
#include "geometry/meshes/Triangulator.h"

#include "support/ConsoleCapture.h"
#include "support/geometry/Shapes.h"

namespace ostrel {
namespace {

using namespace testing;

bool RunsClockwise(const MutableMesh& mesh)
{
    const auto corner = [&](size_t i) { return mesh.vertices[mesh.triangles[i]].XY(); };
    // A triangle whose side value is zero passes, and so does an empty mesh, so callers check the
    // triangle count separately.
    for (size_t i = 0; i < mesh.triangles.size(); i += 3)
        if (Utils::SideToLine(corner(i), corner(i + 1), corner(i + 2)) > 0)
            return false;
    return true;
}

TEST(Triangulator, CoversRandomOutlinesWithClockwiseTriangles)
{
    EXPECT_THAT(MeshTool2d(Square({}, 1)).GenerateMesh().triangles, ElementsAre(3, 2, 1, 1, 0, 3));
    for (int seed = 1; seed <= 40; ++seed) {
        Rand rng(seed);
        const SvgPolygon outline = RandomOutline(rng, {}, 100, 4 + seed);
        MeshTool2d tool(outline);
        // Even seeds hand over the loop reversed, because the winding of the triangles must not
        // depend on that of the outline.
        if (seed % 2 == 0)
            tool.ReverseLoopDirection();
        const MutableMesh mesh = tool.GenerateMesh();
        // A simple outline of n corners splits into n - 2 triangles: 5 corners give 3 triangles,
        // or 9 indices.
        EXPECT_EQ(mesh.triangles.size(), 3 * (outline.coordinates.size() - 2)) << seed;
        EXPECT_NEAR(AreaOf(mesh), AreaOf(outline), 0.1) << seed;
        EXPECT_TRUE(RunsClockwise(mesh)) << seed;
    }
}

TEST(Triangulator, SaysWhenItGivesUpAndKeepsTheWinding)
{
    const ConsoleCapture console;
    // The closing side from (4, -2) to (0, 0) is preceded by one that crosses the base at (5, 0),
    // so the outline cannot be cut fully and one triangle remains instead of two.
    const MutableMesh mesh = MeshTool2d(Points{{0, 0}, {10, 0}, {10, 10}, {4, -2}}).GenerateMesh();
    EXPECT_THAT(mesh.triangles, SizeIs(3));
    EXPECT_TRUE(RunsClockwise(mesh));
    EXPECT_EQ(console.Count("gave up"), 1);

    EXPECT_THAT(MeshTool2d(Points{{0, 0}, {1, 0}}).GenerateMesh().triangles, IsEmpty());
    EXPECT_EQ(console.Count("fewer than 3 vertices"), 1);
}

TEST(MeshTool2d, MapsCornersToTheWorldTheRadiusAndTheBox)
{
    const Points corners{{-3, 0}, {3, 0}, {3, 4}};
    const MutableMesh mesh = MeshTool2d(corners, {10, 0}, {100, 40}).GenerateMesh();
    // uv1 is the world position over the world size, centred on 0.5: (10 - 3) / 100 + 0.5 = 0.57.
    // uv2 divides by the distance of the farthest corner, here 5, and uv3 spans the bounding box.
    EXPECT_THAT(mesh.uv1, AreAt({{0.57, 0.5}, {0.63, 0.5}, {0.63, 0.6}}));
    EXPECT_THAT(mesh.uv2, AreAt({{-0.6, 0}, {0.6, 0}, {0.6, 0.8}}));
    EXPECT_THAT(mesh.uv3, AreAt({{0, 0}, {1, 0}, {1, 1}}));
    EXPECT_FALSE(MeshTool2d(corners).GenerateMesh().hasUv1());
}

TEST(MeshTool2d, TurnsAClockwiseLoopWithItsHeightsAndUvs)
{
    MeshTool2d tool(std::vector<Vector3>{{0, 0, 1}, {0, 1, 2}, {1, 0, 3}}, {}, {2, 2});
    // Computed before the turn, so that the test can see each uv travel with its corner: the last
    // corner (1, 0) has u = 1 / 2 + 0.5 = 1 and comes first afterwards.
    tool.ComputeUvs();
    EXPECT_TRUE(tool.FixLoopDirection());
    EXPECT_FALSE(tool.FixLoopDirection());
    EXPECT_THAT(tool.coordinates[0], IsAt(1, 0, 3));
    EXPECT_THAT(tool.uvs[0], IsAt(1, 0.5));
}

TEST(MeshTool2d, LaysABandOnEitherSide)
{
    const MeshTool2d tool(Square({}, 20));
    const MutableMesh outside = tool.GenerateOutline(4, Outline::Outside);
    // A band of 4 on both sides widens the square from 20 to 28.
    EXPECT_NEAR(AreaOf(outside), 28 * 28 - 400, 0.01);
    EXPECT_THAT(Points(outside.uv2.begin(), outside.uv2.begin() + 6), AreAt({{0, 1}, {}, {}, {0, 1}, {}, {0, 1}}));
    EXPECT_THAT(outside.uv1, Each(IsAt(0, 0))) << "the world has no size";

    const MutableMesh inside = tool.GenerateOutline(4, Outline::Inside, true);
    EXPECT_NEAR(AreaOf(inside), 400 - 12 * 12, 0.01);
    EXPECT_THAT(inside.uv2[0], IsAt(0, 0));
}

TEST(MeshTool2d, AStraightCornerMovesRightAndLessInAThinBand)
{
    // The first corner lies on the straight line from (0, 0) to (20, 0). Travel there runs along
    // +x, so right means -y; width 4 moves the corner by 4, width 1 by only 0.5.
    const MeshTool2d tool(Points{{10, 0}, {20, 0}, {20, 20}, {0, 0}});
    EXPECT_THAT(tool.GenerateOutline(4, Outline::Inside).vertices[2], IsAt(10, -4, 0));
    EXPECT_THAT(tool.GenerateOutline(1, Outline::Outside).vertices[2], IsAt(10, -0.5, 0));
}

TEST(MeshTool2d, JoinsOffsetsThatCross)
{
    // The box is 6 wide, so insets of 4 pass each other: the lower corners go to (4, 4) and (2,
    // 4). The centroid strategy replaces both with their mean, (3, 4).
    const MeshTool2d tool(Points{{0, 0}, {6, 0}, {6, 100}, {0, 100}});
    EXPECT_THAT(tool.GenerateOutline(4, Outline::Inside).vertices[2], IsAt(4, 4, 0));
    const MutableMesh joined =
        tool.GenerateOutline(4, Outline::Inside, false, MeshTool2d::OverlapStrategy::Centroid, 2);
    EXPECT_THAT(joined.vertices[1], IsAt(3, 4, 0));
    EXPECT_THAT(joined.vertices[2], IsAt(3, 4, 0));
}

TEST(MeshTool2d, TheExactBandCoversTheAreaBetweenOutlineAndOffset)
{
    for (int seed = 1; seed <= 10; ++seed) {
        Rand rng(seed);
        const SvgPolygon outline = RandomOutline(rng, {7, -3}, 1, 9);
        for (const auto& [side, offset] : {std::pair(Outline::Outside, 0.05f), std::pair(Outline::Inside, -0.05f)}) {
            const Mesh band = MeshTool2d(outline).GenerateOutlineExpensiveAndBroken(0.05f, side);
            const double expected = std::abs(AreaOf(outline.GrowSlowAndAccurate(offset)) - AreaOf(outline));
            EXPECT_NEAR(AreaOf(MutableMesh(band)), expected, 1e-4) << seed;
            // Shows that the band is placed in world coordinates; local ones would centre it near
            // the origin, more than 7 units away.
            EXPECT_LT(Distance(band.bounds.center.XY(), outline.position), 0.5);
        }
    }
}

TEST(MeshTool2d, TheExactBandSurvivesRepeatedPointsAndVanishing)
{
    const ConsoleCapture console;
    const MeshTool2d tool(Points{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}});
    // The repeated end point must not disturb the result: 16 less the remaining 2 by 2 square is
    // 12.
    EXPECT_NEAR(AreaOf(MutableMesh(tool.GenerateOutlineExpensiveAndBroken(1, Outline::Inside))), 12, 1e-4);
    EXPECT_EQ(console.Count("Sad times..."), 1);
    // An inset of 3 from both sides uses up a square of 4, so nothing is left to build a band
    // from.
    EXPECT_THAT(tool.GenerateOutlineExpensiveAndBroken(3, Outline::Inside).vertices, IsEmpty());
}

} // namespace
} // namespace ostrel
