/*
 * Tests the basic geometry of an outline: measures, winding, hit tests, crossings and random
 * points, along with the line segments and edge anchors used beside it. An outline stores corners
 * relative to a position, and many of the checks make sure that results are reported in world
 * units. Others fix the borderline answers, such as points exactly on an edge, outlines without
 * area and indices out of range.
 */
#include "geometry/polygons/SvgPolygon.h"

#include "platform/scene/Transform.h"
#include "support/ConsoleCapture.h"
#include "support/Saves.h"
#include "support/geometry/Shapes.h"

#include <QMatrix4x4>

namespace ostrel {
namespace {

using namespace testing;

TEST(SvgPolygon, MeasuresItselfInWorldUnits)
{
    SvgPolygon square = Square({10, 20}, 1);
    EXPECT_EQ(square.bounds, (Rect{0, 0, 1, 1}));
    EXPECT_EQ(square.absBounds(), (Rect{10, 20, 1, 1}));
    EXPECT_THAT(square.ComputeAverage(), IsAt(10.5, 20.5));
    EXPECT_THAT(square.NearestPointOnBorder({12, 20.25}), IsAt(11, 20.25));

    square.ident = "zone";
    const SvgPolygon scaled = square.CopyAndScale(2, 3);
    // The position is scaled along with the corner: (10 + 1) * 2 = 22 and (20 + 1) * 3 = 63.
    EXPECT_THAT(scaled.WorldCorner(2), IsAt(22, 63));
    // The copy comes without bounds or ident, whereas Stretch, which works in place, keeps the
    // bounds up to date.
    EXPECT_EQ(scaled.bounds, Rect{});
    EXPECT_EQ(scaled.ident, "");
    square.Stretch({2, 3});
    EXPECT_EQ(square.absBounds(), (Rect{20, 60, 2, 3}));
}

TEST(SvgPolygon, CentroidWeighsTheAreaOrFallsBackToTheMean)
{
    // Three unit squares in an L: their centres average 5 / 6 on both axes, while the plain mean
    // of the corners would be 1. Reversing the loop flips the sign of the area but must not move
    // the centroid.
    SvgPolygon corner({10, 0}, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_THAT(corner.ComputeCentroid(), IsAt(10 + 5 / 6.0, 5 / 6.0));
    corner.ReverseLoopDirection();
    EXPECT_THAT(corner.ComputeCentroid(), IsAt(10 + 5 / 6.0, 5 / 6.0));

    // The points lie on one line, so there is no area to weigh and the middle point is the mean.
    // With no corners at all the position is returned.
    EXPECT_THAT(SvgPolygon({1, 1}, {{0.1f, 0.3f}, {0.7f, 2.1f}, {1.3f, 3.9f}}).ComputeCentroid(), IsAt(1.7, 3.1));
    EXPECT_THAT(SvgPolygon({1, 2}, {}).ComputeCentroid(), IsAt(1, 2));
}

TEST(SvgPolygon, TurnsAClockwiseLoopOnce)
{
    SvgPolygon clockwise({}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    EXPECT_EQ(clockwise.ComputeLoopDirection(), 1);
    EXPECT_TRUE(clockwise.FixLoopDirection());
    EXPECT_FALSE(clockwise.FixLoopDirection());
    // Two corners enclose nothing and report -1, so they are not taken for a clockwise loop.
    EXPECT_EQ(SvgPolygon({}, {{0, 0}, {1, 1}}).ComputeLoopDirection(), -1);
}

TEST(SvgPolygon, CountsARayThroughACornerOnce)
{
    const SvgPolygon square = Square({10, 20}, 1);
    EXPECT_TRUE(square.Contains({10.5, 20.5}));
    EXPECT_FALSE(square.Contains({12, 22}));
    // The point is level with the top edge at y = 21, and the next one is in line with the right
    // edge at x = 11. Counting a corner for one of its edges but not the other could make either
    // seem inside.
    EXPECT_FALSE(square.Contains({12, 21})) << "the ray grazes a corner";
    EXPECT_FALSE(square.Contains({11, 22})) << "the ray grazes the opposite corner";
    EXPECT_FALSE(SvgPolygon().Contains({}));
}

TEST(SvgPolygon, APointOnASharedBorderBelongsToOneTile)
{
    // Four tiles around (2, 2). A border point claimed by two tiles, or by none, would make a
    // lookup ambiguous or leave a gap, so the count must be exactly 1.
    const std::array tiles{Square({0, 0}, 2), Square({2, 0}, 2), Square({0, 2}, 2), Square({2, 2}, 2)};
    for (const Vector2 point : Points{{2, 1}, {1, 2}, {3, 2}, {2, 3}, {2, 2}})
        EXPECT_EQ(std::ranges::count_if(tiles, [&](const SvgPolygon& tile) { return tile.Contains(point); }), 1)
            << point.x << ", " << point.y;
}

TEST(SvgPolygon, ListsCrossedEdgesInTheirOrder)
{
    const SvgPolygon square = Square({10, 20}, 1);
    // The segment enters through the left side, which is the closing edge from corner 3 back to
    // corner 0.
    const auto closing = square.Intersection({9, 20.5}, {10.5, 20.5});
    ASSERT_TRUE(closing);
    EXPECT_EQ(std::pair(closing->a, closing->b), std::pair(3, 0));
    EXPECT_THAT(closing->location, IsAt(10, 20.5));
    // The segment meets edge 3 first, but the results follow the numbering of the edges.
    EXPECT_THAT(square.IntersectionAll({9, 20.5}, {12, 20.5}),
                ElementsAre(Field(&LineIntersectsPolygon::a, 1), Field(&LineIntersectsPolygon::a, 3)));
    EXPECT_FALSE(square.Intersection({0, 0}, {1, 1}));
}

TEST(SvgPolygon, RandomPointsLieInsideAndRepeatWithTheSeed)
{
    Rand rng(1);
    const SvgPolygon outline = RandomOutline(rng, {50, 50}, 10, 12);
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(outline.Contains(outline.RandomPoint(rng)));
    EXPECT_EQ(outline.RandomPoint(7), outline.RandomPoint(7));

    const ConsoleCapture console;
    // Kept to show that the failed request leaves the generator untouched, so later draws are not
    // shifted by it.
    const auto state = rng.State();
    EXPECT_EQ(outline.RandomPoint(rng, 1), outline.position);
    EXPECT_EQ(rng.State(), state);
    EXPECT_EQ(console.Count("Could not generate a randompoint"), 1);
}

TEST(SvgPolygon, BluntsSharpCorners)
{
    // The tip at (100, 5) has an angle of little more than one degree. It is pulled back to the
    // middle between its neighbours, and the result counts the corners changed.
    SvgPolygon spike({}, {{0, 0}, {10, 0}, {10, 4}, {100, 5}, {10, 6}, {10, 10}, {0, 10}});
    EXPECT_EQ(spike.RemoveAcuteAngles(10), 1);
    EXPECT_THAT(spike.coordinates[3], IsAt(10, 5));
}

TEST(SvgPolygon, PathsTruncateTowardZero)
{
    const SvgPolygon outline({-2, 0}, {{0.5f, 1.9f}});
    // The world corner is (-1.5, 1.9). Rounding down would give -2 for x, truncating gives -1.
    EXPECT_THAT(outline.ToPath(), AreAt({{-1, 1}}));
    EXPECT_TRUE(outline.ToBorder().at(0).Equals({-1, 1, 0}));
    QMatrix4x4 moved;
    moved.translate(1, 0.05f);
    // The matrix applies before the factor: (-1.5 + 1) * 10 = -5 and (1.9 + 0.05) * 10 = 19.5, cut
    // to 19.
    EXPECT_THAT(outline.ToPath(10, moved), AreAt({{-5, 19}}));
}

TEST(LineSegment, MeetsACircle)
{
    const LineSegment line({-2, 0}, {2, 0});
    EXPECT_THAT(Utils::CircleLinesegment({0, 0}, 1, line), AreAt({{1, 0}, {-1, 0}}));
    // The circle also meets the line at (3, 0), but that is beyond the segment's end.
    EXPECT_THAT(Utils::CircleLinesegment({2, 0}, 1, line), AreAt({{1, 0}}));
    // A tangent touches once and is still reported as two equal points.
    EXPECT_THAT(Utils::CircleLinesegment({0, 1}, 1, line), AreAt({{0, 0}, {0, 0}}));
    EXPECT_THAT(Utils::CircleLinesegment({0, 2}, 1, line), IsEmpty());
}

TEST(LineSegment, AWrongIndexIsLoggedAndGivesTheStart)
{
    const ConsoleCapture console;
    const LineSegment line({1, 2}, {3, 4});
    EXPECT_EQ(line[1], line.b);
    EXPECT_EQ(line[2], line.a);
    EXPECT_THAT(console.Lines().filter("out-of-bounds at index 2"), SizeIs(1));
}

TEST(LineSegment, IsSavedAsItsTwoEndsAndLoadedWholeOrNotAtAll)
{
    const QByteArray bytes = Saved(LineSegment({1, 2}, {3, 4}));
    EXPECT_EQ(bytes, SavedInRow(1.0f, 2.0f, 3.0f, 4.0f));
    LineSegment loaded;
    // Tries every length short of the full one. The check after the loop shows that a failed load
    // leaves no half-read values behind.
    for (qsizetype size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(LoadInto(loaded, bytes.first(size)));
    EXPECT_EQ(loaded.a, Vector2());
    EXPECT_TRUE(LoadInto(loaded, bytes));
    EXPECT_EQ(Saved(loaded), bytes);
}

TEST(UIAnchors, HoldTheMiddlesOfTheEdgesAndExcludeThem)
{
    const UIAnchors fromRect({0, 0, 4, 2}, std::identity());
    RectTransform element;
    // Position plus rect gives 2 - 2 = 0 and 1 - 1 = 0, the same box as the plain rect above, so
    // both constructors must agree.
    element.localPosition = {2, 1, 5};
    element.rect = {-2, -1, 4, 2};
    for (const UIAnchors& anchors : {fromRect, UIAnchors(element)}) {
        EXPECT_THAT((Points{anchors.top, anchors.right, anchors.bottom, anchors.left, anchors.center, anchors.size()}),
                    AreAt({{2, 2}, {4, 1}, {2, 0}, {0, 1}, {2, 1}, {4, 2}}));
        EXPECT_FALSE(anchors.Contains({4, 1}));
        EXPECT_TRUE(anchors.Contains({4, 1}, 0.1f));
    }
}

} // namespace
} // namespace ostrel
