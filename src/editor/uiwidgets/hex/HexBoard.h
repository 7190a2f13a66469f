#pragma once

#include "editor/uiwidgets/hex/HexTile.h"

#include <QWidget>

namespace ostrel::editor {

/// The area of the initiative grid that holds the tiles. It fits them to its size and draws the edges between them.
/// To the keyboard it is one stop, within which the arrows click from hex to hex.
class HexBoard : public QWidget
{
public:
    /// Makes the tiles, all empty.
    void InitGrid(IHexGrid& grid);
    void ClearGrid();
    void ScaleGrid();

    /// By index; none before `InitGrid`.
    const std::vector<HexTile*>& Hexes() const { return hexes; }
    /// Null for an index that is no hex.
    HexTile* Hex(int index) const;
    /// The tile under a touch, or null.
    HexTile* HexUnder(const TouchEvent& touch) const;

    /// Moves the selection frame, and with it the stop of the Tab key. Any index that is no hex selects none.
    void Select(int index);
    /// Null for none.
    void SetDropTarget(const HexTile* target);

    /// Tall enough for every hex to be a touch target; a low window scrolls the page instead.
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointF CentreOf(int index) const;

    std::vector<HexTile*> hexes;
    qreal scale = 1;
};

} // namespace ostrel::editor
