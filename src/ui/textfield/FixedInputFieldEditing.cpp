/*
 * Changes the text and tells listeners about it. Typed, pasted and deleted text goes through Edit,
 * which joins nested steps into a single notice. A string passes from Append to the one-character
 * Append, which filters it, and on to Insert, which first deletes the selection. SetText stands
 * apart: it replaces the whole value, filters it afresh and notifies by itself if asked to.
 */
#include "ui/textfield/FixedInputField.h"

#include "ui/textfield/CharacterFilters.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ostrel {
namespace {

bool IsLineBreak(QChar ch)
{
    return ch == u'\n' || ch == u'\r' || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator;
}

bool IsLineBreakOrTab(QChar ch)
{
    return IsLineBreak(ch) || ch == u'\t';
}

/// Lines pasted into a single line stay apart as words: a space stands for each line break between them.
QString JoinLines(const QString& input)
{
    QString joined = input;
    // A pair of carriage return and line feed must become one break first, or it would turn into
    // two spaces. "\nab\r\ncd\n" ends as "ab cd".
    joined.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    qsizetype start = 0;
    qsizetype end = joined.size();
    // Breaks at either end are dropped, not turned into spaces. If the input has nothing else,
    // start meets end and the result is empty.
    while (start < end && IsLineBreak(joined[start]))
        ++start;
    while (end > start && IsLineBreak(joined[end - 1]))
        --end;
    joined = joined.sliced(start, end - start);
    for (QChar& ch : joined)
        if (IsLineBreak(ch))
            ch = u' ';
    return joined;
}

} // namespace

void FixedInputField::SetText(const QString& value, bool sendCallback)
{
    // An equal value leaves everything as it is, including a running composition, and sends no
    // notice.
    if (value == m_Text)
        return;
    DropComposition();

    QString cleaned = value;
    // Null characters go as well, since a null QChar is how Filter reports a rejection.
    cleaned.removeIf([this](QChar ch) { return ch.isNull() || (!MultiLine() && (ch == u'\n' || ch == u'\t')); });
    if (HasFilter()) {
        // The filter has to see the text as it grows, so m_Text starts empty. Both caret ends take
        // the same position, which leaves no selection for Validate to report as replaced.
        m_Text.clear();
        m_CaretPosition = m_CaretSelectPosition = int(cleaned.size());
        for (const QChar ch : CutToLimit(cleaned))
            if (const QChar accepted = Filter(m_Text, TextLength(), ch); !accepted.isNull())
                m_Text += accepted;
    } else {
        m_Text = CutToLimit(cleaned);
    }

    if (m_Keyboard)
        m_Keyboard->text = m_Text;
    // The new text may be shorter. With a length of 5, an old caret at 8 puts both ends at 5,
    // while a selection from 2 to 9 becomes 2 to 5.
    Select(m_CaretPosition, m_CaretPosition > TextLength() ? TextLength() : m_CaretSelectPosition);
    UpdateLabel();
    if (sendCallback)
        SendOnValueChanged();
}

QChar FixedInputField::Validate(const QString& text, int pos, QChar ch) const
{
    if (!isEnabled())
        return ch;
    // Append filters before Insert deletes the selection, so the text still contains the selected
    // characters. This range tells the filters which ones are about to go.
    const CharacterFilters::Replaced replaced{SelectionStart(), SelectionEnd()};
    switch (m_CharacterValidation) {
    case CharacterValidation::None: break;
    case CharacterValidation::Integer: return CharacterFilters::Integer(text, pos, ch, replaced);
    case CharacterValidation::Decimal: return CharacterFilters::Decimal(text, pos, ch, replaced);
    case CharacterValidation::Alphanumeric: return CharacterFilters::Alphanumeric(ch);
    case CharacterValidation::Name: return CharacterFilters::Name(text, pos, ch);
    case CharacterValidation::EmailAddress: return CharacterFilters::EmailAddress(text, pos, ch);
    }
    return ch;
}

QChar FixedInputField::Filter(const QString& text, int pos, QChar ch) const
{
    // A custom validator takes the place of the built-in validation; the two are not combined.
    return m_OnValidateInput ? m_OnValidateInput(text, pos, ch) : Validate(text, pos, ch);
}

