/*
 * Connects the field to the platform's input method and to an on-screen keyboard. Unfinished input
 * method text stays in m_Composition, apart from m_Text, until it is committed through Append or
 * ReplaceRange. A keyboard either works in place or holds a copy of the text, which FollowKeyboard
 * then filters and takes over. inputMethodQuery answers from the same text and caret state.
 */
#include "ui/textfield/FixedInputField.h"

#include <QGuiApplication>
#include <QInputMethodEvent>

namespace ostrel {

void FixedInputField::inputMethodEvent(QInputMethodEvent* event)
{
    if (!m_AllowInput || m_ReadOnly)
        return event->ignore();

    // Commit and composition arrive in one event, and Edit turns them into one notice.
    Edit([&] {
        // Each event brings the whole composition anew. The old one must be gone before anything
        // is appended, because Insert moves the caret by the length of a running composition
        // instead of by 1.
        m_Composition = {};
        // The replaced range counts from the caret once the selection is gone. With the caret at
        // 5, a start of -2 and a length of 2 replace positions 3 to 5.
        if (event->replacementLength() > 0 || event->replacementStart() != 0) {
            Delete();
            const int start = m_CaretPosition + event->replacementStart();
            ReplaceRange(start, start + event->replacementLength(), event->commitString());
        } else {
            Append(event->commitString());
        }
        // A new composition replaces the selection, but an event without one must leave the
        // selection alone.
        if (!event->preeditString().isEmpty())
            Delete();
        // Comes last, because the steps above move the caret and would undo a selection set by the
        // event.
        SetComposition(*event);
    });
}

void FixedInputField::SetComposition(const QInputMethodEvent& event)
{
    m_Composition.text = event.preeditString();
    // The cursor stands at the end of the composition unless an attribute places it elsewhere.
    m_Composition.cursor = CompositionLength();
    for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
        if (attribute.type == QInputMethodEvent::Selection) {
            // This range refers to the field's text, while Cursor and TextFormat count within the
            // composition.
            Select(attribute.start, attribute.start + attribute.length);
        } else if (attribute.type == QInputMethodEvent::Cursor) {
            m_Composition.cursor = std::clamp(attribute.start, 0, CompositionLength());
        } else if (attribute.type == QInputMethodEvent::TextFormat && IsComposing()) {
            const QTextCharFormat format = attribute.value.value<QTextFormat>().toCharFormat();
            m_Composition.formats.append({attribute.start, attribute.length, format});
        }
    }
    // Without formats from the input method, an underline sets the unfinished text apart from the
    // rest.
    if (IsComposing() && m_Composition.formats.isEmpty()) {
        QTextCharFormat underlined;
        underlined.setFontUnderline(true);
        m_Composition.formats.append({0, CompositionLength(), underlined});
    }
}

void FixedInputField::CommitComposition()
{
    if (!IsComposing())
        return;
    // The input method knows best what its composition stands for. What it leaves behind is taken as it is shown.
    if (hasFocus())
        QGuiApplication::inputMethod()->commit();
    // Copied before DropComposition empties it. If the commit has already been handled, the copy
    // is empty and Append adds nothing.
    const QString shown = m_Composition.text;
    DropComposition();
    Append(shown);
}

void FixedInputField::DropComposition()
{
    // The composition is emptied before reset(), so an event sent in answer finds none. Without a
    // composition the input method is left undisturbed.
    if (!std::exchange(m_Composition, {}).text.isEmpty())
        QGuiApplication::inputMethod()->reset();
}

QVariant FixedInputField::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled: return m_AllowInput && !m_ReadOnly;
    case Qt::ImReadOnly: return m_ReadOnly;
    case Qt::ImHints: return KeyboardOptions().Hints().toInt();
    case Qt::ImEnterKeyType: return m_LineType == LineType::MultiLineNewline ? Qt::EnterKeyReturn : Qt::EnterKeyDone;
    case Qt::ImFont: return m_TextComponent->font();
    case Qt::ImCursorRectangle: return CaretRect();
    case Qt::ImAnchorRectangle:
        return m_TextComponent->CaretRect(m_CaretPosition, m_CaretWidth).translated(m_TextComponent->pos());
    // The whole text is given as surrounding text, so the relative and the absolute position are
    // the same.
    case Qt::ImCursorPosition:
    case Qt::ImAbsolutePosition: return m_CaretSelectPosition;
    case Qt::ImAnchorPosition: return m_CaretPosition;
    // Passwords go out masked here and in the queries below; the equal length keeps the reported
    // positions right.
    case Qt::ImSurroundingText: return MaskedText();
    case Qt::ImTextBeforeCursor: return MaskedText().left(m_CaretSelectPosition);
    case Qt::ImTextAfterCursor: return MaskedText().mid(m_CaretSelectPosition);
    case Qt::ImCurrentSelection: return Masked(GetSelectedString());
    case Qt::ImMaximumTextLength: return m_CharacterLimit > 0 ? m_CharacterLimit : k_MaxTextLength;
    default: return QWidget::inputMethodQuery(query);
    }
}

