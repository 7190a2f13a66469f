/*
 * Tests queries, folds, swap removal and random choice over several kinds of collection.
 * Out-of-range removal returns an error, while picking from an empty collection logs a message and
 * returns a default. The random tests seed a generator right before a call, since their expected
 * results depend on its state.
 */
#include "foundation/extensions/Collections.h"

#include "foundation/extensions/RandomChoice.h"
#include "support/ConsoleCapture.h"

#include <gmock/gmock.h>

#include <climits>

namespace ostrel::Extensions {
namespace {

using testing::ElementsAre;
using testing::Pair;

const std::vector<int> empty;

bool IsEven(int number)
{
    return number % 2 == 0;
}

TEST(Collections, QueriesAnswerForListsAndArrays)
{
    const std::array numbers{1, 2, 3, 4};
    EXPECT_TRUE(Every(empty, IsEven));
    EXPECT_FALSE(Some(empty, IsEven));
    // None is false for an empty list, so it is not simply the opposite of Some.
    EXPECT_FALSE(None(empty, IsEven));
    EXPECT_TRUE(None(numbers, IsEven));
    EXPECT_EQ(Tally(numbers, IsEven), 2);
    EXPECT_EQ(Find(numbers, IsEven), 2);
    // Without a match the default value comes back, which for int looks the same as a found 0.
    EXPECT_EQ(Find(empty, IsEven), 0);
    EXPECT_EQ(IndexOf(numbers, 3), 2);
    EXPECT_EQ(IndexOf(QStringList{"a"}, "b"), -1);
    EXPECT_TRUE(Contains(QStringList{"a"}, "a"));
    EXPECT_EQ(CountValues(std::map<int, int>{{1, 7}, {2, 8}, {3, 7}}, 7), 2);
}

TEST(Collections, ALinkedListIsSearchedFromEitherEnd)
{
    std::list numbers{1, 2, 4, 5};
    // For a linked list Find returns an iterator, and the search for a number above 5 shows that a
    // miss gives end().
    EXPECT_EQ(*Find(numbers, IsEven), 2);
    EXPECT_EQ(*FindLastNode(numbers, IsEven), 4);
    EXPECT_EQ(IndexOf(numbers, IsEven), 1);
    EXPECT_EQ(FindLastNode(numbers, [](int number) { return number > 5; }), numbers.end());
}

TEST(Collections, ElementsAreVisitedAndFoldedInOrder)
{
    std::vector numbers{1, 2, 3};
    EXPECT_THAT(MapToArray(numbers, [](int number) { return QString::number(number); }), ElementsAre("1", "2", "3"));
    EXPECT_THAT(Filter(numbers, IsEven), ElementsAre(2));
    // Without a start value the fold begins at 0, so the product is 0 and not 6.
    EXPECT_EQ(Reduce(numbers, std::multiplies()), 0);
    const auto describe = [](QString text, int number, int index, const auto& all) {
        return text + Format("{0}@{1}/{2} ", number, index, all.size());
    };
    EXPECT_EQ(Reduce(numbers, describe, QString()), "1@0/3 2@1/3 3@2/3 ");
    // The sum wraps around: INT_MAX + 2 - 1 is one past the maximum and becomes INT_MIN.
    EXPECT_EQ(Sum(std::array{INT_MAX, 2, -1}), INT_MIN);

    // Transform changes the list itself and hands it on. The negated -1, -2, -3 are multiplied by
    // their indices 0, 1, 2.
    ForEach(Transform(numbers, std::negate()), [](int& number, int index) { number *= index; });
    EXPECT_THAT(numbers, ElementsAre(0, -2, -6));
}

TEST(Collections, SwapRemovalFillsTheGapWithTheLastElement)
{
    std::vector<QString> letters{"a", "b", "c", "d"};
    // The last element "d" moves into position 1, so the order of the list is not kept.
    EXPECT_EQ(RemoveAtSwap(letters, 1), Error::none);
    EXPECT_THAT(letters, ElementsAre("a", "d", "c"));
    EXPECT_TRUE(RemoveSwap(letters, "c"));
    EXPECT_FALSE(RemoveSwap(letters, "c"));
    Resize(letters, 4, "x");
    EXPECT_THAT(letters, ElementsAre("a", "d", "x", "x"));
}

TEST(Collections, SwapRemovalOutsideTheListFailsInEveryBuild)
{
    for (const auto& [size, index] : {std::pair(4, 4), {4, -1}, {4, 1000}, {0, 0}}) {
        std::vector<int> numbers(size, 7);
        EXPECT_EQ(RemoveAtSwap(numbers, index).GetLocalisedError(),
                  Format("The index {0} is out of range for {1} elements.", index, size));
        // A refused removal must leave the size and the contents as they were.
        EXPECT_EQ(numbers, std::vector(size, 7));
    }
}

TEST(Collections, TheComparisonDecidesTheDirectionAndTiesKeepTheFirst)
{
    const std::vector numbers{3, 1, 1, 5, 5};
    // The same comparison does not mean the same direction everywhere: with std::greater, ArgMax
    // finds the first 5, but Max returns 1 and needs std::less to return 5.
    EXPECT_EQ(ArgMin(numbers, std::greater()), 1);
    EXPECT_EQ(ArgMax(numbers, std::greater()), 3);
    EXPECT_EQ(Min(numbers, std::greater()), 1);
    EXPECT_EQ(Max(numbers, std::less()), 5);
    EXPECT_EQ(Max(numbers, std::greater()), 1);
}

TEST(RandomChoice, ASeedFixesTheOutcome)
{
    Rand rand(0);
    std::array numbers{0, 1, 2, 3, 4};
    EXPECT_THAT(Shuffle(numbers, rand), ElementsAre(3, 0, 4, 2, 1));

    // Seeding again makes the next result independent of how many draws the shuffle took.
    rand.Seed(0);
    EXPECT_EQ(Random(std::views::iota(10, 20), rand), 13);
    rand.Seed(0);
    EXPECT_EQ(FindRandom(std::array{1, 2, 4, 5, 6, 8, 10}, IsEven, rand), 8);
    rand.Seed(0);
    EXPECT_THAT(Random(std::map<int, int>{{1, 1}, {2, 4}, {3, 9}, {4, 16}, {5, 25}}, rand), Pair(4, 16));

    Rand::Default().Seed(0);
    std::vector list{10, 11, 12, 13};
    // The draw picks position 1, and the last element 13 fills the gap.
    EXPECT_EQ(RemoveRandomSwap(list), 11);
    EXPECT_THAT(list, ElementsAre(10, 13, 12));
}

TEST(RandomChoice, PickingFromNothingIsLoggedAndDrawsNothing)
{
    const ConsoleCapture console;
    // Calls without a generator use the shared default one, so its state is kept to prove that
    // none of them draws.
    const quint32 state = Rand::Default().State();
    std::vector<int> list;

    EXPECT_EQ(FindRandom(std::array{1, 3}, IsEven), 0);
    EXPECT_EQ(Random(list) + FindRandom(list, IsEven) + FindRandom(std::span<int>(), IsEven) + RemoveRandomSwap(list),
              0);
    EXPECT_THAT(Random(std::map<int, int>()), Pair(0, 0));
    EXPECT_EQ(Min(list, std::greater()), 0);
    EXPECT_EQ(ArgMax(list, std::greater()), -1);

    EXPECT_EQ(Rand::Default().State(), state);
    // Eight calls leave seven lines: {1, 3} is not empty, so failing to find an even number in it
    // is not logged. The sum above may evaluate its calls in any order, which counting the
    // messages does not depend on.
    EXPECT_EQ(console.Lines().size(), 7);
    for (const char* message : {"item from empty collection", "on an empty list", "on an empty array",
                                "value from empty list", "empty dictionary", "find Min", "find Max"})
        EXPECT_EQ(console.Count(message), 1) << message;
}

} // namespace
} // namespace ostrel::Extensions
