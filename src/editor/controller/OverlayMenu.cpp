/*
 * Shows and hides a menu and, between Open and Close, filters the events of the whole application.
 * A plain Up or Down press bound for the menu or a widget inside it moves the focus and goes no
 * further; everything else passes through.
 */
#include "editor/controller/OverlayMenu.h"

#include "ui/toolkit/TabOrder.h"

#include <QApplication>
#include <QKeyEvent>

namespace ostrel::editor {

void OverlayMenu::Open()
{
    UpdateLayout();
    show();
    // The entries are buttons in scrolling rows, which would take the arrows for scrolling.
    qApp->installEventFilter(this);
}

void OverlayMenu::Close()
{
    qApp->removeEventFilter(this);
    hide();
}

bool OverlayMenu::eventFilter(QObject* receiver, QEvent* event)
{
    // The widget test has to come before the cast of the receiver below.
    if (event->type() != QEvent::KeyPress || !receiver->isWidgetType())
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const bool isArrow = key.key() == Qt::Key_Up || key.key() == Qt::Key_Down;
    const auto* widget = static_cast<QWidget*>(receiver);
    // Arrow keys can carry the keypad modifier, so it does not count as a held key.
    const bool isPlain = (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!isArrow || !isPlain || (widget != this && !isAncestorOf(widget)))
        return false;
    TabOrder::Cycle(*this, key.key() == Qt::Key_Down ? TabDirection::Forward : TabDirection::Backward);
    return true;
}

} // namespace ostrel::editor
