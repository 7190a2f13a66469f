/*
 * Tests helpers that pick among arguments, copy arrays with a change, sort two lists together and
 * chain sequences lazily.
 */
#include "foundation/extensions/Arrays.h"

#include "platform/text/Format.h"

#include <gmock/gmock.h>

namespace ostrel::Utils {
namespace {

using testing::ElementsAre;

TEST(Arrays, TheFirstOfEqualArgumentsWinsAndNaNIsLowest)
{
    EXPECT_EQ(ArgMax(5, 7, 7), 1);
    EXPECT_EQ(ArgMin(5, 5), 0);
    EXPECT_EQ(ArgMin(5), 0);
    // NaN ranks below any number, so it is the minimum here and loses to -1 in the next line.
    EXPECT_EQ(ArgMin(1.0f, NAN, -1.0f), 1);
    EXPECT_EQ(ArgMax(NAN, -1.0f), 1);
}

TEST(Arrays, NewArraysLeaveTheOldOnesAlone)
{
    const std::vector numbers{3, 1, 3};
    // Pushing gives {3, 1, 3, 4}, and removing position 1 leaves {3, 3, 4}. The next line still
    // finds the original numbers.
    EXPECT_THAT(ArrayRemoveAt(ArrayPush(numbers, 4), 1).GetValue(), ElementsAre(3, 3, 4));
    EXPECT_THAT(ArrayRemoveAll(numbers, 3), ElementsAre(1));
    // The second list follows the order of the first. Its surplus 'x' is not carried over; the
    // fourth place holds a default character.
    EXPECT_THAT(PairwiseSort(std::vector{3, 1, 2}, std::vector{'c', 'a', 'b', 'x'}).GetValue(),
                testing::Pair(ElementsAre(1, 2, 3), ElementsAre('a', 'b', 'c', '\0')));
}

TEST(Arrays, PositionsAndListsThatDoNotFitFailInEveryBuild)
{
    const std::vector numbers{3, 1, 3};
    for (const qsizetype index : {-1, 3, 1000})
        EXPECT_EQ(ArrayRemoveAt(numbers, index).GetLocalisedError(),
                  Format("The index {0} is out of range for 3 elements.", index));
    EXPECT_TRUE(ArrayRemoveAt(std::vector<int>(), 0).HasError());

    const auto sorted = PairwiseSort(numbers, std::vector{'a', 'b'});
    EXPECT_EQ(sorted.GetLocalisedError(), "The second list has 2 items, fewer than the 3 of the first.");
    EXPECT_TRUE(PairwiseSort(std::greater(), numbers, std::vector<char>()).HasError());
}

TEST(Arrays, CombiningReadsTheSequencesOnlyWhenWalked)
{
    QStringList first{"a", "b"};
    const std::vector<QString> none;
    const std::array<QString, 1> last{"a"};
    // The result refers to the three containers without copying them, so they must outlive it. The
    // change to first made afterwards is seen in the walk.
    auto all = Combine(first, none, last);
    first[1] = "c";
    EXPECT_TRUE(std::ranges::equal(all, QStringList{"a", "c", "a"}));
}

} // namespace
} // namespace ostrel::Utils
