/*
 * Tests stepping through enum values in unsigned order and parsing them from names or numbers.
 */
#include "foundation/enums/Reflection.h"

#include <gtest/gtest.h>

namespace ostrel::Utils {
namespace {

NAMED_ENUM(Terrain, "Terrain", Hills = 4, Unknown = -1, Plain = 0);
NAMED_ENUM(Sides, "Sides", Left = 1, Right = 2);

} // namespace

// A specialisation must stand in a namespace enclosing the template, so the unnamed one is closed
// first, and it must come before the first use for Sides.
template <>
inline constexpr bool isFlagEnum<Sides> = true;

namespace {

TEST(Enums, SteppingFollowsTheUnsignedOrder)
{
    // Read as unsigned, -1 is the largest value, giving the order 0, 4, -1. The undeclared value 2
    // steps to the first member.
    EXPECT_EQ(NextEnumValueWithWrapAround(Terrain::Plain), Terrain::Hills);
    EXPECT_EQ(NextEnumValueWithWrapAround(Terrain::Hills), Terrain::Unknown);
    EXPECT_EQ(NextEnumValueWithWrapAround(Terrain::Unknown), Terrain::Plain);
    EXPECT_EQ(NextEnumValueWithWrapAround(Terrain{2}), Terrain::Plain);
}

TEST(Enums, ParsingTakesNamesAndNumbersThatFit)
{
    EXPECT_EQ(TryParseEnum<Terrain>("hills", Qt::CaseInsensitive), Terrain::Hills);
    EXPECT_EQ(TryParseEnum<Terrain>("-1"), Terrain::Unknown);
    // A list is combined for a flag enum, 1 | 2 = 3, but refused for Terrain below.
    EXPECT_EQ(TryParseEnum<Sides>("Left, Right"), Sides{3});
    for (const char* text : {"", "hills", "Hills,Plain", "99999999999"})
        EXPECT_FALSE(TryParseEnum<Terrain>(text)) << text;
}

} // namespace
} // namespace ostrel::Utils
