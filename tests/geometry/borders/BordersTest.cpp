/*
 * Follows borders from single vertices to a finished mesh. BorderVertex keeps positions on an
 * integer grid, BorderMerger turns loops of them into rings of linked nodes and joins rings that
 * meet at a root, and BorderTool3d lays a band of triangles along a loop. The merger tests use
 * vertices that differ only in x, so a ring can be written as a short list of numbers.
 */
#include "geometry/borders/BorderMerger.h"
#include "geometry/borders/BorderTool3d.h"
#include "geometry/debug/DebugGizmos.h"

#include "support/ConsoleCapture.h"
#include "support/geometry/Shapes.h"

namespace ostrel {
namespace {

using namespace testing;

/// Vertices that differ only in x.
std::vector<BorderVertex> LoopOf(const std::vector<int>& xs)
{
    std::vector<BorderVertex> loop;
    loop.reserve(xs.size());
    for (const int x : xs)
        loop.emplace_back(x, 0, 0);
    return loop;
}

// The member pointer picks the direction, next or previous. The walk ends at a null link or back
// at the root, so a ring that loops without passing the root would never end here.
std::vector<int> Follow(const BorderMerger::Node* root, BorderMerger::Node* BorderMerger::Node::*link)
{
    std::vector<int> xs{root->current.x()};
    for (const auto* node = root->*link; node && node != root; node = node->*link)
        xs.push_back(node->current.x());
    return xs;
}

TEST(BorderVertex, IsQuantisedAndComparedInThePlane)
{
    // One unit of length is 10000 grid steps. Coordinates given as floats are grid steps too and
    // lose their fraction towards zero: 1.9 becomes 1 and -1.9 becomes -1.
    EXPECT_THAT(BorderVertex(12345, 0, 0).position(), IsAt(1.2345, 0, 0));
    EXPECT_TRUE(BorderVertex(1.9f, -1.9f, 0.0f).Equals({1, -1, 0}));
    // Equality ignores the height, while Equals also compares it.
    EXPECT_EQ(BorderVertex(1, 2, 3), BorderVertex(1, 2, 4));
    EXPECT_FALSE(BorderVertex(1, 2, 3).Equals({1, 2, 4}));
}

TEST(BorderVertex, ClipperCallbacksCarryHeightAndBisector)
{
    BorderVertex a({1, 1, 5}, {1, 0, 0});
    BorderVertex b(2, 2, 8);
    BorderVertex::ZSwapFunction(a, b);
    // Height and bisector have changed places, while x and y stay with their vertex.
    EXPECT_TRUE(a.Equals({1, 1, 8}) && b.Equals({{2, 2, 5}, {1, 0, 0}}));
    BorderVertex filled;
    BorderVertex::ZAssignFunction(b, filled);
    BorderVertex::ZFillFunction(a, a, a, b, filled);
    EXPECT_TRUE(filled.Equals({{0, 0, 7}, {1, 0, 0}}));
}

TEST(BorderMerger, UnrollsALoopWithoutItsRepeats)
{
    const ConsoleCapture console;
    BorderMerger merger;
    EXPECT_THAT(Follow(merger.Unroll(LoopOf({1, 1, 2, 3})).at(0), &BorderMerger::Node::next), ElementsAre(1, 2, 3));
    // The repeated 1 at the end closes the loop, and it is the first 1 that is dropped: the ring
    // runs 2, 3, 1 with 2 as its root.
    EXPECT_THAT(Follow(merger.Unroll(LoopOf({1, 2, 3, 1})).at(0), &BorderMerger::Node::previous), ElementsAre(2, 1, 3));
    // A single vertex forms no ring, so it is logged and no network appears.
    merger.Add(LoopOf({1}));
    EXPECT_THAT(merger.networks, IsEmpty());
    EXPECT_EQ(console.Count("Not adding BorderVertex list"), 1);
}

TEST(BorderMerger, SplicesALoopThatPassesARoot)
{
    BorderMerger ahead;
    ahead.Add(LoopOf({1, 2, 3}));
    ahead.Add(LoopOf({2, 1, 4}));
    ASSERT_THAT(ahead.networks, SizeIs(1));
    // Both loops contain 1 and 2, in opposite directions. Forward from root 1 the walk now takes
    // the new loop through 4, while backward it still takes the first one through 3.
    EXPECT_THAT(Follow(ahead.networks[0], &BorderMerger::Node::next), ElementsAre(1, 4, 2));
    EXPECT_THAT(Follow(ahead.networks[0], &BorderMerger::Node::previous), ElementsAre(1, 3, 2));

    BorderMerger behind;
    behind.Add(LoopOf({1, 2, 3}));
    behind.Add(LoopOf({1, 3, 4}));
    // Here the loops share 1 and 3, and it is the backward walk that takes the new loop through 4.
    EXPECT_THAT(Follow(behind.networks[0], &BorderMerger::Node::previous), ElementsAre(1, 4, 3));
    // The vertex 2 exists in the first network but is not its root, so this loop becomes a network
    // of its own.
    behind.Add(LoopOf({2, 7, 8}));
    EXPECT_THAT(behind.networks, SizeIs(2)) << "only roots take part";
}

TEST(BorderMerger, StopsDrawingARingThatNeverReturns)
{
    const ConsoleCapture console;
    DebugGizmos registry;
    BorderMerger merger;
    const auto ring = merger.Unroll(LoopOf({1, 2, 3}));
    BorderMerger::DrawLoop(*ring[0], {});
    EXPECT_THAT(registry.gizmos["loop"], SizeIs(3));

    // Vertex 3 now leads back to 2, so the walk repeats 2, 3 and never meets root 1 again. Only a
    // limit can end it, which the logged message confirms.
    ring[2]->next = ring[1];
    BorderMerger::DrawLoop(*ring[0], {});
    EXPECT_THAT(registry.gizmos["nums"], SizeIs(503));
    EXPECT_EQ(console.Count("infinite loop DrawLoop."), 1);
}

TEST(BorderTool3d, LaysABandFromTheClosingSegmentOn)
{
    // On the grid this is a triangle with sides of 4, 3 and 5 units.
    const std::vector<BorderVertex> loop{
        {{0, 0, 0}, {1, 1, 0}}, {{40000, 0, 0}, {-1, 1, 0}}, {{40000, 30000, 0}, {-1, -1, 0}}};
    const Mesh flat = BorderTool3d(loop).Generate(0.5, 0.25, 0).ToMesh();
    EXPECT_THAT(flat.triangles, SizeIs(3 * 6));
    // The first coordinate is the length covered so far. It starts with the closing segment from
    // the last corner to the first, so it runs 0, 5, 9, 12.
    EXPECT_THAT(flat.uv[0], AreAt({{0, 1}, {5, 1}, {5, 0}, {0, 0}, {9, 1}, {9, 0}, {12, 1}, {12, 0}}));
    // Vertices 1 and 2 belong to the corner at the origin: one lies 0.5 times the bisector (1, 1)
    // away, the other 0.25 times against it.
    EXPECT_THAT(flat.vertices[1], IsAt(0.5, 0.5, 0));
    EXPECT_THAT(flat.vertices[2], IsAt(-0.25, -0.25, 0));

    const MeshBuilder slab = BorderTool3d(loop).Generate(0.5, 0.25, 2);
    EXPECT_EQ(slab.NumTriangles(), 18);
    // The height lifts this vertex to z 2, above the same corner and with the same distance of 5
    // along the band.
    EXPECT_THAT(slab.vertices[4]->position, IsAt(-0.25, -0.25, 2));
    EXPECT_THAT(slab.vertices[4]->uv1, IsAt(5, 1));
}

} // namespace
} // namespace ostrel
