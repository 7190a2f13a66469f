/*
 * Shows widgets in a real window and reads the screen as a user would: by visible text, accessible
 * name and position. Lookups see only what is visible at that moment, so a test calls Settle after
 * a change and before it looks; Place does so itself. FindAll, Texts and CutOffTexts share one
 * ordering, from top to bottom and then from left to right.
 */
#include "support/ui/Screen.h"

#include "platform/scene/Scene.h"
#include "ui/popup/MasterCanvas.h"
#include "ui/popup/Popup.h"
#include "ui/toolkit/Layouts.h"
#include "ui/toolkit/SpinningWheel.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace ostrel {

TestWindow::TestWindow(QSize size)
{
    Theme::Apply(*qApp);
    Scene::AddRoot(*this);
    MasterCanvas::Tag(*this);
    resize(size);
    show();
    activateWindow();
    // Only the active window has a focus widget, so without this wait Focused could find none.
    EXPECT_TRUE(QTest::qWaitForWindowActive(this));
}

void TestWindow::Place(QWidget& widget, QRect place)
{
    widget.setParent(this);
    widget.setGeometry(place);
    // A change of parent hides a widget, so it has to be shown again.
    widget.show();
    screen::Settle();
}

} // namespace ostrel

namespace ostrel::screen {
namespace {

/// Recycled rows are in no order, so widgets are sorted by where they stand.
template <class T>
QList<T*> VisibleBelow(QWidget& root)
{
    QList<T*> widgets = root.findChildren<T*>();
    // findChildren leaves out the root itself.
    if (auto* self = qobject_cast<T*>(&root))
        widgets.prepend(self);
    widgets.removeIf([](const T* widget) { return !widget->isVisible(); });
    // The corner is measured from the root, y before x: a widget at x 50, y 0 comes before one at
    // x 0, y 20. Those with the same corner keep the order in which they were found.
    std::ranges::stable_sort(widgets, {}, [&](const T* widget) {
        const QPoint corner = widget->mapTo(&root, QPoint());
        return std::pair(corner.y(), corner.x());
    });
    return widgets;
}

QString TextIfShown(const Label* label)
{
    return label && label->isVisible() ? label->PlainText() : QString();
}

} // namespace

void Settle()
{
    // A change of layout climbs one widget with each turn.
    constexpr int turns = 8;
    for (int turn = 0; turn < turns; ++turn) {
        QCoreApplication::processEvents();
        // processEvents leaves objects passed to deleteLater alive when called like this, so their
        // deletion is forced here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QString NameOf(QWidget& widget)
{
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    return accessible ? accessible->text(QAccessible::Name) : widget.accessibleName();
}

QWidgetList FindAll(QWidget& root, const QString& name)
{
    QWidgetList found = VisibleBelow<QWidget>(root);
    found.removeIf([&](QWidget* widget) { return NameOf(*widget) != name; });
    // A button and the label on it can have the same name. Labels go last, so the first match is
    // the control if there is one.
    std::ranges::stable_partition(found, [](QWidget* widget) { return !qobject_cast<Label*>(widget); });
    return found;
}

QStringList Texts(QWidget& root)
{
    QStringList texts;
    for (const Label* label : VisibleBelow<Label>(root))
        if (!label->PlainText().isEmpty())
            texts << label->PlainText();
    return texts;
}

QStringList CutOffTexts(QWidget& root)
{
    QStringList texts;
    // A label counts as cut off if it says so itself or if it reaches beyond its direct parent;
    // ancestors further up are not looked at.
    for (const Label* label : VisibleBelow<Label>(root))
        if (label->IsCutOff() || !label->parentWidget()->rect().contains(label->geometry()))
            texts << label->PlainText();
    texts.removeAll(QString());
    return texts;
}

QString Focused()
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? NameOf(*focused) : QString();
}

PopupContent OpenPopup()
{
    const Popup* popup = Popup::Current();
    if (!popup)
        return {};

    // Sorting works on a copy, so the popup's own list keeps its order. The result follows the
    // order of the siblings in their parent.
    std::vector<LabelIconButton*> buttons = popup->buttons;
    std::ranges::sort(buttons, {}, [](const QWidget* button) { return SiblingIndex(*button); });
    PopupContent content{true, TextIfShown(popup->title), TextIfShown(popup->description)};
    for (LabelIconButton* button : buttons)
        content.buttons << NameOf(*button);
    // A popup may lack this button or the wheel, so each pointer is tested first.
    content.hasCloseButton = popup->closeButton && popup->closeButton->isVisible();
    content.isBusy = popup->spinningWheel && popup->spinningWheel->isVisible();
    return content;
}

} // namespace ostrel::screen
