/*
 * Checks how a grid of squares is divided into zones: one unbroken arc of the outer ring for each
 * zone, few squares left over, and the same result for the same seeds.
 */
#include "geometry/terrain/NearestSquaresMap.h"
#include "geometry/debug/DebugGizmos.h"

namespace ostrel {
namespace {

using namespace testing;

std::vector<int> ZonesOf(const NearestSquaresMap& map)
{
    std::vector<int> zones;
    for (const auto& square : map.grid | std::views::join)
        zones.push_back(square.zone);
    return zones;
}

TEST(NearestSquaresMap, GivesEachZoneOneArcOfTheOutline)
{
    DebugGizmos registry;
    NearestSquaresMap map(8, 6, 5, 42);
    const auto ring = map.GetRing(0);
    ASSERT_THAT(ring, SizeIs(24));
    // Notes a zone wherever the next square, wrapping round at the end, has another one. A zone
    // split into two arcs would be noted twice.
    std::vector<int> arcs;
    for (size_t i = 0; i < ring.size(); ++i)
        if (ring[i]->zone != ring[(i + 1) % ring.size()]->zone)
            arcs.push_back(ring[i]->zone);
    EXPECT_THAT(arcs, UnorderedElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(registry.gizmos["wisko"], SizeIs(2 * 48));

    for (const auto* square : map.GetRing(2))
        EXPECT_THAT(map.GetNeighbours(*square), Contains(Field(&NearestSquaresMap::Square::zone, square->zone)));
}

TEST(NearestSquaresMap, LeavesOnlyTheMiddleOfAnOddGridUnassigned)
{
    // Rings are peeled off from outside: 7 by 5 loses two of them and keeps a strip of 3 by 1.
    for (const auto& [w, h, unassigned] : {std::tuple(4, 4, 0), {3, 3, 1}, {5, 5, 1}, {7, 5, 3}})
        EXPECT_EQ(std::ranges::count(ZonesOf({w, h, 2, 1}), NearestSquaresMap::Unassigned), unassigned)
            << w << "x" << h;
}

TEST(NearestSquaresMap, RepeatsWithBothGeneratorsSeeded)
{
    const auto zones = [](int seed) {
        // Reseeding before each map leaves the map's own seed as the only difference between
        // calls.
        Rand::Default().Seed(9);
        return ZonesOf({10, 10, 4, seed});
    };
    EXPECT_EQ(zones(1), zones(1));
    EXPECT_NE(zones(1), zones(2));
}

} // namespace
} // namespace ostrel
