/*
 * Places the shown children row by row in cells of one size. `setGeometry` counts the cells,
 * stores the counts in `columns` and `rows`, stretches the cells along axes that fit and then
 * positions each widget. `sizeHint` goes the other way, from the cell size to the size of the
 * grid.
 */
#include "ui/toolkit/FlexibleGridLayout.h"

#include <QWidget>
#include <QtMath>

namespace ostrel {
namespace {

// 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
int DivideRoundingUp(int dividend, int divisor)
{
    return (dividend + divisor - 1) / divisor;
}

// 3 cells in 320 with gaps of 10 get (320 - 20) / 3 = 100 each; gaps wider than the room give 0
// rather than a negative length.
float CellLength(int room, int cells, float gap)
{
    return std::max((static_cast<float>(room) - gap * static_cast<float>(cells - 1)) / static_cast<float>(cells), 0.0f);
}

// The inverse of `CellLength`: 3 cells of 100 with gaps of 10 take 320.
int GridLength(float cell, int cells, float gap)
{
    return qCeil((cell + gap) * static_cast<float>(cells) - gap);
}

} // namespace

std::vector<QWidget*> FlexibleGridLayout::GetChildren() const
{
    std::vector<QWidget*> children;
    for (const QLayoutItem* item : ShownItems())
        if (item->widget())
            children.push_back(item->widget());
    return children;
}

// 5 children start from a side of 3, and `Uniform` then cuts the rows to 2. Raising both counts to
// 1 first prevents a division by zero when a fixed count was left at 0.
QSize FlexibleGridLayout::CountCells(int children) const
{
    using enum FitType;
    const int side = qCeil(std::sqrt(children));
    QSize cells = (IsSquarish() ? QSize(side, side) : QSize(columns, rows)).expandedTo({1, 1});
    if (fitType == Uniform || fitType == Width || fitType == FixedColumns)
        cells.setHeight(DivideRoundingUp(children, cells.width()));
    if (fitType == Uniform || fitType == Height || fitType == FixedRows)
        cells.setWidth(DivideRoundingUp(children, cells.height()));
    return cells;
}

QSize FlexibleGridLayout::sizeHint() const
{
    const auto children = static_cast<int>(ShownItems().size());
    if (children == 0 || IsSquarish())
        return {0, 0};
    const QSize cells = CountCells(children);
    return QSize(fitX ? 0 : GridLength(cellSize.x, cells.width(), spacing.x),
                 fitY ? 0 : GridLength(cellSize.y, cells.height(), spacing.y))
        .grownBy(contentsMargins());
}

void FlexibleGridLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const std::vector<QWidget*> children = GetChildren();
    if (children.empty())
        return;

    const QSize cells = CountCells(static_cast<int>(children.size()));
    columns = cells.width();
    rows = cells.height();
    // These flags stay set if `fitType` is changed to a fixed one later.
    if (IsSquarish())
        fitX = fitY = true;

    const QRect room = rect.marginsRemoved(contentsMargins());
    if (fitX)
        cellSize.x = CellLength(room.width(), columns, spacing.x);
    if (fitY)
        cellSize.y = CellLength(room.height(), rows, spacing.y);

    const Vector2 pitch = cellSize + spacing;
    for (int index = 0; QWidget * child : children) {
        const auto [row, column] = std::div(index++, columns);
        const QPointF corner(qreal{pitch.x} * column, qreal{pitch.y} * row);
        // Rounding the exact position of each cell keeps errors from adding up: columns 33.4 apart
        // start at 0, 33 and 67.
        child->setGeometry(QRectF(room.topLeft() + corner, QSizeF(cellSize.x, cellSize.y)).toRect());
    }
}

} // namespace ostrel
