/*
 * Decides when the field is being edited and what each key does then. BeginEditing raises
 * m_AllowInput and remembers the text; DeactivateInputField commits or, after a cancel, restores
 * it. Losing focus, hiding, disabling, Return and Escape can all lead to the latter. A key is
 * first claimed through UsesKey, then carried out by KeyPressed, whose result tells keyPressEvent
 * whether editing goes on.
 */
#include "ui/textfield/FixedInputField.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace ostrel {
namespace {

/// Focus that comes or goes with the whole window or a menu leaves the editing as it is.
bool IsInterruption(const QFocusEvent& event)
{
    return event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason;
}

bool IsReturn(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

/// On macOS Qt reports the Command key as Control.
bool IsControlOnly(const QKeyEvent& event)
{
    // Only these three modifiers are compared, so a keypad flag, for example, does not stop a
    // shortcut.
    return (event.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) == Qt::ControlModifier;
}

QString CharactersOf(const QKeyEvent& event)
{
    if (IsReturn(event))
        return QStringLiteral("\n");
    // Control with a key is a command. Together with Alt it is how some systems report AltGr.
    const bool isCommand = (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
    return isCommand ? QString() : event.text();
}

} // namespace

void FixedInputField::ActivateInputField()
{
    if (!isVisible() || !isEnabled())
        return;
    // A field already in use needs no wait, and the call only wakes its keyboard. Otherwise
    // editing starts with the frame clock, unless a key press brings it forward or
    // DeactivateInputField clears the subscription.
    if (m_AllowInput)
        return BeginEditing();
    m_ShouldActivateNextUpdate = FrameClock::Subscribe([this] { BeginEditing(); });
}

void FixedInputField::BeginEditing()
{
    m_ShouldActivateNextUpdate = {};
    if (!isEnabled())
        return;
    // m_OriginalText must survive a second call, or Escape would restore a half-edited text.
    if (m_AllowInput) {
        if (m_Keyboard && !m_Keyboard->IsActive()) {
            m_Keyboard->text = m_Text;
            m_Keyboard->SetActive(true);
        }
        return;
    }

    // Raised before setFocus(), because focusInEvent may call BeginEditing again; that inner call
    // then returns above.
    m_AllowInput = true;
    m_OriginalText = m_Text;
    m_WasCanceled = false;
    setFocus();
    setAttribute(Qt::WA_InputMethodEnabled);
    if (OnScreenKeyboard::IsSupported())
        OpenKeyboard();
    else
        OnFocus();
}

void FixedInputField::DeactivateInputField()
{
    m_ShouldActivateNextUpdate = {};
    // Committing has to come before m_AllowInput falls, since inputMethodEvent ignores whatever
    // arrives after that.
    if (!m_WasCanceled && isEnabled())
        CommitComposition();
    // Lowering the flag here makes a further call, made while the rest is running, return at once.
    if (!std::exchange(m_AllowInput, false))
        return;

    DropComposition();
    CloseKeyboard();
    setAttribute(Qt::WA_InputMethodEnabled, false);
    m_Drag.reset();
    m_DragScroll.Stop();
    if (m_WasCanceled && isEnabled())
        SetText(m_OriginalText);
    m_OriginalText.clear();
    MoveTextStart(false);
    // Runs after a cancel too, unlike the onSubmit signal in keyPressEvent, which needs Return.
    if (isEnabled())
        SendOnSubmit();
}

void FixedInputField::OnSelect()
{
    m_IsSelected = true;
    BeginEditing();
}

void FixedInputField::OnDeselect()
{
    m_IsSelected = false;
    m_IsFocusingPress = false;
    DeactivateInputField();
}

void FixedInputField::focusInEvent(QFocusEvent* event)
{
    // The focus event comes before the mouse press that caused it. The flag must be worked out
    // before OnSelect raises m_AllowInput, so that mousePressEvent can still tell a focusing press
    // from a later one.
    m_IsFocusingPress = event->reason() == Qt::MouseFocusReason && !m_AllowInput;
    if (!m_IsSelected)
        OnSelect();
    SetCaretVisible();
    update();
}

void FixedInputField::focusOutEvent(QFocusEvent* event)
{
    // An interruption leaves m_IsSelected and m_AllowInput set, so when focus returns the same
    // editing carries on with its original text.
    if (IsInterruption(*event))
        CommitComposition();
    else
        OnDeselect();
    m_Blink.Stop();
    update();
}

void FixedInputField::hideEvent(QHideEvent* event)
{
    // A minimised window hides its widgets spontaneously.
    if (!event->spontaneous())
        OnDeselect();
}

bool FixedInputField::event(QEvent* event)
{
    // While text is being edited, its keys are not the window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride && UsesKey(static_cast<QKeyEvent&>(*event))) {
        // Accepting the override makes Qt deliver the key as an ordinary key press instead of
        // triggering a shortcut.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void FixedInputField::keyPressEvent(QKeyEvent* event)
{
    // Activation may still be waiting for its frame; starting now keeps this key from being lost.
    if (m_ShouldActivateNextUpdate)
        BeginEditing();
    if (!UsesKey(*event))
        return event->ignore();

    // Only Return gets here while the field is inactive. It opens the field and is not typed into
    // it.
    if (!m_AllowInput) {
        BeginEditing();
    } else if (event->key() == Qt::Key_Escape && m_Text == m_OriginalText && !IsComposing()) {
        // With nothing to take back, Escape leaves the field and goes on to mean what it means around it.
        m_WasCanceled = true;
        DeactivateInputField();
        event->ignore();
    } else if (KeyPressed(*event) == EditState::Finish) {
        // A listener called during deactivation may delete the field, so the pointer is checked
        // before any member is read again.
        const QPointer self(this);
        DeactivateInputField();
        if (self && IsReturn(*event) && !m_WasCanceled)
            emit onSubmit(QString(m_Text));
    } else {
        UpdateLabel();
    }
}

bool FixedInputField::UsesKey(const QKeyEvent& event) const
{
    // A held Return that has just finished editing would otherwise reopen the field by repeating.
    if (!m_AllowInput)
        return IsReturn(event) && !event.isAutoRepeat();
    switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Escape: return true;
    case Qt::Key_A:
    case Qt::Key_C:
    case Qt::Key_V:
    case Qt::Key_X: return IsControlOnly(event) || !CharactersOf(event).isEmpty();
    // Tab carries text, but it is left to move the focus.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return false;
    default: return !CharactersOf(event).isEmpty();
    }
}

FixedInputField::EditState FixedInputField::KeyPressed(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Escape) {
        m_WasCanceled = true;
        return EditState::Finish;
    }
    if (IsReturn(event) && m_LineType != LineType::MultiLineNewline)
        return EditState::Finish;
    // Control with another key falls through, which is how Control with Left or Right reaches the
    // word jumps below.
    if (IsControlOnly(event) && RunShortcut(event.key()))
        return EditState::Continue;

    const bool shift = event.modifiers().testFlag(Qt::ShiftModifier);
    const bool ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    switch (event.key()) {
    case Qt::Key_Backspace: Backspace(); break;
    case Qt::Key_Delete: ForwardSpace(); break;
    case Qt::Key_Home: MoveTextStart(shift); break;
    case Qt::Key_End: MoveTextEnd(shift); break;
    case Qt::Key_Left: MoveLeft(shift, ctrl); break;
    case Qt::Key_Right: MoveRight(shift, ctrl); break;
    case Qt::Key_Up: MoveUp(shift); break;
    case Qt::Key_Down: MoveDown(shift); break;
    default: TypeCharacters(CharactersOf(event));
    }
    return EditState::Continue;
}

bool FixedInputField::RunShortcut(int key)
{
    switch (key) {
    case Qt::Key_A: SelectAll(); return true;
    case Qt::Key_C: Copy(); return true;
    case Qt::Key_V: Append(QGuiApplication::clipboard()->text()); return true;
    case Qt::Key_X:
        // Copy needs the selection that Delete removes. In a read-only field Delete does nothing,
        // so cutting only copies.
        Copy();
        Delete();
        return true;
    default: return false;
    }
}

void FixedInputField::TypeCharacters(const QString& characters)
{
    // Line feeds are settled first, because IsValidChar lets "\n" through but would drop "\r" and
    // "\x03" as control characters.
    QString typed = WithLineFeeds(characters);
    typed.removeIf([this](QChar ch) { return !IsValidChar(ch); });
    Edit([&] {
        if (IsComposing())
            Delete();
        Append(typed);
    });
}

QString FixedInputField::WithLineFeeds(QString typed)
{
    // Some keypads send "end of text" for Enter.
    return typed.replace(u'\r', u'\n').replace(u'\x03', u'\n');
}

} // namespace ostrel
