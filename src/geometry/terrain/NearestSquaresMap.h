// Library code: no program uses it yet.
#pragma once

#include "foundation/random/Rand.h"
#include "platform/math/Color.h"

#include <vector>

namespace ostrel {

/// Divides a grid of squares among zones from the border inward: the outermost ring is cut into one arc for each zone,
/// and each square further in goes to the zone that wins a random vote among its neighbours. It shows the result with
/// `DebugGizmos`. The lengths of the arcs and the choice among tied votes come from the shared generator.
class NearestSquaresMap
{
public:
    static constexpr int Unassigned = -1;

    struct Square
    {
        /// The column and the row.
        int w;
        int h;
        int zone = Unassigned;
    };

    /// Takes at least 2 by 2 squares and one zone, and does all the work.
    NearestSquaresMap(int w, int h, int numZones, int seed);

    /// Divides the grid again and draws it.
    void DoIt();
    void AssignOutline();
    /// Where the shorter side is odd, the squares in the middle stay unassigned.
    void AssignRings();

    /// The squares at that distance from the border, as a loop.
    std::vector<Square*> GetRing(int ring);
    /// Up to eight.
    std::vector<const Square*> GetNeighbours(const Square& center) const;

    static void Draw(const Square& square, Color color, float scale);

    /// By column, then by row.
    std::vector<std::vector<Square>> grid;

private:
    int Columns() const { return static_cast<int>(grid.size()); }
    int Rows() const { return static_cast<int>(grid.front().size()); }
    int Vote(const Square& square);
    Color ColorOf(int zone) const;

    int numZones;
    Rand rng;
};

} // namespace ostrel
