/*
 * Covers the geometry of a single triangle and the bookkeeping of an edge. Corners are stored
 * clockwise whatever order they are given in, and the results that depend on corner order, such as
 * weights and random points, build on that.
 */
#include "geometry/triangles/Triangle.h"
#include "geometry/triangles/Edge.h"

#include "support/geometry/Shapes.h"

namespace ostrel {
namespace {

using namespace testing;

Points CornersOf(const TriangleRef& triangle)
{
    const auto corners = triangle->Corners();
    return {corners.begin(), corners.end()};
}

TEST(Triangle, StoresItsCornersClockwise)
{
    EXPECT_THAT(CornersOf(MakeTriangle({0, 0}, {1, 0}, {0, 1})), AreAt({{0, 1}, {1, 0}, {0, 0}}));
    EXPECT_THAT(CornersOf(MakeTriangle({0, 0}, {0, 1}, {1, 0})), AreAt({{0, 0}, {0, 1}, {1, 0}}));
    // Corners on one line have no direction and are reversed like counter-clockwise ones.
    EXPECT_THAT(CornersOf(MakeTriangle({0, 0}, {1, 1}, {2, 2})), AreAt({{2, 2}, {1, 1}, {0, 0}}));
}

TEST(Triangle, AnswersQuestionsInThePlane)
{
    const TriangleRef triangle = MakeTriangle({0, 0}, {0, 3}, {3, 0});
    EXPECT_EQ(triangle->Area(), 4.5);
    // Slightly more than the exact 1, and the difference is too large for this comparison to
    // accept 1 itself.
    EXPECT_FLOAT_EQ(triangle->Centroid2d().x, 1.000002f);
    EXPECT_TRUE(triangle->Contains({1, 1}));
    EXPECT_FALSE(triangle->Contains({2, 2}));
    EXPECT_FLOAT_EQ(triangle->DistanceTo({0.25, 1}), 0.25) << "also from inside";
    EXPECT_FLOAT_EQ(triangle->SqDistanceTo({-3, -4}), 25);
    EXPECT_TRUE(triangle->IsNeighbourOf(*MakeTriangle({3, 0.005f}, {5, 5}, {5, 0}), 0.01f));
    EXPECT_FALSE(triangle->IsNeighbourOf(*MakeTriangle({3, 0.02f}, {5, 5}, {5, 0}), 0.01f));
}

TEST(Triangle, InterpolatesEveryFieldOfAVertex)
{
    const TriangleRef triangle = MakeTriangle({0, 0}, {0, 4}, {4, 0});
    Vertex& b = *triangle->b();
    b.position.z = 8;
    b.normal = {0, 0, 2};
    b.color = {1, 1, 1, 1};
    triangle->c()->uv4 = {4, 8};

    // The weights follow the corner order: 0.25 for (0, 0), 0.5 for (0, 4) and 0.25 for (4, 0). A
    // height of 8 at weight 0.5 gives 4, and the normal is brought back to length 1.
    EXPECT_THAT(triangle->GetWeights({1, 2}), ElementsAre(0.25, 0.5, 0.25));
    const Vertex vertex({1, 2}, *triangle);
    EXPECT_THAT(vertex.position, IsAt(1, 2, 4));
    EXPECT_THAT(vertex.normal, IsAt(0, 0, 1));
    EXPECT_THAT(vertex.uv4, IsAt(1, 2));
    EXPECT_EQ(vertex.color, Color(0.5, 0.5, 0.5, 0.5));
}

TEST(Triangle, ACopyHasVerticesOfItsOwn)
{
    const TriangleRef original = MakeTriangle({0, 0}, {0, 4}, {4, 0});
    const Triangle copy(*original);
    EXPECT_TRUE(copy.CoordinatesAreSame(*original));
    original->a()->position.z = 1;
    EXPECT_FALSE(copy.CoordinatesAreSame(*original));
}

TEST(Triangle, ARandomPointTakesTwoDraws)
{
    // A second generator with the same seed foretells the draws without using up those of the
    // default one. Their order matters: swapping the two would give another point.
    Rand twin(5);
    Rand::Default().Seed(5);
    const float towardA = twin.RandomFloat(0, 1);
    const float towardC = twin.RandomFloat(0, 1);
    EXPECT_THAT(MakeTriangle({0, 0}, {0, 1}, {1, 0})->RandomPoint(), IsAt(towardC, (1 - towardA) * (1 - towardC), 0));
}

TEST(Edge, HoldsAtMostTwoTriangles)
{
    const TriangleRef triangle = MakeTriangle({0, 0}, {0, 4}, {4, 0});
    Edge edge(triangle->a(), triangle->b());
    EXPECT_THAT(edge.Intersects({-1, 1}, {1, 3}), testing::Optional(IsAt(0, 2)));
    EXPECT_TRUE(edge.AddTriangle(triangle) && edge.AddTriangle(triangle));
    EXPECT_FALSE(edge.AddTriangle(triangle) || edge.IsBoundaryOfMesh());
    // Triangles are matched by identity, so an equal copy is refused.
    EXPECT_FALSE(edge.RemoveTriangle(std::make_shared<Triangle>(*triangle)));
    // The triangle was added twice, and one removal takes away one of the two entries.
    EXPECT_TRUE(edge.RemoveTriangle(triangle));
    EXPECT_THAT(edge.t, ElementsAre(nullptr, triangle));
}

} // namespace
} // namespace ostrel
