/*
 * Creates the tiles of the hex grid, places them and paints the arrows between them. The tile at
 * position n of `hexes` has index n, so indices from `HexLayout` address the vector directly.
 * `ScaleGrid` sets the one scale that places both tiles and arrows, and must run again after a
 * change of size or tiles. Arrow keys look up the next hex and click its tile, just as the mouse
 * would.
 */
#include "editor/uiwidgets/hex/HexBoard.h"

#include "foundation/localisation/Locale.h"
#include "foundation/logging/Log.h"
#include "ui/input/TouchEvent.h"
#include "ui/theme/Theme.h"
#include "ui/toolkit/TabOrder.h"

#include <QKeyEvent>
#include <QPainter>

namespace ostrel::editor {
namespace {

// Index 27 is column 5 of row 2, in the middle column of 11.
constexpr int middleHex = 27;

/// From the centre of a tile toward its neighbour above. It starts beneath the tile and ends at the neighbour's rim.
const QPolygonF edgeArrow{{{-4, -30}, {-4, -49}, {-11, -49}, {0, -63}, {11, -49}, {4, -49}, {4, -30}}};

/// Sideways, a step keeps to its row.
std::optional<int> StepFrom(int index, QPoint direction)
{
    const auto [col, row] = HexLayout::PlaceOf(index);
    const std::optional<int> next = HexLayout::IndexAt({col + direction.x(), row + direction.y()});
    // The top row lacks its odd columns, so a sideways step that finds nothing tries two columns
    // on. From index 55, in column 0, a step to the right misses column 1 and reaches index 56 in
    // column 2.
    return next || direction.x() == 0 ? next : HexLayout::IndexAt({col + 2 * direction.x(), row});
}

std::optional<QPoint> DirectionOf(int key)
{
    switch (key) {
    // Rows count from the bottom, so up is positive here, unlike in widget coordinates.
    case Qt::Key_Up: return QPoint(0, 1);
    case Qt::Key_Down: return QPoint(0, -1);
    case Qt::Key_Left: return QPoint(-1, 0);
    case Qt::Key_Right: return QPoint(1, 0);
    default: return std::nullopt;
    }
}

} // namespace

void HexBoard::InitGrid(IHexGrid& grid)
{
    ClearGrid();
    Log::Debug("InitGrid");
    for (int index = 0; index < HexLayout::numHexes; ++index) {
        HexTile* tile = hexes.emplace_back(new HexTile(index, grid, *this));
        tile->setObjectName(Format("tile[{0}]", index));
        const auto name = [tile] { tile->setAccessibleName(Locale::Text("Hex {0}", tile->index)); };
        name();
        Locale::OnLanguageSwitched(*tile, name);
        tile->show();
    }
    // A second pass, because the neighbours can be linked only once all tiles exist.
    for (HexTile* tile : hexes)
        std::ranges::transform(HexLayout::GetNeighbours(tile->index), tile->neighbours.begin(),
                               [this](std::optional<int> index) { return index ? hexes[*index] : nullptr; });
    ScaleGrid();
}

void HexBoard::ClearGrid()
{
    // The list is emptied before the tiles are deleted, so code that runs during the deletion
    // finds no dangling pointers in it.
    qDeleteAll(std::exchange(hexes, {}));
    update();
}

void HexBoard::ScaleGrid()
{
    Log::Debug("Scale grid");
    scale = HexLayout::ScaleFor(size());
    for (HexTile* tile : hexes) {
        tile->SetScale(scale);
        tile->MoveCentreTo(CentreOf(tile->index));
    }
}

HexTile* HexBoard::Hex(int index) const
{
    return index >= 0 && index < std::ssize(hexes) ? hexes[index] : nullptr;
}

HexTile* HexBoard::HexUnder(const TouchEvent& touch) const
{
    // A touch can meet several colliders, some of them already destroyed. Clones are skipped so
    // that the tile beneath one is found.
    for (const QPointer<Collider2D>& collider : touch.colliders2d)
        if (auto* tile = collider ? dynamic_cast<HexTile*>(&collider->SceneObject()) : nullptr;
            tile && !tile->IsClone())
            return tile;
    return nullptr;
}

void HexBoard::Select(int index)
{
    // Exactly one tile is reachable by Tab. With nothing selected, as for index -1, that is the
    // middle one, so the keyboard can still enter the grid.
    const int tabStop = Hex(index) ? index : middleHex;
    for (HexTile* tile : hexes) {
        tile->SetSelected(tile->index == index);
        tile->setFocusPolicy(tile->index == tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void HexBoard::SetDropTarget(const HexTile* target)
{
    for (HexTile* tile : hexes)
        tile->SetDropTarget(tile == target);
}

QPointF HexBoard::CentreOf(int index) const
{
    return QRectF(rect()).center() + scale * HexLayout::CentreOf(index);
}

QSize HexBoard::minimumSizeHint() const
{
    constexpr qreal leastScale = Theme::touchTarget / HexLayout::tileSize.height();
    // A width of 0 sets no minimum. The height is rounded up, since rounding down would make the
    // tiles slightly smaller than a touch target.
    return {0, static_cast<int>(std::ceil(HexLayout::HeightFor(leastScale)))};
}

void HexBoard::keyPressEvent(QKeyEvent* event)
{
    const auto* focused = dynamic_cast<HexTile*>(focusWidget());
    const std::optional<QPoint> direction = DirectionOf(event->key());
    if (!focused || !direction)
        return event->ignore();

    TabOrder::BeginSteeringByKeyboard(*this);
    // At the rim there is no next hex, and the focused tile is clicked again.
    hexes[StepFrom(focused->index, *direction).value_or(focused->index)]->click();
}

void HexBoard::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::textOnDark);

    for (const HexTile* tile : hexes) {
        for (int side = 0; side < HexLayout::numSides; ++side) {
            // An edge may exist only toward a side that has a neighbour, as the pointer is used
            // unchecked. Arrows at a lifted tile are left out at both ends.
            if (!tile->Edges()[side] || tile->IsLifted() || tile->neighbours[side]->IsLifted())
                continue;
            const QPointF centre = CentreOf(tile->index);
            // Qt applies these in reverse: rotate, scale, then move. Sides count anticlockwise
            // from above, hence the minus: side 1 turns the arrow by -60 degrees, to the upper
            // left.
            const QPolygonF arrow = QTransform::fromTranslate(centre.x(), centre.y())
                                        .scale(scale, scale)
                                        .rotate(-360.0 * side / HexLayout::numSides)
                                        .map(edgeArrow);
            if (arrow.boundingRect().intersects(event->rect()))
                painter.drawPolygon(arrow);
        }
    }
}

void HexBoard::resizeEvent(QResizeEvent*)
{
    ScaleGrid();
}

} // namespace ostrel::editor
