/*
 * Measures one content widget at the view's width and moves it upwards by the scroll position,
 * while the base class keeps the position.
 */
#include "ui/toolkit/ScrollArea.h"

#include "ui/toolkit/Layouts.h"

namespace ostrel {

ScrollArea::ScrollArea(QWidget* parent) : ScrollSurface(parent), content(new QWidget(this))
{
    // The base class made the scroll bar earlier, so the content would otherwise cover it.
    content->lower();
}

int ScrollArea::ContentHeight(int width) const
{
    return std::max(MeasureHeight(*content, width), 0);
}

bool ScrollArea::StepFocus(QWidget* from, TabDirection direction)
{
    if (!TabOrder::Step(*content, from, direction))
        return false;
    if (const QWidget* focused = window()->focusWidget(); content->isAncestorOf(focused))
        Reveal(*focused);
    return true;
}

void ScrollArea::Arrange()
{
    const int needed = ContentHeight(width());
    // This clamps the position, which the next line needs.
    SetExtent(needed, ScrollPosition());
    content->setGeometry(0, -ScrollPosition(), width(), needed);
    // Whoever sizes the view by its content must hear of a change.
    if (std::exchange(lastContentHeight, needed) != needed)
        updateGeometry();
}

} // namespace ostrel
