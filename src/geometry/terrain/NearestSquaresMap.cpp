/*
 * Fills a grid with zones from the border inward and draws the outcome. The constructor creates
 * the squares and runs DoIt, which assigns the outline first, because the votes of the inner rings
 * build on it. GetRing hands out pointers into the grid, through which the zones are written, so
 * the grid must keep its size meanwhile.
 */
#include "geometry/terrain/NearestSquaresMap.h"

#include "foundation/arithmetic/Arithmetic.h"
#include "foundation/colors/Colors.h"
#include "foundation/datastructures/CountSet.h"
#include "foundation/extensions/RandomChoice.h"
#include "geometry/debug/DebugGizmos.h"

namespace ostrel {

NearestSquaresMap::NearestSquaresMap(int w, int h, int numZones, int seed) : grid(w), numZones(numZones), rng(seed)
{
    Q_ASSERT(w >= 2 && h >= 2 && numZones >= 1);
    for (int column = 0; column < w; ++column)
        for (int row = 0; row < h; ++row)
            Draw(grid[column].emplace_back(Square{column, row}), Colors::Red, 0.2f);
    DoIt();
}

void NearestSquaresMap::DoIt()
{
    // Zones from an earlier run are not cleared: the outline is overwritten, but inner votes also
    // count what that run left further in.
    AssignOutline();
    AssignRings();
    for (const Square& square : grid | std::views::join)
        Draw(square, ColorOf(square.zone), 2.5f);
}

void NearestSquaresMap::AssignOutline()
{
    const auto ring = GetRing(0);
    const int length = static_cast<int>(ring.size());
    const auto counts = Utils::DistributeRandom(numZones, length, Utils::EmptyBuckets::Avoided);
    int next = rng.RandomInt(0, length);
    // The arcs follow one another from a random start, and the modulo wraps them: in a ring of 10,
    // an arc of 3 that starts at 8 takes 8, 9 and 0.
    for (int zone = 0; zone < numZones; ++zone)
        for (int i = 0; i < counts[zone]; ++i)
            ring[next++ % length]->zone = zone;
}

void NearestSquaresMap::AssignRings()
{
    for (int ring = 1; ring < std::min(Columns(), Rows()) / 2; ++ring) {
        auto squares = GetRing(ring);
        // A square that has voted counts for its neighbours in the same ring, so the order
        // matters. Each square touches the ring outside it, which is already assigned, so there is
        // at least one vote.
        for (Square* square : Extensions::Shuffle(squares, rng))
            square->zone = Vote(*square);
    }
}

int NearestSquaresMap::Vote(const Square& square)
{
    CountSet<int> votes;
    for (const Square* neighbour : GetNeighbours(square))
        if (neighbour->zone != Unassigned)
            votes.Add(neighbour->zone, rng.RandomInt(1, 10));
    // The random weights let one neighbour beat several: 3 and 4 for one zone lose to a single 8
    // for another.
    const std::vector<int> winners = votes.MaxItems();
    return Extensions::Random(winners);
}

std::vector<NearestSquaresMap::Square*> NearestSquaresMap::GetRing(int ring)
{
    const int right = Columns() - 1 - ring;
    const int top = Rows() - 1 - ring;
    if (ring < 0 || right < ring || top < ring)
        return {};

    std::vector<Square*> squares;
    for (int column = ring; column <= right; ++column)
        squares.push_back(&grid[column][ring]);
    // The sides leave out both corners, which the bottom and top rows already hold: ring 0 of 4 by
    // 3 squares has 4 + 1 + 4 + 1 = 10.
    for (int row = ring + 1; row < top; ++row)
        squares.push_back(&grid[right][row]);
    for (int column = right; column >= ring; --column)
        squares.push_back(&grid[column][top]);
    for (int row = top - 1; row > ring; --row)
        squares.push_back(&grid[ring][row]);
    return squares;
}

std::vector<const NearestSquaresMap::Square*> NearestSquaresMap::GetNeighbours(const Square& center) const
{
    constexpr std::pair<int, int> steps[]{{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {-1, 1}, {-1, -1}, {1, 1}, {1, -1}};
    std::vector<const Square*> neighbours;
    for (const auto& [across, up] : steps) {
        const int column = center.w + across;
        const int row = center.h + up;
        if (column >= 0 && column < Columns() && row >= 0 && row < Rows())
            neighbours.push_back(&grid[column][row]);
    }
    return neighbours;
}

Color NearestSquaresMap::ColorOf(int zone) const
{
    const float hue = static_cast<float>(zone) / numZones;
    // Wraps the hue into the range from 0 to 1: with 4 zones, Unassigned gives -0.25 and so 0.75.
    return Color(QColor::fromHsvF(hue - std::floor(hue), 1, 1));
}

void NearestSquaresMap::Draw(const Square& square, Color color, float scale)
{
    DebugGizmos::DrawCube("wisko", {square.w + 10.0f, square.h + 10.0f, 10}, color, scale * 10);
}

} // namespace ostrel
