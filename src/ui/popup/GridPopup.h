#pragma once

#include "ui/popup/Popup.h"

namespace ostrel {

/// One picture of a grid popup, named after its sprite.
class GridPopupCell : public Button
{
    Q_OBJECT

public:
    explicit GridPopupCell(QWidget* parent = nullptr);

    Image* const preview;
};

/// A popup whose body is a scrolling grid of pictures. Choosing one does not close it.
/// The hidden template has index 0, so the first cell that is added has index 1.
class GridPopup : public Popup
{
    Q_OBJECT

public:
    using Popup::Popup;

    void SetUp() override;

    GridPopupCell* AddGridCell(const Sprite& preview, Action onClick);
    void SetGridImage(int index, const Sprite& sprite);
    void SetGridOnClick(int index, Action onClick);

    /// The template, which must be present; the layout of its parent holds the cells.
    QPointer<GridPopupCell> cell;

private:
    GridPopupCell* CellAt(int index) const;
};

} // namespace ostrel
