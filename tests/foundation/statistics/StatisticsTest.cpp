/*
 * Tests the running statistics and the graph lines with small inputs whose results can be worked
 * out by hand. After and LineOf build the filled objects. One test instead compares MovingAverage
 * with a plain deque over many random steps, to reach combinations that the fixed examples miss.
 */
#include "foundation/random/Rand.h"
#include "foundation/statistics/AverageChange.h"
#include "foundation/statistics/Line.h"
#include "support/ConsoleCapture.h"
#include "support/Saves.h"

#include <gmock/gmock.h>

#include <deque>

namespace ostrel {
namespace {

using testing::ElementsAre;

// Takes the statistic by value and returns it filled, so a test can construct and feed a temporary
// in one expression.
template <class Statistic>
Statistic After(Statistic statistic, std::initializer_list<float> values)
{
    for (const float value : values)
        statistic.Add(value);
    return statistic;
}

// The range from 0 to 1 leaves each value unchanged as y, with its index as x. The name is the
// number of values, which is how the stacking messages below tell the lines apart.
Line LineOf(const std::vector<int>& values, int maxPoints = 100)
{
    Line line(0, 1, 1, {}, QString::number(values.size()), 0, true);
    line.AddPoints(values);
    line.maxPoints = maxPoints;
    return line;
}

TEST(MovingAverageTest, ForgetsTheOldestValue)
{
    // With room for three, the 1 drops out: 2 + 3 + 4 = 9, and 9 / 3 = 3.
    const MovingAverage average = After(MovingAverage(3), {1, 2, 3, 4});
    EXPECT_EQ(std::tuple(average.Get(), average.Count(), average.Sum()), std::tuple(3, 3, 9));
    // A window that is not yet full divides by the values it has: 5 / 2, not 5 / 3.
    EXPECT_EQ(After(MovingAverage(3), {2, 3}).ToString(), "2.50");

    const ConsoleCapture console;
    EXPECT_EQ(After(MovingAverage(0), {5}).Max(), 0);
    EXPECT_EQ(console.Count("Attempted to retrive min/max"), 1);
}

TEST(MovingAverageTest, ExtremesMatchTheWindowThroughScalingAndPauses)
{
    for (int seed = 0; seed < 40; ++seed) {
        // The seed fixes every random choice and also picks a window of 1 to 5 values, so the seed
        // and step in a failure message are enough to replay it.
        Rand rand(seed);
        MovingAverage average(1 + seed % 5);
        std::deque<float> window;
        for (int step = 0; step < 200; ++step) {
            // Switching the tracking on again in mid-run forces the extremes to be right for
            // values that were added while it was off.
            if (rand.OneIn(5))
                average.SetCalcMinMax(rand.RandomBool());
            // So few distinct values make duplicates common: when one of two equal maxima leaves
            // the window, the other must still count.
            average.Add(window.emplace_back(rand.RandomInt(-2, 3)));
            if (std::ssize(window) > average.HistorySize())
                window.pop_front();
            if (rand.OneIn(8)) {
                // A negative factor turns the minimum into the maximum and the reverse, so scaling
                // the stored extremes in place would not be enough.
                average.Scale(-1);
                std::ranges::transform(window, window.begin(), std::negate());
            }
            if (average.IsCalcMinMax() || rand.OneIn(5)) {
                ASSERT_EQ(average.Min(), std::ranges::min(window)) << seed << ' ' << step;
                ASSERT_EQ(average.Max(), std::ranges::max(window)) << seed << ' ' << step;
            }
        }
    }
}

TEST(MovingAverageTest, ARecordOfAnotherSizeIsAddedValueByValue)
{
    const ConsoleCapture console;
    MovingAverage loaded(2);
    // The saved 1, 2, 6 pass through a window of two, which leaves 2 and 6 with an average of 4.
    // The loaded object keeps its own size.
    EXPECT_TRUE(LoadInto(loaded, Saved(After(MovingAverage(3), {1, 2, 6}))));
    EXPECT_EQ(std::pair(loaded.Get(), loaded.HistorySize()), std::pair(4.0f, 2));
    EXPECT_EQ(console.Count("Deserialized enteries length is different"), 1);
}

TEST(AverageChangeTest, PredictsTheValuesThatATargetTakes)
{
    const AverageChange rising = After(AverageChange(5), {10, 12, 14});
    EXPECT_EQ(rising.Get(), 2);
    // The change is 2 per value, so 20 is (20 - 14) / 2 = 3 values away. For 20.5 the 3.25 is
    // rounded up to 4, and a count too large for int is capped.
    EXPECT_EQ(rising.Predict(20), 3);
    EXPECT_EQ(rising.Predict(20.5f), 4);
    EXPECT_EQ(rising.Predict(1e20f), std::numeric_limits<int>::max());

    const AverageChange flat = After(AverageChange(5), {10, 10});
    // Without any change a different target is never met, which the smallest int signals; a target
    // already met needs 0 values.
    EXPECT_EQ(flat.Predict(20), std::numeric_limits<int>::min());
    EXPECT_EQ(flat.Predict(10), 0);
}

TEST(LineTest, NormalisesAndRescalesItsPoints)
{
    Line line(10, 20, 1, {}, "", 0, true);
    line.AddPoint(4, 15);
    EXPECT_THAT(line.points, ElementsAre(Vector2{4, 0.5f}));
    // Both coordinates shrink by 20 / 40, the old maximum over the new one: 4 becomes 2 and 0.5
    // becomes 0.25.
    line.RescaleLine(40);
    EXPECT_THAT(line.points, ElementsAre(Vector2{2, 0.25f}));
    EXPECT_EQ(line.max, 40);
}

TEST(LineTest, ThinsOutFromWhereItLastStopped)
{
    Line averaged = LineOf({1, 2, 6, 7, 8}, 2);
    averaged.AverageLine();
    // The first three values average to (1 + 2 + 6) / 3 = 3 and keep the x of the first. The next
    // call leaves that point alone and merges 7, 8 and 9 into 8 at x 3.
    EXPECT_THAT(averaged.points, ElementsAre(Vector2{0, 3}, Vector2{3, 7}, Vector2{4, 8}));
    averaged.AddPoint(5, 9);
    averaged.AverageLine();
    EXPECT_THAT(averaged.points, ElementsAre(Vector2{0, 3}, Vector2{3, 8}));

    Line sampled = LineOf({0, 2, 4, 6, 8}, 3);
    sampled.SampleLine();
    // Neighbours merge at their midpoint: the first two points give (0.5, 1), the last two (3.5,
    // 7), and the middle one stays.
    EXPECT_THAT(sampled.points, ElementsAre(Vector2{0.5f, 1}, Vector2{2, 4}, Vector2{3.5f, 7}));
    sampled.maxPoints = 0;
    sampled.SampleLine();
    // A limit of 0 still leaves one point. The first two merge into (1.25, 2.5), and that merges
    // with (3.5, 7).
    EXPECT_THAT(sampled.points, ElementsAre(Vector2{2.375f, 4.75f}));
}

TEST(LineTest, StacksAsFarAsTheOtherLineGoes)
{
    const ConsoleCapture console;
    Line line = LineOf({1, 1, 1});
    const Line shorter = LineOf({5, 6});
    line.StackLines(&shorter);
    line.StackLines(nullptr);
    // Whole points are added, x included: (1, 1) + (1, 6) = (2, 7). The third has no partner and
    // stays (2, 1).
    EXPECT_THAT(line.points, ElementsAre(Vector2{0, 6}, Vector2{2, 7}, Vector2{2, 1}));
    EXPECT_EQ(console.Count("line 3 does not have the same number of points as line 2"), 1);
    EXPECT_EQ(console.Count("StackPoints failed, Line 3 has no points!"), 1);
}

} // namespace
} // namespace ostrel