OnScreenKeyboard::Options FixedInputField::KeyboardOptions() const
{
    return {.kind = m_KeyboardType,
            .autocorrection = m_InputType == InputType::AutoCorrect,
            .multiline = MultiLine(),
            .secure = IsPassword(),
            .hideInput = ShouldHideMobileInput(),
            .characterLimit = m_CharacterLimit};
}

void FixedInputField::OpenKeyboard()
{
    m_Keyboard = OnScreenKeyboard::Open(m_Text, KeyboardOptions());
    // Without a keyboard the editing that BeginEditing has just set up is ended again.
    if (!m_Keyboard)
        return DeactivateInputField();
    m_TouchKeyboardAllowsInPlaceEditing = m_Keyboard->AllowsInPlaceEditing();
    // Queued, because following the keyboard may mean closing it.
    if (!m_TouchKeyboardAllowsInPlaceEditing)
        connect(m_Keyboard.get(), &OnScreenKeyboard::Changed, this, &FixedInputField::FollowKeyboard,
                Qt::QueuedConnection);
    MoveTextEnd(false);
}

void FixedInputField::CloseKeyboard()
{
    // m_Keyboard is emptied first, so whatever the closing sets off already finds no keyboard.
    if (const auto keyboard = std::move(m_Keyboard))
        keyboard->SetActive(false);
}

/// For a keyboard that holds the text itself.
void FixedInputField::FollowKeyboard()
{
    // A queued call can arrive after CloseKeyboard.
    if (!m_Keyboard)
        return;
    if (const auto status = m_Keyboard->CurrentStatus(); status != OnScreenKeyboard::Status::Visible) {
        // The last text is taken even after a cancel; DeactivateInputField then puts the original
        // back. It is passed as a copy because SetText writes to m_Keyboard->text while still
        // holding its argument.
        if (!m_ReadOnly)
            SetText(QString(m_Keyboard->text));
        m_WasCanceled = status == OnScreenKeyboard::Status::Canceled;
        DeactivateInputField();
    } else if (m_Keyboard->text == m_Text) {
        if (!m_HideMobileInput)
            UpdateCaretFromKeyboard();
    } else if (m_ReadOnly) {
        m_Keyboard->text = m_Text;
    } else {
        TakeTextFromKeyboard();
    }
}

void FixedInputField::TakeTextFromKeyboard()
{
    QString accepted;
    bool isSubmitted = false;
    for (const QChar typed : WithLineFeeds(m_Keyboard->text)) {
        const QChar ch = Filter(accepted, int(accepted.size()), typed);
        // In this line type a line feed submits and is not kept, nor is anything after it: if the
        // filter lets all of it pass, "ab\ncd" leaves "ab".
        isSubmitted = ch == u'\n' && m_LineType == LineType::MultiLineSubmit;
        if (isSubmitted)
            break;
        if (!ch.isNull())
            accepted += ch;
    }

    // The filtered text goes back to the keyboard, so both copies agree and the next call finds
    // nothing to take.
    m_Keyboard->text = CutToLimit(accepted);
    const bool hasChanged = std::exchange(m_Text, m_Keyboard->text) != m_Keyboard->text;
    const auto selection =
        m_Keyboard->CurrentSelection().value_or(OnScreenKeyboard::Selection{TextLength(), TextLength()});
    Select(selection.start, selection.end);
    if (hasChanged || !isSubmitted)
        SendOnValueChangedAndUpdateLabel();
    if (isSubmitted)
        DeactivateInputField();
}

void FixedInputField::UpdateCaretFromKeyboard()
{
    const auto selection = m_Keyboard->CurrentSelection();
    if (selection && *selection != OnScreenKeyboard::Selection{m_CaretPosition, m_CaretSelectPosition})
        SetSelection(selection->start, selection->end);
}

void FixedInputField::UpdateTouchKeyboardFromEditChanges()
{
    if (m_Keyboard && InPlaceEditing())
        m_Keyboard->text = m_Text;
}

} // namespace ostrel
