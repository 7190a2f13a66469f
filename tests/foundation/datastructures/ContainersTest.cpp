/*
 * Exercises four containers: counts per item, a growing bit set, a dictionary over non-negative
 * integer keys and a dictionary that keeps insertion order. The bit set is checked mainly through
 * its printed and serialised texts, which show its length as well as its members. Random behaviour
 * is compared with a second generator or a second way of building the same set, so seeds and the
 * number of draws matter. The enumerator tests pin down what happens on disposal and on changes
 * during a walk.
 */
#include "foundation/datastructures/CountSet.h"
#include "foundation/datastructures/DynBitSet.h"
#include "foundation/datastructures/EnumDictionary.h"
#include "foundation/datastructures/Listionary.h"
#include "support/ConsoleCapture.h"

#include <gmock/gmock.h>

#include <limits>

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The gaps matter: the dictionary test looks up key 3, which lies between two stored keys.
enum class Biome { Plain, Desert = 2, Forest = 5 };

TEST(CountSetTest, RanksItemsByCountWithTiesInTheOrderTheyCame)
{
    CountSet<QString> counts;
    for (const auto& [item, count] : {std::pair("a", 3), {"b", 3}, {"c", 1}, {"zero", 0}, {"debt", -2}})
        counts.Set(item, count);
    EXPECT_EQ(counts["never set"], 0);
    EXPECT_EQ(counts.Count(), 5);
    // The sum takes in the negative count: 3 + 3 + 1 + 0 - 2 = 5. Sorted leaves out "zero" and
    // "debt" unless asked for them.
    EXPECT_EQ(counts.Sum(), 5);
    EXPECT_EQ(counts.MaxItem(), "a");
    EXPECT_THAT(counts.MaxItems(), ElementsAre("a", "b"));
    EXPECT_THAT(counts.Sorted(), ElementsAre(Pair("a", 3), Pair("b", 3), Pair("c", 1)));
    EXPECT_EQ(counts.Sorted({.ascending = true, .withNonPositive = true}).front().first, "debt");
}

TEST(CountSetTest, WithoutAPositiveCountThereIsNoMaximum)
{
    const ConsoleCapture console;
    CountSet<int> counts;
    EXPECT_EQ(counts.MaxItem(), 0);
    counts.Set(7, -1);
    counts.Set(8, 0);
    EXPECT_EQ(counts.MaxItem(), 0);
    EXPECT_EQ(console.Count("CountSet::MaxItem() when no item has a non-zero count."), 2);
    // MaxItems does not demand a positive count as MaxItem does: 0 is the highest count here, so 8
    // is returned.
    EXPECT_THAT(counts.MaxItems(), ElementsAre(8));
}

TEST(DynBitSetTest, GrowsWithEveryBitThatIsTouched)
{
    DynBitSet bits;
    // A negative index is ignored, and reading bit 1000 does not lengthen the set.
    bits.Add(-1);
    bits.EnsureBitExists(0);
    EXPECT_FALSE(bits[1000]);
    EXPECT_EQ(bits.ToString(), "Empty DynBitSet");
    EXPECT_EQ(bits.FirstTrueBit(), -1);
    EXPECT_EQ(bits.Random(), -1);

    // Clearing a bit touches it too, so the serialised text runs from bit 0 to bit 70 and has 71
    // digits.
    bits.Set(70, false);
    EXPECT_EQ(bits.StringForSerialization(), QString(71, u'0'));
    bits.Add(std::vector{64, 64, 3});
    bits.Remove(4);
    EXPECT_EQ(bits.NumItems(), 2);
    EXPECT_EQ(bits.FirstTrueBit(), 3);
    EXPECT_THAT(bits.ToList([](int index) { return -index; }), ElementsAre(-3, -64));

    DynBitSet reserved(64);
    // Room reserved by the constructor does not count as touched, though ToString prints the full
    // 64 bits in groups of eight.
    EXPECT_EQ(reserved.HighestBitEverTouched(), 0);
    reserved.Add(0);
    EXPECT_EQ(reserved.ToString(), "10000000 " + QString("00000000 ").repeated(7) + " ");
}

