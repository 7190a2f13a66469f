/*
 * Tests small value types: extrema with attached data, image sizes, float arrays, a time series
 * average and detectors of changed values. Many checks concern the edges, such as NaN, ties, empty
 * input, positions out of range and the very first comparison.
 */
#include "foundation/datastructures/Extrema.h"
#include "foundation/datastructures/Size.h"
#include "foundation/datastructures/TimeSeries.h"
#include "foundation/datastructures/ValArray.h"
#include "foundation/datastructures/ValueChanged.h"
#include "support/ConsoleCapture.h"

#include <gmock/gmock.h>

namespace ostrel {
namespace {

using testing::ElementsAre;

TEST(Extrema, KeepsTheDataOfEveryTieAndIgnoresNaN)
{
    const ConsoleCapture console;
    Extrema<char> extrema;
    EXPECT_EQ(extrema.Range(), -INFINITY);
    // The first value, a new extreme and a tie all return true. The 2 lies between 1 and 5 and
    // returns false, but still counts as the fifth observation; NaN does not count.
    for (const auto& [value, data] : {std::pair{3.0f, 'a'}, {5.0f, 'b'}, {5.0f, 'c'}, {1.0f, 'd'}})
        EXPECT_TRUE(extrema.Consider(value, data));
    EXPECT_FALSE(extrema.Consider(2, 'e'));
    EXPECT_FALSE(extrema.Consider(NAN, 'f'));

    EXPECT_THAT(extrema.maximaData, ElementsAre('b', 'c'));
    EXPECT_THAT(extrema.minimaData, ElementsAre('d'));
    EXPECT_EQ(extrema.Range(), 4);
    EXPECT_EQ(extrema.observations, 5);
    EXPECT_EQ(console.Count("NaN and ignored it."), 1);

    Extrema<short> numbers;
    // Without separate data the value serves as its own.
    ExtremaExtensions::Consider(numbers, 7);
    EXPECT_THAT(numbers.minimaData, ElementsAre(7));
}

TEST(Size, TakesTheSidesOfATexture)
{
    const Size size(QImage(3, 4, QImage::Format_ARGB32));
    EXPECT_EQ(size, Size(3, 4));
    EXPECT_EQ(size.Area(), 12);
}

TEST(ValArray, ArithmeticMakesNewArraysAndClampingWorksInPlace)
{
    ValArray values{1, 2};
    // Worked through: {1, 2} * 3 - 1 is {2, 5}, halved {1, 2.5}, plus one {2, 3.5}. The sum of 3
    // afterwards shows that values was not changed.
    EXPECT_EQ((values * 3 - 1) / 2 + 1, (ValArray{2, 3.5f}));
    EXPECT_EQ(values.Sum(), 3);

    values.Add(-1, 0.5f, 2, NAN);
    // Clamping turns -1 into 0 and 2 into 1, while NaN passes through as it is.
    values.Clamp01();
    EXPECT_THAT(std::vector(values.begin(), values.end()), ElementsAre(0, 0.5f, 1, testing::IsNan()));
}

TEST(ValArray, APositionOutsideTheValuesFailsInEveryBuild)
{
    ValArray values{1, 2};
    EXPECT_EQ(values.Set(1, 5), Error::none);
    EXPECT_EQ(values[1].GetValue(), 5);
    // Both reading and writing return an error here, and the array is still {1, 5} after the loop.
    for (const qsizetype index : {-1, 2, 1000}) {
        EXPECT_EQ(values[index].GetLocalisedError(), Format("The index {0} is out of range for 2 elements.", index));
        EXPECT_TRUE(values.Set(index, 9).HasError());
    }
    EXPECT_EQ(values, (ValArray{1, 5}));
}

TEST(TimeSeries, AveragesTheLatestSamplesInsideTheWindow)
{
    const ConsoleCapture console;
    TimeSeries series(2, 3);
    for (const float time : {1.0f, 2.0f, 3.0f})
        series.Add({time * 10, 1}, time);
    EXPECT_EQ(series.Last(), (Vector2{30, 1}));
    // At time 3 the samples of times 2 and 3 are averaged, (20 + 30) / 2 = 25. At time 5 the
    // latest sample alone is returned.
    EXPECT_EQ(series.Get(3), (Vector2{25, 1}));
    EXPECT_EQ(series.Get(5), (Vector2{30, 1}));

    series.Clear();
    EXPECT_EQ(series.Get(3), Vector2());
    EXPECT_EQ(series.Last(), Vector2());
    EXPECT_EQ(console.Count("with empty series"), 1);
}

TEST(ValueChanged, ReportsEachChangeOnce)
{
    BoolChanged flag(false);
    // The first call reports a change even for the value passed to the constructor, unlike
    // IntChanged below. The braces guarantee that the calls run from left to right.
    EXPECT_THAT((std::array{flag.Changed(false), flag.Changed(false), flag.Changed(true)}),
                ElementsAre(true, false, true));
    IntChanged count(1);
    EXPECT_THAT((std::array{count.Changed(1), count.Changed(2), count.Changed(2)}), ElementsAre(false, true, false));
    // NaN does not equal itself, so it is reported as a change.
    EXPECT_TRUE(FloatChanged(NAN).Changed(NAN));

    Vec3Changed place(Vector3{});
    // A move below the tolerance is not stored. The next one is therefore measured from the
    // origin, 0.000012 instead of 0.000006, and gets reported.
    EXPECT_FALSE(place.Changed({0.000006f, 0, 0}));
    EXPECT_TRUE(place.Changed({0.000012f, 0, 0})) << "small moves add up";
}

} // namespace
} // namespace ostrel
