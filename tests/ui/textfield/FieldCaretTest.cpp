/*
 * Checks where the caret goes and what scrolls with it, for keys, mouse, touch and wheel, and when
 * the caret blinks. Expected positions count UTF-16 units, so an emoji takes two. The fixture puts
 * the frame clock under manual control, so dragging past the edge moves on only when a test steps
 * the clock, while blinking runs in real time.
 */
#include "FieldFixture.h"

#include <QWheelEvent>

namespace ostrel {
namespace {

class FieldCaret : public FieldFixture
{
protected:
    bool TurnWheel(int notchesDown)
    {
        // Qt counts 120 units for one notch, and turning the wheel down gives a negative value.
        QWheelEvent wheel({20, 20}, field.mapToGlobal(QPointF(20, 20)), {}, {0, -120 * notchesDown}, {}, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&field, &wheel);
        return wheel.isAccepted();
    }

    // Sends the click through the native window, so it takes the same path as a real one; the
    // position is therefore shifted from the field to the window.
    void Click(QPoint inField) { QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, inField + field.pos()); }

    const QString longText = QString("0123456789").repeated(10);
};

TEST_F(FieldCaret, KeysMoveByCharacterWordAndLine)
{
    struct Move
    {
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int to;
    };
    // The lines start at 0, 8 and 11 and the text ends at 13. Down from 6 lands on 10, as "on" is
    // too short for column 6. Up on the first line goes to the start and Down on the last to the
    // end. The emoji is crossed in one step, from 11 to 13.
    const Move moves[] = {
        {0, Qt::Key_Right, Qt::ControlModifier, 4},
        {4, Qt::Key_Left, Qt::ControlModifier, 0},
        {1, Qt::Key_Left, Qt::ControlModifier, 0},
        {6, Qt::Key_Down, {}, 10},
        {9, Qt::Key_Up, {}, 1},
        {2, Qt::Key_Up, {}, 0},
        {11, Qt::Key_Down, {}, 13},
        {11, Qt::Key_Right, {}, 13},
        {13, Qt::Key_Left, {}, 11},
    };
    UseSeveralLines();
    for (const Move& move : moves) {
        Edit("one two\non\n😀", move.from);
        Press(move.key, move.modifiers);
        EXPECT_EQ(field.CaretPosition(), move.to) << "from " << move.from;
    }

    // Right only drops the selection and goes to its right end; it does not move on to 6.
    field.SetSelection(5, 2);
    Press(Qt::Key_Right);
    EXPECT_EQ(field.CaretPosition(), 5);
}

TEST_F(FieldCaret, ALongLineScrollsWithTheCaretAndBackWhenEditingEnds)
{
    Edit(longText);
    const int start = label.DrawStart();
    EXPECT_GT(start, 0);
    EXPECT_EQ(label.DrawEnd(), longText.size());

    // Moving to the first visible character scrolls nothing; five further back scrolls by exactly
    // five.
    field.SetCaretPosition(start);
    EXPECT_EQ(label.DrawStart(), start);
    field.SetCaretPosition(start - 5);
    EXPECT_EQ(label.DrawStart(), start - 5);
    EXPECT_TRUE(field.IsSelectionVisible());

    other.setFocus();
    EXPECT_EQ(label.DrawStart(), 0);
}

TEST_F(FieldCaret, TheFirstClickSelectsAllTheNextPlacesTheCaretAndADoubleClickTakesAWord)
{
    field.SetText("alpha beta gamma");
    Click(PointAt(2));
    EXPECT_EQ(field.GetSelectedString(), "alpha beta gamma");
    // The field is already being edited now, so the click places the caret.
    Click(PointAt(13));
    EXPECT_FALSE(field.HasSelection());
    EXPECT_EQ(field.CaretPosition(), 13);
    QTest::mouseDClick(&field, Qt::LeftButton, {}, PointAt(8));
    EXPECT_EQ(field.GetSelectedString(), "beta");
}

TEST_F(FieldCaret, ATapStartsEditing)
{
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // Each of these temporaries sends its event when it is destroyed, so press and release arrive
    // one after the other.
    QTest::touchEvent(&window, screen.get()).press(0, field.geometry().center());
    QTest::touchEvent(&window, screen.get()).release(0, field.geometry().center());
    Type("a");
    EXPECT_EQ(field.Text(), "a");
}

TEST_F(FieldCaret, DraggingPastTheEdgeKeepsSelectingUntilTheButtonIsReleased)
{
    field.SetText(longText);
    QTest::mousePress(&field, Qt::LeftButton, {}, PointAt(2));
    QTest::mouseMove(&field, PointAt(6));
    EXPECT_EQ(field.GetSelectedString(), "2345");

    // The pointer stays 50 pixels beyond the right edge with no further mouse events, so the caret
    // can advance only by the clock, here one character per step.
    QTest::mouseMove(&field, {field.width() + 50, 20});
    const int atEdge = field.CaretPosition();
    for (int step = 0; step < 3; ++step)
        FrameClock::Step(0.05f);
    EXPECT_EQ(field.CaretPosition(), atEdge + 3);
    QTest::mouseRelease(&field, Qt::LeftButton);
    EXPECT_FALSE(FrameClock::IsRunning());
}

TEST_F(FieldCaret, TheWheelGoesToThePageUnlessTheEditedTextCanScroll)
{
    UseSeveralLines();
    field.SetText(QString("line\n").repeated(10));
    // The text is too long for the field, but nobody is editing it, so the wheel is left to the
    // page.
    EXPECT_FALSE(TurnWheel(1));
    field.setFocus();
    // Editing has begun, yet the text is at its top and cannot scroll up. After the long turn the
    // same holds at the bottom.
    EXPECT_FALSE(TurnWheel(-1));
    EXPECT_TRUE(TurnWheel(100));
    EXPECT_EQ(label.DrawEnd(), field.Text().size());
    EXPECT_FALSE(TurnWheel(1));
}

TEST_F(FieldCaret, BlinksOnlyForAWhileAndOnlyWhileEditing)
{
    EXPECT_FALSE(field.IsCaretBlinking());
    Edit("a");
    EXPECT_TRUE(field.IsCaretBlinking());
    EXPECT_FALSE(FrameClock::IsRunning());
    field.SetCaretBlinkRate(500);
    // Blinking must end by itself within the five seconds that qWaitFor allows by default.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !field.IsCaretBlinking(); }));
    const QPoint caret = field.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    // When the blinking ends, the caret has to stay drawn and not stop in its hidden phase.
    EXPECT_EQ(field.grab().toImage().pixelColor(caret).rgb(), field.CaretColor().rgb());

    Type("b");
    EXPECT_TRUE(field.IsCaretBlinking());
    other.setFocus();
    EXPECT_FALSE(field.IsCaretBlinking());
}

} // namespace
} // namespace ostrel
