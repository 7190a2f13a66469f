/*
 * Converts between the index of a hex, its column and row, and its position. Five full rows of 11
 * lie below a top row of 6, which gives 61. `PlaceOf` and `IndexAt` undo each other and alone know
 * about the short row.
 */
#include "editor/uiwidgets/hex/HexLayout.h"

#include <QLineF>

#include <algorithm>

namespace ostrel::editor::HexLayout {
namespace {

constexpr int topRow = hexesPerHeight - 1;
/// The column at the grid's centre line.
constexpr int middleColumn = hexesPerWidth / 2;

} // namespace

Place PlaceOf(int index)
{
    const auto [row, position] = std::div(index, hexesPerWidth);
    // Index 57 is position 2 of the top row, hence column 4.
    return {row == topRow ? 2 * position : position, row};
}

std::optional<int> IndexAt(Place place)
{
    const auto [col, row] = place;
    if (col < 0 || col >= hexesPerWidth || row < 0 || row > topRow || (row == topRow && col % 2 == 1))
        return std::nullopt;
    return hexesPerWidth * row + (row == topRow ? col / 2 : col);
}

std::array<std::optional<int>, numSides> GetNeighbours(int index)
{
    const auto [col, row] = PlaceOf(index);
    // Odd columns stand half a hex higher, so their upper neighbours are one row up, while those
    // of an even column share its row.
    const int upper = row + col % 2;
    const int lower = upper - 1;
    return {IndexAt({col, row + 1}), IndexAt({col - 1, upper}), IndexAt({col - 1, lower}),
            IndexAt({col, row - 1}), IndexAt({col + 1, lower}), IndexAt({col + 1, upper})};
}

QPointF CentreOf(int index)
{
    const auto [col, row] = PlaceOf(index);
    // In cell radii: rows are sqrt(3) apart and columns 1.5.
    const qreal height = sqrt3 * (row + 1 + 0.5 * (col % 2)) - hexesPerHeight;
    return cellRadius * QPointF(1.5 * (col - middleColumn), -height);
}

qreal ScaleFor(QSizeF area)
{
    const qreal room = std::min(area.width() / hexesPerWidth, area.height() / hexesPerHeight * sqrt3 / 2);
    return room / (hexSpacing + std::min(tileSize.width(), tileSize.height()));
}

qreal HeightFor(qreal scale)
{
    // Solves the height term of `ScaleFor` for the height, so the two must change together.
    return scale * (hexSpacing + std::min(tileSize.width(), tileSize.height())) * hexesPerHeight * 2 / sqrt3;
}

QPolygonF Hexagon(QPointF centre, qreal radius)
{
    QPolygonF corners;
    for (int corner = 0; corner < numSides; ++corner)
        corners << centre + QLineF::fromPolar(radius, 360.0 * corner / numSides).p2();
    return corners;
}

} // namespace ostrel::editor::HexLayout
