/*
 * Keeps the open overlays in a stack and lets the topmost one hold back input meant for what lies
 * beneath. `setVisible` turns a first show into `Join` and a hide into `Leave`, which keep the
 * stack, the event filter and the focus in step. While open, an overlay filters the whole
 * application's events, but it blocks them just while it is topmost. It also follows its parent's
 * size.
 */
#include "ui/toolkit/Overlay.h"

#include "ui/toolkit/Accessibility.h"
#include "ui/toolkit/TabOrder.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

namespace ostrel {
namespace {

// Lowest first, without ownership; an overlay that is destroyed while open takes itself out.
std::vector<Overlay*> stack;

/// Releases pass, so that whatever was held when the overlay opened can let go.
bool BeginsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::ContextMenu:
    case QEvent::KeyPress: return true;
    default: return false;
    }
}

} // namespace

Overlay::Overlay(QWidget* parent) : QWidget(parent)
{
    Accessibility::Install();
    TabOrder::Install();
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_NoMousePropagation);
    // Hidden explicitly, so that showing the parent does not show the overlay with it.
    QWidget::setVisible(false);
}

Overlay::~Overlay()
{
    std::erase(stack, this);
}

const std::vector<Overlay*>& Overlay::Stack()
{
    return stack;
}

Overlay* Overlay::Topmost()
{
    return stack.empty() ? nullptr : stack.back();
}

void Overlay::setVisible(bool isVisible)
{
    const bool isOpen = std::ranges::count(stack, this) > 0;
    if (isVisible && !isOpen)
        return Join();
    // Runs before the widget hides, so the focus has moved on by then and Qt need not look for a
    // new place for it.
    if (!isVisible && isOpen)
        Leave();
    QWidget::setVisible(isVisible);
}

void Overlay::Join()
{
    if (Overlay* below = Topmost())
        below->OnCovered();
    // Must be read before the overlay takes the focus for itself below.
    returnFocusTo = window()->focusWidget();
    stack.push_back(this);
    qApp->installEventFilter(this);

    if (parentWidget())
        setGeometry(parentWidget()->rect());
    raise();
    QWidget::setVisible(true);
    Arrange();
    setFocus();
}

void Overlay::Leave()
{
    const bool wasTopmost = Topmost() == this;
    std::erase(stack, this);
    qApp->removeEventFilter(this);

    // An overlay that this one opened inherits its way back.
    for (Overlay* other : stack)
        if (other->returnFocusTo && isAncestorOf(other->returnFocusTo))
            other->returnFocusTo = returnFocusTo;
    // An overlay that closes lower in the stack must not pull the focus away from the topmost one.
    if (!wasTopmost)
        return;

    if (returnFocusTo && returnFocusTo->isVisible() && returnFocusTo->isEnabled())
        returnFocusTo->setFocus();
    else if (Overlay* below = Topmost())
        below->setFocus();
    else if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

bool Overlay::IsBeneath(const QObject& object) const
{
    if (!object.isWidgetType())
        return false;
    const auto& widget = static_cast<const QWidget&>(object);
    // Widgets in other windows, such as a separate dialog, keep their input.
    return widget.window() == window() && !isAncestorOf(&widget);
}

bool Overlay::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::LayoutRequest:
        // What a closed overlay belonged to may be gone already.
        if (!isHidden())
            Arrange();
        break;
    // Claiming every key keeps the window's shortcuts from firing.
    case QEvent::ShortcutOverride:
    case QEvent::Wheel: event->accept(); return true;
    default: break;
    }
    return QWidget::event(event);
}

bool Overlay::eventFilter(QObject* receiver, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Comes before the test for the topmost, because covered overlays must follow the parent's
    // size too.
    if (type == QEvent::Resize && receiver == parent())
        setGeometry(parentWidget()->rect());
    if (Topmost() != this || !(type == QEvent::FocusIn || BeginsInput(type)) || !IsBeneath(*receiver))
        return false;
    // Focus that lands beneath is fetched back, and the widget there does not see the event.
    if (type == QEvent::FocusIn)
        setFocus();
    return true;
}

bool Overlay::focusNextPrevChild(bool)
{
    // Qt asks when the focused control is hidden or disabled, and would pick one from beneath.
    if (isVisible())
        setFocus();
    return true;
}

void Overlay::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    // Repeats are ignored, so holding Escape does not close one overlay after another.
    if ((event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) && !event->isAutoRepeat())
        OnEscape();
}

} // namespace ostrel
