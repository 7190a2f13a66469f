/*
 * Builds a popup whose grid is filled by adding cells to the layout that holds a hidden template
 * cell. SetUp hides the template and puts an event filter on its parent, which has the visible
 * pictures drawn ahead of each paint. Cells are later addressed by their index in that layout, so
 * the template counts as well.
 */
#include "ui/popup/GridPopup.h"

#include "foundation/logging/Log.h"
#include "ui/toolkit/ClickSound.h"

#include <QBoxLayout>
#include <QPaintEvent>

namespace ostrel {

GridPopupCell::GridPopupCell(QWidget* parent) : Button(Kind::Dark, parent), preview(new Image)
{
    constexpr int margin = Theme::focusMargin + Theme::smallGap;
    auto* content = new QHBoxLayout(this);
    content->setContentsMargins(margin, margin, margin, margin);
    content->addWidget(preview);
    preview->SetCornerRadius(Theme::smallGap);
    // Connected before AddGridCell sets the first sprite, so that this one names the cell too.
    connect(preview, &Image::SpriteChanged, this, [this] { setAccessibleName(preview->GetSprite().Name()); });
    new ClickSound(*this);
}

namespace {

/// Before the cells' parent is painted, which comes before its cells, has workers draw the pictures of the cells in
/// view side by side: the first look at a folder of many pictures would otherwise draw them one by one.
class DrawingCellsAhead : public QObject
{
public:
    using QObject::QObject;

    // The event's rectangle and the cells' geometry share the parent's coordinates. The hidden
    // template fails isVisible. Returning false lets the paint go ahead.
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            for (const GridPopupCell* cell : receiver->findChildren<GridPopupCell*>(Qt::FindDirectChildrenOnly))
                if (cell->isVisible() && cell->geometry().intersects(static_cast<QPaintEvent*>(event)->rect()))
                    cell->preview->DrawAhead();
        return false;
    }
};

} // namespace

void GridPopup::SetUp()
{
    Popup::SetUp();
    cell->hide();
    // The popup is the filter's parent and deletes it along with itself.
    cell->parentWidget()->installEventFilter(new DrawingCellsAhead(this));
}

GridPopupCell* GridPopup::AddGridCell(const Sprite& preview, Action onClick)
{
    auto* added = new GridPopupCell(cell->parentWidget());
    cell->parentWidget()->layout()->addWidget(added);
    added->preview->SetSprite(preview);
    // Set directly, without Popup::ThenClose, which is why a choice leaves the popup open.
    added->SetOnClick(std::move(onClick));
    added->show();
    return added;
}

void GridPopup::SetGridImage(int index, const Sprite& sprite)
{
    if (index < 0 || !sprite)
        return Log::Error("Cannot set a grid image with a negative index or null sprite!");
    if (GridPopupCell* target = CellAt(index))
        target->preview->SetSprite(sprite);
}

void GridPopup::SetGridOnClick(int index, Action onClick)
{
    if (index < 0)
        return Log::Error("Cannot set a grid onClick with a negative index");
    if (GridPopupCell* target = CellAt(index))
        target->SetOnClick(std::move(onClick));
}

GridPopupCell* GridPopup::CellAt(int index) const
{
    // itemAt gives null for an index past the end, so the setters then do nothing, without an
    // error.
    const QLayoutItem* item = cell->parentWidget()->layout()->itemAt(index);
    return item ? qobject_cast<GridPopupCell*>(item->widget()) : nullptr;
}

} // namespace ostrel
