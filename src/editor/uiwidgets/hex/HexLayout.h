#pragma once

#include <QPolygonF>

#include <array>
#include <optional>

/// Where the hexes of the initiative grid lie. They have flat tops, and the odd columns stand half a hex higher.
/// Lengths are in the grid's own units, from its centre, with y pointing down.
namespace ostrel::editor::HexLayout {

inline constexpr int hexesPerWidth = 11;
inline constexpr int hexesPerHeight = 6;
inline constexpr int numHexes = 61;
inline constexpr int numSides = 6;

inline constexpr QSizeF tileSize{92.5, 80};
inline constexpr qreal hexSpacing = 13;
inline constexpr qreal sqrt3 = 1.7320508;
/// A cell is a tile with its share of the gaps around it.
inline constexpr qreal cellRadius = hexSpacing + tileSize.width() / 2;
inline constexpr QSizeF cellSize{2 * cellRadius, sqrt3* cellRadius};

/// Row 0 is at the bottom.
struct Place
{
    int col;
    int row;
};

constexpr bool IsHex(int index)
{
    return index >= 0 && index < numHexes;
}

Place PlaceOf(int index);
/// None outside the grid, and for the odd columns of the top row.
std::optional<int> IndexAt(Place place);

/// Above, upper left, lower left, below, lower right, upper right.
std::array<std::optional<int>, numSides> GetNeighbours(int index);

QPointF CentreOf(int index);
/// The pixels for each unit at which the grid fits an area.
qreal ScaleFor(QSizeF area);
/// The least height in which the grid has that scale.
qreal HeightFor(qreal scale);
QPolygonF Hexagon(QPointF centre, qreal radius);

} // namespace ostrel::editor::HexLayout