QString FixedInputField::CutToLimit(const QString& text) const
{
    if (m_CharacterLimit == 0 || text.size() <= m_CharacterLimit)
        return text;
    // The limit counts UTF-16 units and must not split a pair. With a limit of 3 and a pair at
    // units 2 and 3, only 2 units are kept.
    return text.left(text[m_CharacterLimit - 1].isHighSurrogate() ? m_CharacterLimit - 1 : m_CharacterLimit);
}

bool FixedInputField::IsValidChar(QChar c) const
{
    // Both are control characters, so they have to pass before the category test. Append decides
    // later whether the field takes them.
    if (c == u'\t' || c == u'\n')
        return true;
    return c.category() != QChar::Other_Control && m_TextComponent->fontMetrics().inFont(c);
}

/// Listeners hear of an edit once, when all of its steps are done: they may well rebuild the form around the field.
void FixedInputField::Edit(const std::function<void()>& change)
{
    // m_HasEdited has three states: empty when no edit is running, false when one runs but has
    // changed nothing, true once the text has changed. A nested call only runs its steps and
    // leaves the notice to the outermost one.
    if (m_HasEdited)
        return change();
    m_HasEdited = false;
    change();
    // The state is emptied before listeners are called, so an edit made by a listener counts as a
    // new one. Without a change only the label is refreshed, as the caret may have moved.
    if (!*std::exchange(m_HasEdited, std::nullopt))
        return UpdateLabel();
    UpdateTouchKeyboardFromEditChanges();
    SendOnValueChangedAndUpdateLabel();
}

void FixedInputField::Append(const QString& input)
{
    Edit([&] {
        for (const QChar ch : MultiLine() ? input : JoinLines(input))
            if (IsLineBreakOrTab(ch) ? MultiLine() : ch >= u' ')
                Append(ch);
    });
}

void FixedInputField::Append(QChar input)
{
    if (input.isSurrogate() || m_ReadOnly || !InPlaceEditing())
        return;
    // Counts what remains once the selection is replaced, so a full field still lets a selection
    // be typed over.
    if (TextLength() - (SelectionEnd() - SelectionStart()) >= k_MaxTextLength)
        return;
    if (const QChar accepted = Filter(m_Text, SelectionStart(), input); !accepted.isNull())
        Insert(accepted);
}

void FixedInputField::Insert(QChar c)
{
    Edit([&] {
        Delete();
        if (m_CharacterLimit > 0 && TextLength() >= m_CharacterLimit)
            return;
        m_Text.insert(m_CaretPosition, c);
        m_HasEdited = true;
        MoveTo(m_CaretPosition + (IsComposing() ? CompositionLength() : 1));
    });
}

void FixedInputField::Delete()
{
    if (m_ReadOnly || !HasSelection())
        return;
    Edit([this] {
        m_Text.remove(SelectionStart(), SelectionEnd() - SelectionStart());
        m_HasEdited = true;
        // The caret fields still hold the old range here. Its start stays valid, because only text
        // after it has gone.
        MoveTo(SelectionStart());
    });
}

// The selection is stretched one unit back, and ClampPos does the rest: after a pair at units 3
// and 4, caret 5 asks for 4 and gets 3. At 0 the range stays empty and Delete does nothing.
void FixedInputField::Backspace()
{
    // An accent is taken off its letter, as it was typed; only the halves of a surrogate pair go together.
    if (!m_ReadOnly && !HasSelection())
        Select(m_CaretPosition, m_CaretPosition - 1);
    Delete();
}

void FixedInputField::ForwardSpace()
{
    if (!m_ReadOnly && !HasSelection())
        Select(m_CaretPosition, NextCharacter(m_CaretPosition));
    Delete();
}

void FixedInputField::ReplaceRange(int start, int end, const QString& text)
{
    Edit([&] {
        Select(start, end);
        Delete();
        Append(text);
    });
}

void FixedInputField::Copy() const
{
    if (IsPassword())
        QGuiApplication::clipboard()->setText({});
    else if (HasSelection())
        QGuiApplication::clipboard()->setText(GetSelectedString());
}

void FixedInputField::SendOnValueChanged()
{
    // A copy, because one listener may change the text before the next is called.
    emit onValueChanged(QString(m_Text));
}

void FixedInputField::SendOnValueChangedAndUpdateLabel()
{
    UpdateLabel();
    SendOnValueChanged();
}

} // namespace ostrel
