/*
 * Checks the hash set: uniqueness, queries, folding, custom comparers, random choice and
 * enumerators. Results are compared without regard to order, except where a formula or a fixed
 * seed makes the order irrelevant or repeatable.
 */
#include "foundation/datastructures/Set.h"

#include <QPoint>
#include <gmock/gmock.h>

namespace ostrel {
namespace {

using testing::UnorderedElementsAre;

TEST(Set, HoldsEachItemOnce)
{
    Set<QString> set(QStringList{"a", "b", "a"});
    EXPECT_TRUE(set.TryAdd("c"));
    EXPECT_FALSE(set.TryAdd("c"));
    EXPECT_TRUE(set.Remove("a"));
    EXPECT_FALSE(set.Remove("a"));
    EXPECT_THAT(set.ToArray(), UnorderedElementsAre("b", "c"));

    // Against an empty list, ContainsAll holds and ContainsSome does not.
    EXPECT_TRUE(set.ContainsAll(QStringList()));
    EXPECT_FALSE(set.ContainsSome(QStringList()));
    EXPECT_FALSE(set.ContainsAll(QStringList{"a", "b"}));
    EXPECT_TRUE(set.ContainsSome(QStringList{"a", "b"}));
    EXPECT_TRUE(Set<QPoint>{QPoint(1, 2)}.Contains(QPoint(1, 2)));
    EXPECT_FALSE(Set<int*>().TryAdd(nullptr));
}

TEST(Set, MapsFoldsAndRemovesByPredicate)
{
    Set set{1, 2, 3, 4};
    EXPECT_THAT(set.Map([](int item) { return item > 2; }), UnorderedElementsAre(false, true));
    // The items add 1 + 2 + 3 + 4 = 10 and the indices 100 * (0 + 1 + 2 + 3) = 600, whatever the
    // order of the walk.
    EXPECT_EQ(set.Reduce([](int sum, int item, int index, const Set<int>&) { return sum + item + 100 * index; }), 610);
    // The predicate reads the set it is filtering. All four go only if it sees the full set
    // throughout; with removal one by one, the last item would have no neighbour left and would
    // stay.
    EXPECT_EQ(set.Remove([&](int item) { return set.Contains(item + 1) || set.Contains(item - 1); }), 4);
    EXPECT_FALSE(set.Contains([](int) { return true; }));
}

TEST(Set, AComparerDecidesOnlyAmongItemsOfOneHash)
{
    // The comparer calls everything equal, yet all 100 numbers are kept, because it is asked only
    // about items whose hashes match. The opposite comparer below lets the same number in twice.
    Set<int> lenient(Set<int>::EqualityComparer([](int, int) { return true; }));
    lenient.AddRange(std::views::iota(0, 100) | std::views::transform([](int i) { return i * 13; }));
    EXPECT_EQ(lenient.Count(), 100);

    Set<int> strict(Set<int>::EqualityComparer([](int, int) { return false; }));
    strict.AddRange(std::array{1, 1});
    EXPECT_EQ(strict.Count(), 2);
}

TEST(Set, ARandomChoiceIsEvenAndDrawsOncePerItem)
{
    Rand rand(0);
    EXPECT_EQ(Set<int>().Random(rand), 0);
    EXPECT_THAT(Set({7, 8}).Random(rand), testing::AnyOf(7, 8));
    // The state moves with the draws, so this comparison also fails if a call begins to take more
    // or fewer of them.
    EXPECT_EQ(rand.State(), 0x5E8503C1u);

    const Set set{0, 1, 2};
    std::array<int, 3> counts{};
    for (int draw = 0; draw < 3000; ++draw)
        ++counts.at(set.Random(rand));
    // An even choice gives about 1000 of 3000 draws to each item, and the seed keeps the counts
    // the same on each run.
    EXPECT_THAT(counts, testing::Each(testing::AllOf(testing::Gt(900), testing::Lt(1100))));
}

TEST(Set, AnEnumeratorStopsWhenTheSetChanges)
{
    Set set{1, 2};
    auto enumerator = set.GetEnumerator();
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.MakeEnumerator().front(), enumerator.Current());

    set.Clear();
    EXPECT_FALSE(enumerator.MoveNext());
    EXPECT_TRUE(enumerator.IsInvalidated());

    set.Add(5);
    // Reset must follow the Add: it ties the enumerator to the present contents, and a later
    // change would invalidate it again.
    enumerator.Reset();
    EXPECT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current(), 5);
    EXPECT_FALSE(enumerator.MoveNext());
}

} // namespace
} // namespace ostrel
