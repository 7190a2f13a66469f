/*
 * Pins the exact numbers that a seed produces, together with the ranges and fallbacks built on
 * them. Tests reseed to return to the start of a sequence, so one run of raw draws can be followed
 * through integers, floats, enumerations and list choices. The static shortcuts draw from one
 * shared generator, which a test must seed before it relies on their results.
 */
#include "foundation/random/Rand.h"

#include "support/ConsoleCapture.h"

#include <gmock/gmock.h>

#include <climits>

namespace ostrel {
namespace {

using testing::ElementsAre;

NAMED_ENUM(Heading, "Heading", Back = -1, Ahead = 0, Aside = 7);

template <class Draw>
auto Repeat(int count, Draw draw)
{
    std::vector<decltype(draw())> results(count);
    std::ranges::generate(results, draw);
    return results;
}

TEST(Rand, ASeedFixesEveryKindOfDraw)
{
    Rand rand(0);
    EXPECT_EQ(rand.State(), 0x506FC838u);
    EXPECT_THAT(Repeat(5, [&] { return rand.RandomInt(0, 100); }), ElementsAre(31, 51, 36, 13, 99));

    rand.Seed(0);
    EXPECT_THAT(Repeat(3, [&] { return rand.RandomFloat(0, 1); }), ElementsAre(0.31420565f, 0.51750255f, 0.36921704f));

    rand.Seed(0);
    EXPECT_EQ(rand.RandomLong(), 0x3FD41BF01FEC3430);
    EXPECT_EQ(rand.State(), 0x5E8503C1u);

    rand.Seed(7);
    // The upper bound 4 is excluded, so results run from -3 to 3.
    EXPECT_THAT(Repeat(6, [&] { return rand.RandomInt(-3, 4); }), ElementsAre(3, -1, 2, 0, 2, 0));
}

TEST(Rand, TheStateIsNeverZero)
{
    Rand rand(-1);
    EXPECT_NE(rand.State(), 0u);
    // A xorshift generator would stay at zero for ever, so the draws after this must still differ.
    rand.SetState(0);
    EXPECT_NE(rand.RandomInt(0, INT_MAX), rand.RandomInt(0, INT_MAX));
}

TEST(Rand, ShortcutsDrawFromTheSharedGeneratorInOrder)
{
    Rand::Default().Seed(0);
    EXPECT_EQ(Rand::Vector3(), (Vector3{0.31420565f, 0.51750255f, 0.36921704f}));

    Rand::Default().Seed(0);
    EXPECT_THAT(Repeat(6, [] { return Rand1::Int(1, 6); }), ElementsAre(2, 4, 3, 1, 6, 1));
    // This range includes its maximum, and INT_MAX + 1 would overflow as an exclusive bound.
    EXPECT_GE(Rand1::Int(INT_MAX - 1, INT_MAX), INT_MAX - 1);
}

TEST(Rand, NormalSamplesHaveTheAskedCentreAndSpread)
{
    Rand rand(3);
    double sum = 0;
    double squares = 0;
    constexpr int count = 20'000;
    for (const float sample : Repeat(count, [&] { return rand.NextNormal(0, 20, 2); })) {
        sum += sample;
        squares += (sample - 10) * (sample - 10);
    }
    // The standard error of the mean is 2 / sqrt(20000), about 0.014, so 0.05 leaves room for
    // chance.
    EXPECT_NEAR(sum / count, 10, 0.05);
    EXPECT_NEAR(std::sqrt(squares / count), 2, 0.05);
}

TEST(Rand, ANormalDrawThatCannotFitFallsBackToAnEvenOne)
{
    const ConsoleCapture console;
    Rand rand(0);
    EXPECT_EQ(rand.NextNormal(2, 2, 1), 2);
    // Equal bounds return at once, without using up a draw.
    EXPECT_EQ(rand.State(), Rand(0).State());

    EXPECT_NEAR(rand.NextNormal(0, 1, 1e9f), 0.5, 0.5);
    EXPECT_EQ(console.Count("NextNormal timeout, min: 0.000000 max: 1.000000. Returning uniform instead."), 1);
}

TEST(Rand, ChoicesFollowTheDraws)
{
    Rand rand(0);
    // The first draw, about 0.314, gives position 0 of three, and the fifth, near 0.99, position
    // 2. The order is therefore Ahead, Aside, Back, with the negative value last.
    EXPECT_THAT(Repeat(5, [&] { return rand.Enumeration<Heading>(); }),
                ElementsAre(Heading::Ahead, Heading::Aside, Heading::Aside, Heading::Ahead, Heading::Back));

    rand.Seed(0);
    const std::array others{2, 3};
    EXPECT_THAT(Repeat(2, [&] { return rand.PickOne(1, others); }), ElementsAre(1, 2));
    EXPECT_EQ(rand.PickOne(1, {}), 1);

    rand.Seed(0);
    EXPECT_EQ(rand.RandomColor(0, 1, -1), Color(0.31420565f, 0, 0));
}

} // namespace
} // namespace ostrel
