/*
 * Moves the focus on Tab through a list of stops gathered afresh for each step, so widgets
 * created, hidden or disabled meanwhile are taken into account. An application-wide filter picks
 * the overlay or window to search and calls Cycle, which tries Step from the focused control and
 * then once more from the far end. A tab scope is a single stop that moves the focus inside itself
 * until it reports that it has no more. The window's keyboard-focus attribute is set by a handled
 * Tab and cleared by a mouse press.
 */
#include "ui/toolkit/TabOrder.h"

#include "ui/toolkit/Overlay.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>

#include <algorithm>

namespace ostrel::TabOrder {
namespace {

void CollectLaidOut(const QLayout& layout, QWidgetList& widgets)
{
    for (int index = 0; QLayoutItem* item = layout.itemAt(index); ++index) {
        if (item->widget())
            widgets << item->widget();
        else if (item->layout())
            CollectLaidOut(*item->layout(), widgets);
    }
}

QWidgetList ChildrenInOrder(const QWidget& parent)
{
    QWidgetList children;
    if (parent.layout())
        CollectLaidOut(*parent.layout(), children);
    // Children outside the layout come after those in it. Child windows are left out, since they
    // have a focus of their own.
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !children.contains(child))
            children << child;
    return children;
}

/// A scope counts as one stop.
void CollectStops(const QWidget& parent, QWidgetList& stops)
{
    for (QWidget* child : ChildrenInOrder(parent)) {
        if (!child->isVisible() || !child->isEnabled())
            continue;
        const bool isScope = dynamic_cast<ITabScope*>(child);
        // A widget with a focus proxy passes the focus on, so it is no stop itself, but its
        // children are still searched.
        if (isScope || ((child->focusPolicy() & Qt::TabFocus) && !child->focusProxy()))
            stops << child;
        if (!isScope)
            CollectStops(*child, stops);
    }
}

bool Enter(QWidget& stop, TabDirection direction)
{
    if (auto* scope = dynamic_cast<ITabScope*>(&stop))
        return scope->StepFocus(nullptr, direction);
    stop.setFocus(direction == TabDirection::Forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

class TabKeyFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!receiver->isWidgetType())
            return false;
        const auto& widget = static_cast<QWidget&>(*receiver);
        if (event->type() == QEvent::MouseButtonPress)
            widget.window()->setAttribute(Qt::WA_KeyboardFocusChange, false);
        return event->type() == QEvent::KeyPress && HandleKey(*widget.window(), static_cast<QKeyEvent&>(*event));
    }

private:
    static bool HandleKey(QWidget& window, const QKeyEvent& key)
    {
        const bool isTab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
        // Qt's own dialogs and menus keep their own order.
        if (!isTab || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) || window.windowType() != Qt::Window)
            return false;
        Overlay* overlay = Overlay::Topmost();
        const bool forward = key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier);
        Cycle(overlay && overlay->window() == &window ? *overlay : window,
              forward ? TabDirection::Forward : TabDirection::Backward);
        // The key is consumed even if nothing took the focus, so Qt's own chain does not step in.
        return true;
    }
};

} // namespace

void Install()
{
    static QPointer<TabKeyFilter> filter;
    if (!filter) {
        filter = new TabKeyFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

bool Step(QWidget& root, QWidget* from, TabDirection direction)
{
    QWidgetList stops;
    CollectStops(root, stops);
    if (direction == TabDirection::Backward)
        std::ranges::reverse(stops);

    QWidget* current = from;
    // The focus may lie deep inside a stop, such as a scope's row, so this climbs to the nearest
    // listed ancestor, or to null if there is none.
    while (current && !stops.contains(current))
        current = current->parentWidget();
    if (auto* scope = dynamic_cast<ITabScope*>(current); scope && scope->StepFocus(from, direction))
        return true;
    // Without a current stop indexOf gives -1, and the search starts at index 0. With stops A, B,
    // C and the focus on B, forward looks at C; backward the list is C, B, A and A is left. A
    // scope that has nothing to focus returns false, and the next stop is tried.
    return std::ranges::any_of(stops.sliced(stops.indexOf(current) + 1),
                               [&](QWidget* stop) { return Enter(*stop, direction); });
}

void Cycle(QWidget& root, TabDirection direction)
{
    BeginSteeringByKeyboard(root);
    if (!Step(root, root.window()->focusWidget(), direction))
        Step(root, nullptr, direction);
}

bool IsSteeringByKeyboard(const QWidget& widget)
{
    return widget.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void BeginSteeringByKeyboard(QWidget& widget)
{
    widget.window()->setAttribute(Qt::WA_KeyboardFocusChange);
    // Changing the attribute repaints nothing, so the focused control is asked to draw itself
    // again.
    if (QWidget* focused = widget.window()->focusWidget())
        focused->update();
}

} // namespace ostrel::TabOrder