TEST(DynBitSetTest, MergesTextsAndOtherSets)
{
    // Any character but '0' sets the bit at its position, so the 'x' sets bit 1 and the '1' sets
    // bit 2.
    DynBitSet bits("0x10");
    EXPECT_THAT(bits, ElementsAre(1, 2));
    bits.MergeString(u"10000");
    EXPECT_EQ(bits.StringForSerialization(), "11100");

    const DynBitSet a{0, 2};
    EXPECT_EQ((a + DynBitSet{5}).StringForSerialization(), "101001");
    // The result takes the longer length of the two: nine digits from the right side, although its
    // bit 2 is removed from the left.
    EXPECT_EQ((a - DynBitSet("001000000")).StringForSerialization(), "100000000");

    std::vector<int> gaps;
    // Enumerate(false) yields the clear bits. The walk must end after 3 and 4 even though its body
    // removes bits 13 and 14 meanwhile.
    for (const int index : bits.Enumerate(false)) {
        gaps.push_back(index);
        bits.Remove(index + 10);
    }
    EXPECT_THAT(gaps, ElementsAre(3, 4));
}

TEST(DynBitSetTest, AUnionIsWhatAddingEachMemberGives)
{
    // The fixed seed makes a failing round repeatable.
    Rand rand(11);
    const auto randomSet = [&] {
        DynBitSet bits(rand.RandomInt(0, 300));
        for (int count = rand.RandomInt(0, 12); count > 0; --count)
            bits.Set(rand.RandomInt(0, 260), rand.RandomInt(0, 3) > 0);
        return bits;
    };
    for (int round = 0; round < 500; ++round) {
        const DynBitSet left = randomSet(), right = randomSet();
        DynBitSet added = left;
        added.Add(right);
        // Cleared bits at the end of right are not members, so the length is extended separately
        // to match the union's text. HighestBitEverTouched is 0 for an untouched set, hence the
        // minus one to get an index.
        added.EnsureBitExists(right.HighestBitEverTouched() - 1);

        const DynBitSet united = left + right;
        ASSERT_EQ(united.ToString(), added.ToString())
            << left.ToString().toStdString() << " + " << right.ToString().toStdString();
        ASSERT_EQ(united.StringForSerialization(), added.StringForSerialization());
        ASSERT_EQ(united.NumItems(), added.NumItems());
    }
}

TEST(DynBitSetTest, TakesEnumerationsAndIdsThatEachTypeCountsFromZero)
{
    // Ids count from zero for each type, so these two are 0 and 1. That needs them to be the first
    // ids made for Biome, a type local to this file.
    const std::array<UniqueId<Biome>, 2> ids;
    EXPECT_EQ(UniqueId<DynBitSet>().ToString(), "0");
    DynBitSet bits(ids);
    bits.Add(Biome::Forest);
    EXPECT_THAT(bits, ElementsAre(0, 1, 5));
    EXPECT_TRUE(bits.Contains(ids) && bits.Contains(std::vector<int>()));
    EXPECT_FALSE(bits.Contains(std::array{Biome::Forest, Biome::Desert}));
}

TEST(DynBitSetTest, ChoosesWithOneDrawForEachMember)
{
    // Both generators start from one seed, so the loop below can replay the draws that Random
    // makes.
    Rand rand(3), twin(3);
    for (int round = 0; round < 20; ++round) {
        int expected = -1;
        // Members are visited in ascending order, and a later hit replaces an earlier one. With
        // chances 1, 1/2 and 1/3 the result is even: member 1 stays with 1/2 * 2/3 = 1/3. The
        // first member takes a draw although it cannot miss.
        for (const auto& [index, chance] : {std::pair(1, 1.0f), {70, 0.5f}, {200, 1 / 3.0f}})
            expected = twin.RandomFloat(0, 1) <= chance ? index : expected;
        EXPECT_EQ((DynBitSet{200, 1, 70}.Random(rand)), expected);
    }
}

