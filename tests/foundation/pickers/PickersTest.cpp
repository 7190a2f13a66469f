/*
 * Tests weighted, ordered and streaming choices with a random source whose results are set in
 * advance. A test plans a draw by its upper bound and result, then calls the picker. Since the
 * bound has to match, a plan also checks the total weight or the number of candidates, and a call
 * that should not draw is checked by planning nothing.
 */
#include "foundation/pickers/RandomPicker.h"
#include "foundation/pickers/Reservoir.h"
#include "foundation/pickers/SortedPicker.h"
#include "support/ConsoleCapture.h"

#include <gmock/gmock.h>

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::Return;

struct PlannedDraws : IRand
{
    MOCK_METHOD(int, RandomInt, (int, int), (override));
    MOCK_METHOD(qint64, RandomLong, (), (override));
    MOCK_METHOD(float, RandomFloat, (float, float), (override));
    MOCK_METHOD(void, Seed, (int), (override));
};

/// A draw that a test has not planned fails it.
class PickersTest : public testing::Test
{
protected:
    // The plan serves one call and then retires, so it cannot match a later draw with the same
    // maximum.
    void PlanFloat(float max, float result)
    {
        EXPECT_CALL(rng, RandomFloat(0, max)).WillOnce(Return(result)).RetiresOnSaturation();
    }
    void PlanInt(int max, int result)
    {
        EXPECT_CALL(rng, RandomInt(0, max)).WillOnce(Return(result)).RetiresOnSaturation();
    }

    /// The items are "a", "b", "c" and so on.
    static void Fill(IPicker<QString>& picker, std::initializer_list<float> weights)
    {
        for (char name = 'a'; const float weight : weights)
            picker.Add(QChar(name++), weight);
    }

    ConsoleCapture console;
    testing::StrictMock<PlannedDraws> rng;
    // Built on rng, which therefore has to be declared first.
    RandomPicker<QString> random{rng};
    SortedPicker<QString> sorted{rng};
    // Begins at a value no test expects, so a call that fails to set it is noticed.
    float probability = 9;
};

TEST_F(PickersTest, TheDrawTakesTheFirstEntryWhoseRunningSumReachesIt)
{
    Fill(random, {0, 1, 0, 3});
    // The running sums are 0, 1, 1 and 4. A draw of 0 passes over the weightless "a" and takes
    // "b"; 1.01 lies beyond "b" and "c", so it takes "d".
    for (const auto& [draw, item] : {std::pair(0.0f, "b"), {1.0f, "b"}, {1.01f, "d"}}) {
        PlanFloat(4, draw);
        EXPECT_EQ(random.Pick(), item);
    }
    PlanFloat(4, 2);
    EXPECT_EQ(random.Pop(probability), "d");
    // This is the weight, not the share of 0.75. Without "d" the total falls from 4 to 1, which
    // the next plan expects.
    EXPECT_EQ(probability, 3);
    PlanFloat(1, 0.5f);
    EXPECT_EQ(random.Pop(), "b");
    EXPECT_THAT(console.Lines(), testing::IsEmpty());
}

TEST_F(PickersTest, TheTotalAndTheCountFollowEveryChange)
{
    Fill(random, {1, 0, 3, -1});
    EXPECT_EQ(console.Count("attempted to add item (d) with a negative weight (-1)"), 1);
    // Adding a picker to itself doubles its entries, including the weightless "b" that iteration
    // leaves out; the update below finds it twice.
    random.AddRange(random);
    EXPECT_THAT(random, ElementsAre("a", "c", "a", "c"));

    EXPECT_EQ(random.Update("b", 5), 2);
    EXPECT_EQ(random.Update("a", 0), 2);
    EXPECT_EQ(random.Update("b", -1), 0);
    EXPECT_EQ(random.Remove("c"), 2);
    random.Add("e");
    random.Add("f", false);
    EXPECT_EQ(random.Count(), 3);
    // Two "b" of 5 and one "e" of 1 make 11. The sum before "e" is 10, so 10.5 lands on it.
    PlanFloat(11, 10.5f);
    EXPECT_EQ(random.Pick(), "e");
}

