/*
 * Tests operations that make new outlines from old ones: offsetting, merging and resampling along
 * curves. Expected areas are worked out by hand or taken from the outline a case was cut from,
 * since the starting corner of a result is often free. Pairwise merging looks for a shared border,
 * whereas the union of a list clips the outlines and may return several pieces. Failures show up
 * as empty results plus a message, which a console capture counts.
 */
#include "foundation/arithmetic/Arithmetic.h"
#include "geometry/polygons/SvgPolygon.h"

#include "support/ConsoleCapture.h"
#include "support/geometry/Shapes.h"

#include <QMatrix4x4>

namespace ostrel {
namespace {

using namespace testing;

// Gives the same shape with another first corner; the argument is a copy, so the caller's outline
// stays as it was. The corner may not exceed the number of coordinates.
SvgPolygon StartingAt(SvgPolygon outline, int corner)
{
    std::ranges::rotate(outline.coordinates, outline.coordinates.begin() + corner);
    return outline;
}

TEST(Growing, MovesCornersAlongTheirBisectorsUpToALimit)
{
    const SvgPolygon grown = Square({5, 5}, 2).Grow(1);
    EXPECT_THAT(grown.coordinates, AreAt({{-1, -1}, {3, -1}, {3, 3}, {-1, 3}}));
    EXPECT_THAT(grown.absBounds().Min(), IsAt(4, 4));
    // Each corner moves by 1 on both axes, which makes all four meet in the middle of a square of
    // side 2.
    EXPECT_THAT(Square({}, 2).Shrink(1).coordinates, Each(IsAt(1, 1)));

    // The first corner has an angle of 30 degrees, where a full mitre would reach 1 / sin 15,
    // about 3.86 units; the limit stops it at 1.87. The corner at (5, 0) is straight and simply
    // moves outward.
    const SvgPolygon wedge = SvgPolygon({}, {{0, 0}, {5, 0}, {10, 0}, {10, 5.77f}}).Grow(1);
    EXPECT_FLOAT_EQ(wedge.coordinates[0].Magnitude(), 1.87f);
    EXPECT_THAT(wedge.coordinates[1], IsAt(5, -1));
}

TEST(Growing, TheAccurateOffsetKeepsItsPrecisionAtAnySize)
{
    for (const float side : {0.001f, 1.0f, 5000.0f}) {
        // Growing by a quarter on both sides gives 1.5 times the side and 2.25 times the area,
        // shrinking gives 0.5 and 0.25. Dividing by the squared side makes the tolerance relative,
        // so the tiny square is held to the same precision as the huge one.
        EXPECT_NEAR(AreaOf(Square({}, side).GrowSlowAndAccurate(side / 4)) / (side * side), 2.25, 1e-5) << side;
        EXPECT_NEAR(AreaOf(Square({}, side).ShrinkSlowAndAccurate(side / 4)) / (side * side), 0.25, 1e-5) << side;
    }
}

TEST(Growing, AnOutlineThatBreaksUpOrVanishesIsReported)
{
    const ConsoleCapture console;
    // Two blocks joined by a waist only 2 high. An inset of 2 closes the waist and leaves two
    // pieces, of which the right one is returned; its tip makes it the larger. An inset of 20
    // leaves nothing.
    const SvgPolygon dumbbell({}, {{0, 0},
                                   {10, 0},
                                   {10, 4},
                                   {20, 4},
                                   {20, 0},
                                   {30, 0},
                                   {35, 5},
                                   {30, 10},
                                   {20, 10},
                                   {20, 6},
                                   {10, 6},
                                   {10, 10},
                                   {0, 10}});
    EXPECT_GT(dumbbell.ShrinkSlowAndAccurate(2).bounds.x, 15);
    EXPECT_THAT(dumbbell.ShrinkSlowAndAccurate(20).coordinates, IsEmpty());
    EXPECT_EQ(console.Count("returned 2 results"), 1);
    EXPECT_EQ(console.Count("returned 0 results"), 1);
}

TEST(Merging, FindsTheSharedEdge)
{
    const auto border = SvgPolygon::SharedBorder(Square({0, 0}, 10), Square({10, 0}, 10), 1);
    // The lists pair up by position: corner 2 of the first and corner 3 of the second are both
    // (10, 10), corners 1 and 0 are both (10, 0).
    EXPECT_THAT(border.offsets_a, ElementsAre(2, 1));
    EXPECT_THAT(border.offsets_b, ElementsAre(3, 0));
    ASSERT_THAT(border.linesegments, SizeIs(1));
    EXPECT_THAT((Points{border.linesegments[0].a, border.linesegments[0].b}), AreAt({{10, 10}, {10, 0}}));
    EXPECT_EQ(border.edgeLength, 10);
}

TEST(Merging, JoinsNeighboursWhereverTheirLoopsStart)
{
    // Some of the 16 starts put the shared edge across the end of a corner list, so the search and
    // the joining have to wrap around.
    for (int startA = 0; startA < 4; ++startA)
        for (int startB = 0; startB < 4; ++startB) {
            const auto merged =
                SvgPolygon::Merge(StartingAt(Square({0, 0}, 10), startA), StartingAt(Square({10, 0}, 10), startB));
            EXPECT_EQ(AreaOf(merged), 200) << startA << ", " << startB;
            // The two ends of the vanished edge stay as corners, once each, beside the four outer
            // ones.
            EXPECT_THAT(merged.coordinates, SizeIs(6));
            EXPECT_THAT(merged.position, IsAt(5, 0));
        }
    EXPECT_EQ(AreaOf(SvgPolygon::Merge(Square({}, 10), SvgPolygon())), 100);
}

TEST(Merging, OutlinesThatMeetInOneCornerBothSurvive)
{
    const auto merged = SvgPolygon::Merge(Square({0, 0}, 10), Square({10, 10}, 10));
    // Three points from each square, since losing either one would still leave a valid outline.
    for (const Vector2 point : Points{{1, 2}, {9, 2}, {2, 9}, {19, 18}, {11, 18}, {18, 11}})
        EXPECT_TRUE(merged.Contains(point)) << point.x << ", " << point.y;
}

TEST(Merging, TheHalvesOfARandomOutlineAddUpToIt)
{
    for (int seed = 1; seed <= 30; ++seed) {
        Rand rng(seed);
        const SvgPolygon whole = RandomOutline(rng, {300, -200}, 400, 16);
        // Cuts the 16 corners at number 8. Each half takes both cut corners and the local origin,
        // which makes ten corners, and the shared border is the bent line from corner 8 through
        // the origin to corner 0.
        const auto middle = whole.coordinates.begin() + 8;
        Points first(whole.coordinates.begin(), middle + 1);
        Points second(middle, whole.coordinates.end());
        first.push_back({});
        second.insert(second.end(), {whole.coordinates.front(), {}});
        const auto a = StartingAt({whole.position, first}, rng.RandomInt(0, 10));
        const auto b = StartingAt({whole.position, second}, rng.RandomInt(0, 10));

        EXPECT_NEAR(AreaOf(SvgPolygon::Merge(a, b)), AreaOf(whole), 1) << seed;
        const auto united = Unite({a, b});
        ASSERT_THAT(united, SizeIs(1)) << seed;
        EXPECT_NEAR(AreaOf(united[0]), AreaOf(whole), 3) << seed;
    }
}

TEST(Merging, AUnionKeepsTheOverlapWhicheverWayTheLoopsRun)
{
    SvgPolygon other = Square({0.1f, 0.1f}, 0.2f);
    // The second round runs one loop the other way, which must not turn the overlap into a hole.
    // Both squares have area 0.04 and overlap by 0.01, hence 0.07.
    for (int turns = 0; turns < 2; ++turns, other.ReverseLoopDirection()) {
        const auto united = Unite({Square({0, 0}, 0.2f), other});
        ASSERT_THAT(united, SizeIs(1));
        EXPECT_NEAR(AreaOf(united[0]), 0.07, 1e-6);
    }
}

TEST(Merging, AUnionPlacesOutlinesByTheirMatrices)
{
    const std::vector squares(2, Square({}, 2));
    std::vector<QMatrix4x4> matrices(2);
    matrices[1].translate(1, 1);
    EXPECT_NEAR(AreaOf(SvgPolygon::Merge(squares, matrices).at(0)), 7, 1e-4);
    // Translations add up on the same matrix, so the second square now starts at (11, 11).
    matrices[1].translate(10, 10);
    const auto apart = SvgPolygon::Merge(squares, matrices);
    ASSERT_THAT(apart, SizeIs(2));
    EXPECT_NEAR(AreaOf(apart), 8, 1e-4);
    EXPECT_THAT((Points{apart[0].absBounds().Min(), apart[1].absBounds().Min()}),
                UnorderedElementsAre(IsAt(0, 0), IsAt(11, 11)));

    const ConsoleCapture console;
    EXPECT_THAT(SvgPolygon::Merge(squares, {}), IsEmpty());
    EXPECT_THAT(Unite({SvgPolygon()}), IsEmpty());
    EXPECT_EQ(console.Count("only 0 matrices"), 1);
    EXPECT_EQ(console.Count("The clipping algorithm returned false"), 1);
}

// The position is the lower left corner and the coordinates are relative to it, running
// counterclockwise.
SvgPolygon Box(float x, float y, float width, float height)
{
    return {{x, y}, {{0, 0}, {width, 0}, {width, height}, {0, height}}};
}

TEST(Merging, AUnionKeepsEveryPieceHoweverFewItsCorners)
{
    const struct
    {
        const char* name;
        std::vector<SvgPolygon> outlines;
        size_t pieces;
        double area;
    } cases[] = {
        {"one square", {Square({}, 2)}, 1, 4},
        {"two squares side by side", {Square({}, 2), Square({2, 0}, 2)}, 1, 8},
        {"two squares apart", {Square({}, 2), Square({5, 5}, 2)}, 2, 8},
        {"a frame around a hole", {Box(0, 0, 3, 1), Box(0, 2, 3, 1), Box(0, 1, 1, 1), Box(2, 1, 1, 1)}, 2, 8},
        {"a triangle", {SvgPolygon({}, {{0, 0}, {4, 0}, {0, 3}})}, 1, 6},
    };
    for (const auto& [name, outlines, pieces, area] : cases) {
        const auto united = Unite(outlines);
        EXPECT_THAT(united, SizeIs(pieces)) << name;
        EXPECT_NEAR(AreaOf(united), area, 1e-4) << name;
    }
}

TEST(Curves, ResampleAnOutline)
{
    const SvgPolygon square = Square({100, 100}, 4);
    const Points closed = square.CatmullSpline(12);
    ASSERT_THAT(closed, SizeIs(48));
    // Twelve samples per side put corners at 0 and 12 and the middle of a side at 6. That point
    // bows outward: the neighbours at height 4 weigh -1/16 each, so y is -0.5.
    EXPECT_THAT((Points{closed[0], closed[6], closed[12]}), AreAt({{0, 0}, {2, -0.5}, {4, 0}}));
    EXPECT_THAT(square.BezierCurve(1), ElementsAre(IsAt(0, 0), _, IsAt(3, 2), _));
    EXPECT_THAT(square.MidPointCubicCurve(1), AreAt({{0, 2}, {2, 0}, {4, 2}, {2, 4}}));

    EXPECT_EQ(square.CatmullSpline(CatmullRomType::None, 9), square.coordinates);
    // Two samples per side would be just its ends, so the corners come back unchanged.
    EXPECT_EQ(square.CatmullSpline(CatmullRomType::Chordal, 2), square.coordinates);
    // All sides have the same length, so the three spacings agree. The side from the last corner
    // back to the first is not sampled, which leaves 3 * 2 + 1 = 7 points.
    for (const auto type : {CatmullRomType::Uniform, CatmullRomType::Centripetal, CatmullRomType::Chordal})
        EXPECT_THAT(square.CatmullSpline(type, 3),
                    ElementsAre(IsAt(0, 0), _, IsAt(4, 0), IsAt(4.5, 2), IsAt(4, 4), _, IsAt(0, 4)));
}

TEST(Curves, CoincidentControlPointsStayFinite)
{
    const Points points{{0, 0}, {0, 0}, {0, 0}, {3, 1}, {3, 1}, {5, 5}};
    // These two types space their knots by the distance between points, so repeated points give
    // intervals of zero that could end in a division by zero. Uniform spacing does not depend on
    // distance and is left out.
    for (const auto type : {CatmullRomType::Centripetal, CatmullRomType::Chordal})
        for (const Vector2 point : CatmullRom::Interpolate(points, 5, type))
            EXPECT_FALSE(Utils::IsInfiniteOrNaN(point));
}

} // namespace
} // namespace ostrel
