#include "support/ui/User.h"

#include "platform/scene/Scene.h"
#include "ui/popup/Popup.h"
#include "ui/toolkit/DropdownList.h"
#include "ui/toolkit/RecyclingScroller.h"

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace ostrel::user {
namespace {

/// A pointer in the coordinates of a widget's window, which outlives whatever the gesture does to the widget.
class Gesture
{
public:
    Gesture(QWidget& widget, QPoint start, Pointer pointer)
        : window(widget.window()->windowHandle()), start(widget.mapTo(widget.window(), start)), at(this->start),
          isFinger(pointer == Pointer::Finger)
    {
        if (isFinger)
            QTest::touchEvent(window, TouchScreen()).press(finger, at);
        else
            QTest::mousePress(window, Qt::LeftButton, {}, at);
    }

    void Travel(QPoint distance)
    {
        constexpr int steps = 8;
        for (int step = 1; step <= steps; ++step) {
            QTest::qWait(stepMilliseconds);
            at = start + distance * step / steps;
            if (isFinger)
                QTest::touchEvent(window, TouchScreen()).move(finger, at);
            else
                QTest::mouseMove(window, at, stepMilliseconds);
        }
    }

    void Release(int restMilliseconds = 0)
    {
        QTest::qWait(restMilliseconds);
        if (isFinger)
            QTest::touchEvent(window, TouchScreen()).release(finger, at);
        else
            QTest::mouseRelease(window, Qt::LeftButton, {}, at, restMilliseconds);
        screen::Settle();
    }

private:
    static constexpr int stepMilliseconds = 5;

    /// A screen of the test's own: Qt takes a press on the spot of the screen's last one, if that was within half a
    /// second, for a double tap, and so would pair the first tap of a test with the last one of the test before.
    static QPointingDevice* TouchScreen()
    {
        static std::unique_ptr<QPointingDevice> device;
        static const testing::TestInfo* owner = nullptr;
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        if (!device || test != owner) {
            device.reset(QTest::createTouchDevice());
            owner = test;
        }
        return device.get();
    }

    /// A new number for each touch, and never 0: Qt 6.4 lets the mouse press that it makes of a touch numbered 0 share
    /// that touch's press, and so counts it as the second click of a double click if the press before was on that spot.
    static int NewFinger()
    {
        static int last = 0;
        return ++last;
    }

    QWindow* window;
    QPoint start;
    QPoint at;
    bool isFinger;
    int finger = isFinger ? NewFinger() : 0;
};

QPoint Aim(QWidget& widget, std::optional<QPoint> point)
{
    screen::Settle();
    if (point)
        return *point;
    if (auto* surface = Scene::FindInParents<ScrollSurface>(widget.parent()))
        if (!surface->rect().contains(widget.mapTo(surface, widget.rect().center())))
            surface->Reveal(widget);
    return widget.rect().center();
}

} // namespace

void Click(QWidget& widget, std::optional<QPoint> point)
{
    Gesture(widget, Aim(widget, point), Pointer::Mouse).Release();
}

void Tap(QWidget& widget, std::optional<QPoint> point)
{
    Gesture(widget, Aim(widget, point), Pointer::Finger).Release();
}

void Hover(QWidget& widget)
{
    QTest::mouseMove(widget.window()->windowHandle(), widget.mapTo(widget.window(), Aim(widget, {})));
    screen::Settle();
}

void Drag(QWidget& widget, QPoint from, QPoint distance, Pointer pointer)
{
    constexpr int longEnoughToStop = 250;
    Gesture gesture(widget, from, pointer);
    gesture.Travel(distance);
    gesture.Release(longEnoughToStop);
}

void Flick(QWidget& widget, QPoint from, QPoint distance)
{
    Gesture gesture(widget, from, Pointer::Finger);
    gesture.Travel(distance);
    gesture.Release();
}

void Wheel(QWidget& widget, int notches)
{
    const QPoint middle = widget.rect().center();
    QWheelEvent event(widget.mapTo(widget.window(), middle), widget.mapToGlobal(middle), {},
                      {0, -notches * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    // Only an event from the system is passed on to the parents of a widget that ignores it.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(widget.window()->windowHandle(), &event);
    screen::Settle();
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    ASSERT_TRUE(QGuiApplication::focusWindow()) << "No window is active";
    QTest::keyClick(QGuiApplication::focusWindow(), key, modifiers);
    screen::Settle();
}

void Type(const QString& text)
{
    ASSERT_TRUE(QGuiApplication::focusWindow()) << "No window is active";
    for (const char32_t character : text.toUcs4()) {
        const auto key = character == '\n' ? Qt::Key_Return : static_cast<Qt::Key>(QChar::toUpper(character));
        const QString typed = character == '\n' ? QStringLiteral("\r") : QString::fromUcs4(&character, 1);
        QTest::sendKeyEvent(QTest::Click, QGuiApplication::focusWindow(), key, typed, {});
    }
    screen::Settle();
}

void Replace(QWidget& field, const QString& text)
{
    Click(field);
    Press(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        Press(Qt::Key_Backspace);
    Type(text);
}

QWidget* ScrollTo(QWidget& root, const QString& name)
{
    screen::Settle();
    if (QWidget* found = screen::Find(root, name))
        return found;
    for (RecyclingScroller* scroller : Scene::FindBelow<RecyclingScroller>(root, Scene::Inactive::Skip)) {
        const int start = scroller->ScrollPosition();
        scroller->SetScrollPosition(0);
        for (int previous = -1; scroller->ScrollPosition() != previous; scroller->ScrollByKey(Qt::Key_PageDown)) {
            if (QWidget* found = screen::Find(*scroller, name))
                return found;
            previous = scroller->ScrollPosition();
        }
        scroller->SetScrollPosition(start);
    }
    return nullptr;
}

void Click(QWidget& root, const QString& name)
{
    QWidget* target = ScrollTo(root, name);
    ASSERT_TRUE(target) << "Nothing is called \"" << qPrintable(name)
                        << "\" among: " << qPrintable(screen::Texts(root).join(" | "));
    Click(*target);
}

void Answer(const QString& button)
{
    screen::Settle();
    ASSERT_TRUE(Popup::Current()) << "No popup is open to answer with \"" << qPrintable(button) << '"';
    auto* target = screen::Find<QAbstractButton>(*Popup::Current(), button);
    ASSERT_TRUE(target) << "No button \"" << qPrintable(button)
                        << "\" in: " << qPrintable(screen::Texts(*Popup::Current()).join(" | "));
    Click(*target);
}

void Choose(QWidget& dropdown, const QString& option)
{
    Click(dropdown);
    auto* list = qobject_cast<DropdownList*>(Overlay::Topmost());
    ASSERT_TRUE(list) << "No list opened";
    auto* row = screen::Find<QAbstractButton>(*list, option);
    ASSERT_TRUE(row) << "No option \"" << qPrintable(option)
                     << "\" among: " << qPrintable(screen::Texts(*list).join(" | "));
    Click(*row);
}

} // namespace ostrel::user
