/*
 * Compares two spatial indexes, a grid of cells and a tree that halves its area, with a plain
 * search through the triangles, and then pins down the edge cases of each. The grid files a
 * triangle under the cells of its corners, while the tree keeps a triangle in the node whose
 * halves cannot hold it whole. Both have to find a triangle by point and let go of it again on
 * removal.
 */
#include "geometry/meshes/MeshTool2d.h"
#include "geometry/triangles/TriangleGrid.h"
#include "geometry/triangles/TriangleIntersectTree.h"

#include "support/ConsoleCapture.h"
#include "support/geometry/Shapes.h"

namespace ostrel {
namespace {

using namespace testing;

TEST(TriangleLookup, GridAndTreeAgreeWithALinearSearch)
{
    for (int seed = 1; seed <= 10; ++seed) {
        Rand rng(seed);
        // Ear clipping makes long triangles, which reach over cells without having a corner there.
        Triangles triangles = TrianglesOf(MeshTool2d(RandomOutline(rng, {}, 49, 60)).GenerateMesh());

        TriangleGrid grid(100, 100, 20, 20, 0, 0);
        TriangleIntersectTree tree({-50, -50, 100, 100}, 2);
        grid.Add(triangles);
        tree.Add(triangles);
        // The list shrinks along with both indexes, so the comparison below also shows whether a
        // removed triangle is still found.
        for (int i = 0; i < 10; ++i, triangles.pop_back())
            ASSERT_TRUE(grid.Remove(triangles.back()) && tree.Remove(triangles.back()));

        // The points reach 5 beyond the indexed area on each side, so misses are compared too.
        EXPECT_TRUE(LookupsAgreeWithALinearSearch(grid, tree, triangles, RandomPoints(rng, {-55, -55, 110, 110}, 500)))
            << seed;
    }
}

TEST(TriangleGrid, CellsMeasureWholeUnits)
{
    TriangleGrid grid(50, 50, 20, 20, 0, 0);
    // 50 / 20 = 2.5 becomes a cell size of 2, so 20 cells starting at -25 end at 15 and not at 25.
    // For x = 14.9 the column is 39.9 / 2, cut to 19.
    EXPECT_THAT(grid.GetCellCoordinatesAt({14.9f, 0}), testing::Optional(ElementsAre(19, 12)));
    EXPECT_FALSE(grid.GetCellCoordinatesAt({15, 0}));
    EXPECT_FALSE(grid.GetCellCoordinatesAt({-25.1f, 0}));
    grid.SetPosition({1, 0});
    EXPECT_TRUE(grid.GetCellCoordinatesAt({15, 0}));

    const ConsoleCapture console;
    EXPECT_EQ(grid.GetCell(20, 0), nullptr);
    EXPECT_EQ(console.Count("non-existent cell [20, 0]"), 1);
}

TEST(TriangleGrid, FilesATriangleOnceInEachCellOfACorner)
{
    TriangleGrid grid(10, 10, 10, 10, 5, 5);
    const TriangleRef wide = MakeTriangle({0.5, 0.5}, {8.5, 0.5}, {0.5, 8.5});
    EXPECT_TRUE(grid.Add(MakeTriangle({0.1f, 0.1f}, {0.2f, 0.1f}, {0.1f, 0.2f})));
    EXPECT_TRUE(grid.Add(wide));
    EXPECT_FALSE(grid.Add(MakeTriangle({20, 20}, {21, 20}, {20, 21})));
    // The small triangle has its three corners in one cell and counts once there; the wide one is
    // filed in three cells. That makes 2 triangles and 1 + 3 = 4 references.
    EXPECT_EQ(std::pair(grid.Count(), grid.RefCount()), std::pair(2, 4));
    // The wide triangle covers this cell but has no corner in it.
    EXPECT_THAT(*grid.GetCell(2, 2), IsEmpty());

    EXPECT_TRUE(grid.Remove(wide));
    EXPECT_FALSE(grid.Remove(wide));
    EXPECT_EQ(std::pair(grid.Count(), grid.RefCount()), std::pair(1, 1));
}

TEST(TriangleIntersectTree, SplitsAFullLeafAndKeepsWhatStraddlesTheCut)
{
    const ConsoleCapture console;
    TriangleIntersectTree tree({0, 0, 10, 10}, 2);
    const TriangleRef straddling = MakeTriangle({4, 5}, {6, 5}, {5, 6});
    tree.Add(std::array{0, 1, 2}, std::array<Vector3, 3>{{{1, 1, 0}, {3, 1, 4}, {1, 3, 0}}});
    tree.Add({MakeTriangle({7, 1}, {8, 1}, {7, 2}), straddling});
    // The third triangle is one too many for a leaf of 2, so the root is cut at x = 5 into two
    // children. The straddling triangle reaches from 4 to 6, fits neither half and stays in the
    // root.
    EXPECT_EQ(std::pair(tree.depth(), tree.nodeCount()), std::pair(1, 3));
    EXPECT_THAT(tree.root().GetOverlapping(), ElementsAre(straddling));
    EXPECT_EQ(tree.root().children()->back().rectArea(), (Rect{5, 0, 5, 10}));
    // Halfway from x = 1 to the corner at x = 3 with height 4, so the height is 2.
    EXPECT_THAT(tree.SampleAt({2, 1.5}).value().position, IsAt(2, 1.5, 2));

    tree.Add(MakeTriangle({20, 20}, {21, 20}, {20, 21}));
    EXPECT_EQ(console.Count("outside the tree (Add)"), 1);
    EXPECT_TRUE(tree.Remove(straddling));
    EXPECT_EQ(tree.Count(), 4);

    tree.Clear();
    EXPECT_EQ(tree.nodeCount(), 1);
    EXPECT_FALSE(tree.SampleAt({2, 1.5}));
    EXPECT_FALSE(tree.GetRandomPoint());
}

TEST(TriangleIntersectTree, ARootOverExactlyItsTrianglesFindsThemAlongEveryEdge)
{
    const ConsoleCapture console;
    // Each triangle of the tiling has corners on the root's upper or right edge, and one corner inside a half.
    const Triangles tiling{MakeTriangle({0, 0}, {4, 0}, {2, 1}), MakeTriangle({4, 0}, {4, 4}, {2, 1}),
                           MakeTriangle({4, 4}, {0, 4}, {2, 1}), MakeTriangle({0, 4}, {0, 0}, {2, 1})};
    TriangleIntersectTree tree({0, 0, 4, 4}, 1);
    tree.Add(tiling);
    EXPECT_EQ(console.Count("outside the tree"), 0);
    for (const Vector2 point : Points{{3.9f, 3}, {2, 3.9f}, {3.99f, 3.99f}, {0.1f, 3.9f}, {3.9f, 0.1f}, {2, 0.1f}})
        EXPECT_EQ(tree.GetTriangle(point), FindContaining(tiling, point)) << point.ToString().toStdString();
    for (const TriangleRef& triangle : tiling)
        EXPECT_TRUE(tree.Remove(triangle));
}

TEST(TriangleIntersectTree, StopsSplittingTrianglesThatCannotBeParted)
{
    TriangleIntersectTree tree({0, 0, 10, 10}, 1);
    // All five entries are the same triangle without extent, so no cut ever separates them, and
    // only the level limit ends the splitting.
    tree.Add(Triangles(5, MakeTriangle({}, {}, {})));
    EXPECT_EQ(tree.depth(), TriangleIntersectTree::maxLevel);
}

TEST(TriangleIntersectTree, RandomPointsLieOnItsTriangles)
{
    Rand::Default().Seed(1);
    const MutableMesh slope = Slope(8, 1);
    TriangleIntersectTree tree({-10, -10, 20, 20}, 4);
    tree.Add(slope.triangles, slope.vertices);
    int found = 0;
    for (int i = 0; i < 200; ++i)
        if (const auto point = tree.GetRandomPoint()) {
            EXPECT_TRUE(tree.GetTriangle(*point));
            ++found;
        }
    // A draw may come back empty, so without this floor the loop could pass without having tested
    // a point.
    EXPECT_GT(found, 20);
}

} // namespace
} // namespace ostrel
