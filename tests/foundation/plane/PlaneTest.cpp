/*
 * Checks plane geometry helpers against positions worked out by hand and, for the hull, against
 * many small random point sets. Most curve results go through IsAt, which allows for rounding,
 * while intersections are compared exactly and have to be exact for these inputs.
 */
#include "foundation/plane/Curves.h"
#include "foundation/plane/Lines.h"
#include "foundation/random/Rand.h"
#include "support/ConsoleCapture.h"

#include <gmock/gmock.h>

namespace ostrel::Utils {
namespace {

using Points = std::vector<Vector2>;
using testing::ElementsAre;

MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << qPrintable(arg.ToString());
    return Distance(arg, Vector2(x, y)) < 1e-3f;
}

TEST(Lines, SegmentsMeetWhereTheyCrossOrTouch)
{
    EXPECT_EQ(LineSegmentIntersection({0, 0}, {4, 4}, {0, 2}, {2, 0}), (Vector2{1, 1}));
    EXPECT_EQ(LineSegmentIntersection({4, 4}, {0, 0}, {0, 2}, {2, 0}), (Vector2{1, 1}));
    EXPECT_EQ(LineSegmentIntersection({0, 0}, {2, 0}, {2, 0}, {2, 2}), (Vector2{2, 0}));
    // The full lines would meet at (1.5, 1.5), which lies past the second segment's end at (2, 1).
    EXPECT_FALSE(LineSegmentIntersection({0, 0}, {4, 4}, {3, 0}, {2, 1}));
    // Overlapping segments on one line share many points, so none is reported.
    EXPECT_FALSE(LineSegmentIntersection({0, 0}, {2, 0}, {1, 0}, {3, 0}));
}

TEST(Lines, LinesMeetBeyondTheirPointsUnlessNearlyParallel)
{
    EXPECT_EQ(LineIntersectionPoint({0, 1}, {1, 2}, {5, 0}, {5, 1}), (Vector2{5, 6}));
    // The slopes differ by 0.0009, so the lines would meet near x = -1111, but this counts as
    // parallel.
    EXPECT_FALSE(LineIntersectionPoint({0, 0}, {1, 0}, {0, 1}, {1, 1.0009f}));
}

TEST(Lines, TheRayRunsAgainstItsDirection)
{
    // With direction (1, 0) the segment at x = -1 is hit and the one at x = 1 is not. Touching a
    // segment's end counts; a segment through the origin of the ray does not.
    EXPECT_TRUE(LineSegmentRayTest({}, {1, 0}, {-1, -1}, {-1, 1}));
    EXPECT_TRUE(LineSegmentRayTest({}, {1, 0}, {-1, 0}, {-1, 1}));
    EXPECT_FALSE(LineSegmentRayTest({}, {1, 0}, {1, -1}, {1, 1}));
    EXPECT_FALSE(LineSegmentRayTest({}, {1, 0}, {0, -1}, {0, 1}));
    EXPECT_FALSE(LineSegmentRayTest({}, {0, 1}, {-1, -1}, {-1, 1}));
}

TEST(Lines, TheNearestPointStaysOnTheSegment)
{
    EXPECT_THAT(SegmentNearestPoint({1, 5}, {0, 0}, {4, 0}), IsAt(1, 0));
    EXPECT_THAT(SegmentNearestPoint({9, 5}, {0, 0}, {4, 0}), IsAt(4, 0));
    // A segment without length must give its one point instead of dividing by a zero length.
    EXPECT_THAT(SegmentNearestPoint({9, 5}, {2, 2}, {2, 2}), IsAt(2, 2));
}

TEST(Curves, ABezierCurveTakesAnyNumberOfPoints)
{
    const ConsoleCapture console;
    EXPECT_THAT(BezierCurve({}, 0.5), IsAt(0, 0));
    EXPECT_EQ(console.Count("without any control points"), 1);
    EXPECT_THAT(BezierCurve(Points{{0, 0}, {1, 2}, {2, 0}}, 0.5), IsAt(1, 1));

    // Evenly spaced points on a line give that line at an even pace.
    for (const int count : {1, 14, 35, 500, 3000}) {
        // With 3000 points the middle binomial coefficients are far beyond the range of a double,
        // so the curve cannot rest on computing them directly. For 14 points and t = 0.3 the
        // expected x is 0.3 * 13 = 3.9.
        Points line;
        for (int i = 0; i < count; ++i)
            line.push_back({static_cast<float>(i), 7});
        for (const double t : {0.0, 0.3, 1.0})
            EXPECT_THAT(BezierCurve(line, t), IsAt(t * (count - 1), 7)) << count;
    }
}

TEST(Curves, AMidPointCurveJoinsItsEndsOnlyWhenClosed)
{
    using enum Loop;
    const Points square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    EXPECT_THAT(MidPointCubicCurve(square, 0, Open), IsAt(0, 0));
    EXPECT_THAT(MidPointCubicCurve(square, 1, Open), IsAt(0, 4));
    EXPECT_THAT(MidPointCubicCurve(square, 0, Closed), IsAt(0, 2));
    // 0.375 * 4 = 1.5, halfway through the second piece. That piece runs from (2, 0) to (4, 2)
    // around the corner (4, 0), so x is 2/4 + 4/2 + 4/4 = 3.5.
    EXPECT_THAT(MidPointCubicCurve(square, 0.375f, Closed), IsAt(3.5f, 0.5f));
    EXPECT_THAT(MidPointCubicCurve(square, 1, Closed), IsAt(0, 2));
}

TEST(Curves, TheHullRunsCounterClockwiseToItsTopCorner)
{
    // The result holds indices into the input. Index 2 is the inner point (1, 1) and is left out.
    EXPECT_THAT(GiftWrap(Points{{0, 0}, {2, 2}, {1, 1}, {2, 0}, {0, 2}}), ElementsAre(4, 0, 3, 1));
    EXPECT_THAT(GiftWrap({}), ElementsAre());
    EXPECT_THAT(GiftWrap(Points{{1, 1}, {1, 1}}), ElementsAre(0));
    EXPECT_THAT(GiftWrap(Points{{1, 0}, {0, 0}, {2, 0}}), ElementsAre(2, 1));
    // Comparisons with NaN are false, so no exact hull is asked for, just an end to the loop and
    // no more indices than points.
    EXPECT_LE(GiftWrap(Points{{0, 0}, {NAN, 1}, {1, NAN}, {INFINITY, 0}, {0, 3}}).size(), 5u);
}

TEST(Curves, TheHullEnclosesRepeatedAndCollinearPoints)
{
    Rand rand(1);
    for (int round = 0; round < 2000; ++round) {
        Points points(rand.RandomInt(1, 14));
        // Flooring puts up to 13 points on a few grid places, which makes repeats and collinear
        // points common.
        for (Vector2& point : points)
            point = {std::floor(rand.RandomFloat(0, 4)), std::floor(rand.RandomFloat(0, 4))};

        const std::vector<int> hull = GiftWrap(points);
        // Starting from the last corner makes the first edge checked the one that closes the hull.
        for (Vector2 from = points[hull.back()]; const int index : hull) {
            ASSERT_EQ(std::ranges::count(hull, points[index], [&](int other) { return points[other]; }), 1) << round;
            // The edge's own ends are among the points, so SideToLine must give 1 for points on
            // the line too, even when a hull of one point makes both ends equal.
            for (const Vector2 point : points)
                ASSERT_EQ(SideToLine(from, points[index], point), 1) << round;
            from = points[index];
        }
    }
}

TEST(Curves, ShapesLieAroundTheirOffset)
{
    // A step of 0.25 is a quarter turn, and the starting point is repeated to close the circle.
    EXPECT_THAT(Circle(0.25f, 2, {10, 0}),
                ElementsAre(IsAt(10, 2), IsAt(8, 0), IsAt(10, -2), IsAt(12, 0), IsAt(10, 2)));
    EXPECT_THAT(Circle(0, 2, {}), ElementsAre());
    EXPECT_THAT(BeanCurve(2, {10, 0}, 4, 3, 3), ElementsAre(IsAt(11, -1), IsAt(9, 1), IsAt(11, -1), IsAt(9, 1)));

    EXPECT_THAT(TriforceLayout(2, 3, 2), IsAt(0, 0.87f));
    EXPECT_THAT(TriforceLayout(2, 2, 2), IsAt(1.2f, 1.2f));
    EXPECT_THAT(TriforceLayout(0, 5, 2), IsAt(-1.2f, -1.2f));
    EXPECT_THAT(TriforceLayout(4, 5, 2), IsAt(0, 0));
}

} // namespace
} // namespace ostrel::Utils