TEST(EnumDictionaryTest, ListsByKeyAndTellsMissingFromDefault)
{
    EnumDictionary<QString> names;
    // Adding a key again is no error. The new value replaces the old one, so Forest ends as "c"
    // and the count stays 2.
    for (const auto& [key, name] : {std::pair(Biome::Forest, "a"), {Biome::Desert, ""}, {Biome::Forest, "c"}})
        EXPECT_EQ(names.Add(key, name), Error::none);
    EXPECT_TRUE(names.Add(-1, "negative").HasError());
    EXPECT_EQ(names.Count(), 2);
    EXPECT_THAT(names, ElementsAre(Pair(2, ""), Pair(5, "c")));
    EXPECT_EQ(names[5].GetValue(), "c");
    EXPECT_TRUE(names.Get(3).HasError() && names.Get(9).HasError() && names.Get(-1).HasError());
    EXPECT_EQ(names.GetOrDefault(3, "d"), "d");

    QString name = "old";
    // A failed lookup overwrites the variable with an empty value. Desert really holds an empty
    // text, so only the returned bool tells the two cases apart.
    EXPECT_FALSE(names.TryGet(Biome::Plain, name));
    EXPECT_EQ(name, "");
    EXPECT_TRUE(names.TryGet(Biome::Desert, name));

    auto entries = names.GetEnumerator();
    entries.Dispose();
    EXPECT_FALSE(entries.MoveNext());
}

TEST(EnumDictionaryTest, TakesAnyKeyFromZeroUp)
{
    constexpr int huge = std::numeric_limits<int>::max();
    EnumDictionary<int> numbers;
    // Six additions give five entries because huge comes twice. Each value is the key modulo 100,
    // for example 1048576 gives 76, so a mixed-up entry shows in the listing.
    for (const int key : {huge, 1 << 20, 3, (1 << 20) - 1, 1 << 30, huge})
        EXPECT_EQ(numbers.Add(key, key % 100), Error::none) << key;
    EXPECT_EQ(numbers.Count(), 5);
    EXPECT_THAT(numbers,
                ElementsAre(Pair(3, 3), Pair((1 << 20) - 1, 75), Pair(1 << 20, 76), Pair(1 << 30, 24), Pair(huge, 47)));
    EXPECT_EQ(numbers.Get(1 << 30).GetValue(), 24);
    EXPECT_TRUE(numbers.Get((1 << 30) + 1).HasError());
    EXPECT_EQ(numbers.GetOrDefault(huge - 1, -5), -5);
}

TEST(ListionaryTest, AKeyKeepsItsFirstPlace)
{
    IntListionary scores;
    scores.Set("B", 1);
    scores.Set("A", 2);
    scores.Set("B", 3);
    // Keys are case-sensitive, and reading an absent one gives 0 without adding it, as the listing
    // below confirms.
    EXPECT_EQ(scores["b"], 0);
    EXPECT_THAT(scores, ElementsAre(Pair("B", 3), Pair("A", 2)));
    EXPECT_TRUE(scores.ContainsKey("A") && scores.ContainsValue(3));
    EXPECT_FALSE(scores.ContainsValue(1));
}

TEST(ListionaryTest, AnEnumerationSeesWhatIsStoredMeanwhile)
{
    IntListionary scores;
    scores.Set("0", 0);
    // Entries added during the walk are visited as well: 0 stores 1, 1 stores 2, up to 20. The
    // condition is what ends the loop, leaving 21 entries.
    for (const auto& [key, value] : scores)
        if (value < 20)
            scores.Set(QString::number(value + 1), value + 1);
    EXPECT_EQ(scores.Count(), 21);

    auto entries = scores.GetEnumerator();
    EXPECT_FALSE(entries.Current());
    EXPECT_TRUE(entries.MoveNext() && entries.MoveNext());
    // Disposal rewinds this enumerator, so the next step is back at "0". The one of EnumDictionary
    // ends for good instead.
    entries.Dispose();
    EXPECT_TRUE(entries.MoveNext());
    EXPECT_EQ(entries.Current().value().first, "0");
}

} // namespace
} // namespace ostrel