TEST_F(PickersTest, ARandomPickerWithoutWeightFallsBackButStillDraws)
{
    Fill(random, {0});
    EXPECT_TRUE(random.TryPick());
    PlanFloat(0, 0);
    EXPECT_EQ(random.Pop(), "a");
    EXPECT_EQ(console.Count("Random picker did not pick anything. Returning last item instead."), 1);

    QString output = "old";
    EXPECT_FALSE(random.TryPick(output));
    EXPECT_EQ(output, "");
    // Pop draws even when the picker is empty, unlike the TryPick above, for which no draw is
    // planned.
    PlanFloat(0, 0);
    EXPECT_EQ(random.Pop(probability), "");
    EXPECT_EQ(probability, -1);
    EXPECT_EQ(console.Count("empty RandomPicker instance of type QString"), 1);
}

TEST_F(PickersTest, ASortedPickerSortsOnlyWhenAChoiceNeedsIt)
{
    Fill(sorted, {2, 5, 0, 1});
    EXPECT_THAT(sorted, ElementsAre("a", "b", "d"));
    EXPECT_EQ(sorted.Pick(probability), "b");
    EXPECT_EQ(probability, 5);
    EXPECT_THAT(sorted.PickTop(2).GetValue(), ElementsAre("b", "a"));

    EXPECT_EQ(sorted.Update("c", 3), 1);
    EXPECT_EQ(sorted.Update("a", 0), 1);
    EXPECT_TRUE(sorted.PickTop(-1).HasError() && sorted.PopTop(-1).HasError());
    // "a" now weighs 0, so three items come out although five are asked for.
    EXPECT_THAT(sorted.PopTop(5).GetValue(), ElementsAre("b", "c", "d"));
    EXPECT_THAT(sorted.PickTop(5).GetValue(), testing::IsEmpty());
    EXPECT_THAT(console.Lines(), testing::IsEmpty());

    // Pop falls back to the weightless "a", which PickTop above did not return.
    EXPECT_EQ(sorted.Pop(), "a");
    EXPECT_EQ(sorted.Pick(probability), "");
    EXPECT_EQ(std::pair(sorted.Count(), probability), std::pair(0, 0.0f));
    EXPECT_EQ(console.Count("Including zero entries for now."), 2);
    EXPECT_EQ(console.Count("Cannot pick random entry from empty SortedPicker instance."), 1);
}

TEST_F(PickersTest, AChoiceFromTheTopDrawsAPosition)
{
    Fill(sorted, {0, 1, 3, 0});
    PlanInt(1, 0);
    EXPECT_EQ(sorted.PickFromTop(1), "c");
    // Two items have weight, so the draw is bounded by 2 although the top 3 are asked for.
    PlanInt(2, 1);
    EXPECT_EQ(sorted.PopFromTop(3), "b");
    EXPECT_EQ(sorted.Remove("c"), 1);

    EXPECT_EQ(sorted.PopFromTop(0), "");
    EXPECT_EQ(sorted.PopFromTop(-1), "");
    EXPECT_EQ(console.Count("Picking items from top 0 of a SortedPicker."), 1);
    EXPECT_EQ(console.Count("empty SortedPicker instance."), 2);

    // With no weighted item left, the two zero entries "a" and "d" become the candidates.
    PlanInt(2, 1);
    EXPECT_EQ(sorted.PickFromTop(3), "d");
    EXPECT_EQ(console.Count("when no item has a non-zero probability."), 1);
}

TEST_F(PickersTest, TheDebugTextGivesEachShare)
{
    Fill(random, {1, 3});
    EXPECT_EQ(random.GetDebugString(), "Random picker with 2 entries\n"
                                       "a with weight: 1.00, probably: 25.00%\n"
                                       "b with weight: 3.00, probably: 75.00%\n");
    Fill(sorted, {0});
    EXPECT_EQ(sorted.GetDebugString(), "Random picker with 0 entries\na with weight: 0.00, probably: 0.00%\n");
    EXPECT_TRUE(RandomPicker<const Vector2*>(std::array<const Vector2*, 1>{}).GetDebugString().contains("100.00%"));
}

TEST_F(PickersTest, AReservoirKeepsAnItemWhenItsDrawIsBelowOneOverTheCount)
{
    Reservoir<int> reservoir(rng);
    // Item n replaces the kept one when its draw is below 1/n: 0.5 is not below 1/2, so 1 stays,
    // while 0.33 is below 1/3 and brings in 3.
    for (int item = 0; const auto& [draw, kept] : {std::pair(0.99f, 1), {0.5f, 1}, {0.33f, 3}}) {
        PlanFloat(1, draw);
        reservoir.Consider(++item);
        EXPECT_EQ(reservoir.Get(), kept);
    }
    reservoir.Reset();
    EXPECT_EQ(std::pair(reservoir.Get(), reservoir.Considered()), std::pair(0, 0u));
}

} // namespace
} // namespace ostrel
