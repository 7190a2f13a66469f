/*
 * Arranges dialog buttons in a row or a stack, moves widgets to another place in a layout, and
 * measures how high a widget must be. The button layout does its arithmetic in `Places`, which the
 * size hint, the height for a width and the final geometry share, so that the three agree.
 * `ItemLayout` owns the items beneath it and hands out plain pointers. Measuring first settles the
 * layouts inside the widget, because stale hints would give a stale height.
 */
#include "ui/toolkit/Layouts.h"

#include "ui/theme/Theme.h"

#include <QBoxLayout>
#include <QWidget>

#include <algorithm>

namespace ostrel {
namespace {

int PreferredWidth(const QLayoutItem& button)
{
    return std::max(button.sizeHint().width(), Theme::dialogButtonWidth);
}

/// A change climbs one widget with each turn of the event loop; this carries it all the way up at once.
void SettleLayouts(QWidget& widget)
{
    // Children come first, since a layout that is activated asks its items for sizes that must be
    // up to date by then.
    for (QObject* child : widget.children())
        if (child->isWidgetType() && !static_cast<QWidget*>(child)->isHidden())
            SettleLayouts(static_cast<QWidget&>(*child));
    if (widget.layout())
        widget.layout()->activate();
}

} // namespace

void ItemLayout::addItem(QLayoutItem* item)
{
    // The list takes ownership here; `takeAt` gives it back to the caller, who must add the item
    // again or delete it.
    items.emplace_back(item);
    invalidate();
}

QLayoutItem* ItemLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? items[index].get() : nullptr;
}

QLayoutItem* ItemLayout::takeAt(int index)
{
    if (!itemAt(index))
        return nullptr;
    QLayoutItem* item = items[index].release();
    items.erase(items.begin() + index);
    return item;
}

std::vector<QLayoutItem*> ItemLayout::ShownItems() const
{
    std::vector<QLayoutItem*> shown;
    for (const auto& item : items)
        if (!item->isEmpty())
            shown.push_back(item.get());
    return shown;
}

QSize ButtonRowLayout::sizeHint() const
{
    // With that much room the buttons stand in a row at its far right. The rectangle from the
    // first to the last leaves out the free space on their left, so just the margins are added
    // back.
    const std::vector<QRect> places = Places(QWIDGETSIZE_MAX);
    if (places.empty())
        return {0, 0};
    return (places.front() | places.back()).size().grownBy(contentsMargins());
}

int ButtonRowLayout::heightForWidth(int width) const
{
    const std::vector<QRect> places = Places(width);
    return places.empty() ? 0 : places.back().y() + places.back().height() + contentsMargins().bottom();
}

void ButtonRowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const std::vector<QRect> places = Places(rect.width());
    auto place = places.begin();
    // `Places` goes through the same shown items in the same order, so the iterator keeps in step
    // with them.
    for (QLayoutItem* item : ShownItems())
        item->setGeometry(place++->translated(rect.topLeft()));
}

std::vector<QRect> ButtonRowLayout::Places(int width) const
{
    const std::vector<QLayoutItem*> buttons = ShownItems();
    const QMargins margins = contentsMargins();
    const int room = width - margins.left() - margins.right();
    // Starting one gap below zero cancels the gap after the last button. With a gap of 8, three
    // buttons of 100 need -8 + 3 * 108 = 316, which is their 300 and two gaps.
    int needed = -Theme::smallGap;
    for (const QLayoutItem* button : buttons)
        needed += PreferredWidth(*button) + Theme::smallGap;

    const bool isRow = needed <= room;
    QPoint next(margins.left() + (isRow ? room - needed : 0), margins.top());
    std::vector<QRect> places;
    for (const QLayoutItem* button : buttons) {
        const int buttonWidth = isRow ? PreferredWidth(*button) : room;
        // An item without a height for its width answers -1, which the lower bound turns into the
        // usual control height.
        const int height = std::max(button->heightForWidth(buttonWidth), Theme::controlHeight);
        places.emplace_back(next, QSize(buttonWidth, height));
        next += isRow ? QPoint(buttonWidth + Theme::smallGap, 0) : QPoint(0, height);
    }
    return places;
}

int SiblingIndex(const QWidget& widget)
{
    const QWidget* parent = widget.parentWidget();
    return parent && parent->layout() ? parent->layout()->indexOf(&widget) : -1;
}

void SetSiblingIndex(QWidget& widget, int index)
{
    const int current = SiblingIndex(widget);
    if (current < 0)
        return;
    QLayout& layout = *widget.parentWidget()->layout();
    index = std::clamp(index, 0, layout.count() - 1);

    if (auto* box = qobject_cast<QBoxLayout*>(&layout)) {
        // Taking the item out loses its stretch, so it is read before and set again at the new
        // place.
        const int stretch = box->stretch(current);
        box->insertItem(index, box->takeAt(current));
        return box->setStretch(index, stretch);
    }
    // Other layouts can only append, so those that are to follow the widget go round behind it.
    layout.addItem(layout.takeAt(current));
    // To move A to place 1 in A B C D, A is appended first, giving B C D A. Two followers remain,
    // and taking place 1 twice gives B D A C, then B A C D.
    for (int followers = layout.count() - 1 - index; followers > 0; --followers)
        layout.addItem(layout.takeAt(index));
}

int MeasureHeight(QWidget& widget, int width)
{
    widget.ensurePolished();
    SettleLayouts(widget);
    const int wanted = widget.hasHeightForWidth() ? widget.heightForWidth(width) : widget.sizeHint().height();
    // A negative wish means that the widget has no opinion, unless a minimum height was set for
    // it; then that minimum is the answer.
    if (wanted < 0 && widget.minimumHeight() == 0)
        return -1;
    return std::clamp(wanted, widget.minimumHeight(), widget.maximumHeight());
}

} // namespace ostrel
