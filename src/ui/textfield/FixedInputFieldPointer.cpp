/*
 * Turns mouse and wheel input into caret moves, selections and scrolling. A press creates m_Drag,
 * moves extend the selection from it, and a release or double click ends it. Once the pointer
 * leaves the label, ScrollWhileDraggingOutside continues the selection on a timer, reading the
 * latest position from m_Drag.
 */
#include "ui/textfield/FixedInputField.h"

#include <QApplication>
#include <QMouseEvent>

namespace ostrel {
namespace {

/// The seconds between two steps of scrolling by dragging.
constexpr float kHScrollSpeed = 0.05f;
constexpr float kVScrollSpeed = 0.1f;

} // namespace

void FixedInputField::mousePressEvent(QMouseEvent* event)
{
    // The flag is read and cleared for every button, so it cannot linger until a later press.
    const bool gaveFocus = std::exchange(m_IsFocusingPress, false) || !m_AllowInput;
    if (event->button() != Qt::LeftButton)
        return event->ignore();

    BeginEditing();
    // Editing may not have begun, for instance in a disabled field or without a keyboard.
    if (!m_AllowInput || !MayDrag())
        return;
    // The label shows the composition as part of the text, so it has to be committed before a
    // point can be matched to a position in m_Text.
    CommitComposition();
    m_Drag = Drag{event->position(), event->position()};
    if (!gaveFocus) {
        MoveTo(CharacterAt(event->position()), event->modifiers().testFlag(Qt::ShiftModifier));
        m_Drag->hasBegun = true;
    }
    UpdateLabel();
}

void FixedInputField::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
    // Ending the drag keeps a small movement after the double click from undoing the word
    // selection.
    if (!std::exchange(m_Drag, std::nullopt))
        return;
    SelectWordAt(m_CaretSelectPosition);
    UpdateLabel();
}

void FixedInputField::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_Drag)
        return event->ignore();
    m_Drag->position = event->position();
    if (!m_Drag->hasBegun) {
        // The press has selected everything; a tremble of the hand must not undo that.
        if ((m_Drag->position - m_Drag->origin).manhattanLength() < QApplication::startDragDistance())
            return;
        m_Drag->hasBegun = true;
        // The selection starts where the button went down, not where the pointer was when the drag
        // was recognised.
        MoveTo(CharacterAt(m_Drag->origin));
    }
    // While the routine runs, it alone moves the caret; otherwise every mouse move would add a
    // step. It still sees the position stored above.
    if (IsDragOutOfBounds() && m_DragScroll.IsRunning())
        return;

    MoveTo(CharacterAt(m_Drag->position), true);
    UpdateLabel();
    if (IsDragOutOfBounds())
        m_DragScroll = StartRoutine(*this, ScrollWhileDraggingOutside());
}

void FixedInputField::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return event->ignore();
    m_Drag.reset();
    m_DragScroll.Stop();
    // A desktop with a touch screen has a keyboard panel too.
    if (m_AllowInput && !m_Keyboard && !m_ReadOnly && rect().contains(event->position().toPoint()))
        QGuiApplication::inputMethod()->show();
}

void FixedInputField::wheelEvent(QWheelEvent* event)
{
    const int turn = -event->angleDelta().y();
    const int linesAbove = m_TextComponent->FirstVisibleLine();
    // With 10 lines, 4 visible and 2 above, 4 remain below. If none remain in the direction of the
    // turn, the event is ignored and a parent may scroll instead.
    const int linesBelow = m_TextComponent->LineCount() - m_TextComponent->VisibleLineCount() - linesAbove;
    if (!m_AllowInput || turn == 0 || (turn < 0 ? linesAbove : linesBelow) <= 0)
        return event->ignore();

    // Fine wheels send parts of a step, which is 120. Three turns of 50 add up to 150: one line is
    // scrolled and 30 is kept.
    m_WheelRemainder += turn;
    m_TextComponent->ScrollByLines(m_WheelRemainder / QWheelEvent::DefaultDeltasPerStep);
    m_WheelRemainder %= QWheelEvent::DefaultDeltasPerStep;
    update();
}

/// A point outside the label counts as the nearest one inside, so that only visible text is ever hit.
int FixedInputField::CharacterAt(QPointF point) const
{
    const FieldLabel& label = *m_TextComponent;
    const QPointF local = point - label.pos();
    // The last row inside the label: 4 lines of 20 give 79, as 80 would already belong to a fifth
    // line.
    const int bottom = label.VisibleLineCount() * label.LineHeight() - 1;
    return label.GetCharacterIndexFromPosition(
        {std::clamp<qreal>(local.x(), 0, label.width()), std::clamp<qreal>(local.y(), 0, bottom)});
}

bool FixedInputField::IsDragOutOfBounds() const
{
    if (!m_Drag)
        return false;
    const QRectF bounds = m_TextComponent->geometry();
    const QPointF point = m_Drag->position;
    return MultiLine() ? point.y() < bounds.top() || point.y() > bounds.bottom()
                       : point.x() < bounds.left() || point.x() > bounds.right();
}

Routine FixedInputField::ScrollWhileDraggingOutside()
{
    // The release may clear m_Drag during the delay. The condition is checked after each one and
    // fails without a drag, so m_Drag can be read in the body.
    while (IsDragOutOfBounds()) {
        const QPointF offset = m_Drag->position - m_TextComponent->pos();
        if (MultiLine())
            offset.y() < 0 ? MoveUp(true) : MoveDown(true);
        else
            offset.x() < 0 ? MoveLeft(true, false) : MoveRight(true, false);
        UpdateLabel();
        co_await Delay(MultiLine() ? kVScrollSpeed : kHScrollSpeed);
    }
}

} // namespace ostrel
