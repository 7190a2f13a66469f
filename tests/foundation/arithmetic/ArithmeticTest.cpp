/*
 * Pins down the results of the arithmetic helpers, mostly at their edges: negative and zero
 * divisors, overflow, empty input and values exactly on a limit. Random distribution and noise
 * have no fixed results, so those tests check ranges, totals and smoothness instead. Where a
 * helper reports to the console, the captured lines are part of the expected result.
 */
#include "foundation/arithmetic/Arithmetic.h"

#include "foundation/extensions/Collections.h"
#include "support/ConsoleCapture.h"

#include <gmock/gmock.h>

#include <climits>

namespace ostrel::Utils {
namespace {

using testing::ElementsAre;

TEST(Arithmetic, WrapAndCountWithoutOverflow)
{
    // The result takes the divisor's range: -7 over 5 leaves -2, which becomes 3. A divisor of 0
    // returns the number unchanged, and INT_MIN with -1 must give 0 although the plain remainder
    // would overflow.
    for (const auto& [num, div, wrapped] :
         {std::array{-1, 5, 4}, {-5, 5, 0}, {-7, 5, 3}, {7, 5, 2}, {3, 0, 3}, {INT_MIN, -1, 0}})
        EXPECT_EQ(Wrap(num, div), wrapped) << num;
    EXPECT_EQ(ModuloDistance(8, 2, 10), 4);
    // The product wraps at 32 bits: 13! is 6227020800, and taking away 4294967296 leaves this
    // number. From 34! on, the product contains 32 factors of two, so for INT_MAX only 0 remains.
    EXPECT_EQ(Factorial(13), 1932053504);
    EXPECT_EQ(Factorial(-3), 1);
    EXPECT_EQ(Factorial(INT_MAX), 0);
    EXPECT_EQ(binomialCoeff(30, 15), 155117520);
    EXPECT_EQ(CountSetBits(-1), 0);
    EXPECT_THAT(Extensions::Map(std::array{0u, 10u, 21u}, FormatBinary), ElementsAre("0", " 1010", "1 0101"));
}

TEST(Arithmetic, RootsMeansAndNearestValues)
{
    EXPECT_THAT(SolveQuadratic(1, -2, 1), ElementsAre(1));
    EXPECT_THAT(SolveQuadratic(1, 0, -1), ElementsAre(1, -1));
    EXPECT_THAT(SolveQuadratic(1, 0, 1), ElementsAre());
    EXPECT_EQ(Average(1, 2), 1.5f);
    EXPECT_EQ(Average(1.0f, 2.0f, 6.0f), 3);
    EXPECT_EQ(NearestIndex(2, std::array{9.0f, 1.0f, 3.0f}), 1);
    // With no candidates there is no index, so -1 comes back, and the value form answers with
    // infinity or NaN.
    EXPECT_EQ(NearestIndex(2, {}), -1);
    EXPECT_TRUE(IsInfiniteOrNaN(Nearest(2, {})));
    // Each component is judged alone. A distance of 0.1 snaps, while 0.5, exactly the size of the
    // threshold, does not.
    EXPECT_EQ(SnapValue(Vector3{0.9f, 0.5f, 3}, {1, 1, 1}, -0.5f), (Vector3{1, 0.5f, 3}));
}

TEST(Arithmetic, OnlyANamedValueReportsItsReset)
{
    const ConsoleCapture console;
    int funds = -3;
    float share = -1;
    EnsureIsPositive(funds, "Funds");
    EnsureIsPositive(share);
    EXPECT_EQ(funds + share, 0);
    // Only the end of the line is compared, so whatever the console puts before the message does
    // not matter.
    EXPECT_THAT(console.Lines(), ElementsAre(testing::Truly([](const QString& line) {
                    return line.endsWith("Funds dropped to -3. It has been reset to 0.");
                })));
}

TEST(Arithmetic, DistributingCanKeepEveryBucketFilled)
{
    // With fewer items than buckets some must stay empty, and then no bucket may get two. With 12
    // items for five buckets, each gets at least one.
    EXPECT_THAT(DistributeRandom(5, 3, EmptyBuckets::Avoided), testing::UnorderedElementsAre(1, 1, 1, 0, 0));
    const std::vector<int> counts = DistributeRandom(5, 12, EmptyBuckets::Avoided);
    EXPECT_THAT(counts, testing::Each(testing::Gt(0)));
    EXPECT_EQ(Extensions::Sum(counts), 12);

    const ConsoleCapture console;
    EXPECT_THAT(DistributeRandom(0, 2, EmptyBuckets::Allowed), ElementsAre());
    EXPECT_EQ(console.Count("out of bounds. buckets: 0 count:2"), 2);
}

TEST(Arithmetic, TheWaveRisesHoldsFallsAndRepeats)
{
    // The wave has a period of 1, so 1.3 matches 0.3. The negative time -2.125 gives the height of
    // 0.125.
    for (const auto& [t, height] :
         {std::pair{0.0f, 0.0f}, {0.125f, 0.5f}, {0.3f, 1}, {0.625f, 0.5f}, {1, 0}, {1.3f, 1}, {-2.125f, 0.5f}})
        EXPECT_NEAR(Wave(t), height, 1e-6) << t;
}

TEST(Arithmetic, NoiseIsSmoothAndStaysInItsRange)
{
    std::vector<float> values;
    // Samples run from -20 to 19.99 in steps of 0.01. The noise must come near both ends of its
    // range, and neighbouring samples may differ by at most 0.3.
    for (int step = -2000; step < 2000; ++step)
        values.push_back(PerlinNoise(10, 20, static_cast<float>(step) / 100));
    const auto [least, greatest] = std::ranges::minmax(values);
    EXPECT_TRUE(least >= 10 && least < 13 && greatest > 17 && greatest <= 20) << least << ' ' << greatest;
    EXPECT_EQ(std::ranges::adjacent_find(values, [](float a, float b) { return std::abs(a - b) > 0.3f; }),
              values.end());
}

} // namespace
} // namespace ostrel::Utils
