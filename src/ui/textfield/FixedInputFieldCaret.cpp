/*
 * Moves the caret and the selection within the text. A selection is a pair of positions:
 * m_CaretPosition is the fixed end and m_CaretSelectPosition the end that moves, so either may be
 * the greater. The movement methods work out a target and pass it through MoveTo and Select, which
 * clamps both ends. MoveLeft, MoveRight, MoveUp, MoveDown and SelectWordAt leave the call to
 * UpdateLabel to their caller; the methods that set whole ranges make it themselves.
 */
#include "ui/textfield/FixedInputField.h"

#include <QTextBoundaryFinder>

namespace ostrel {
namespace {

constexpr QStringView kSeparators = u" .,\t\r\n";

bool IsSeparator(QChar ch)
{
    return kSeparators.contains(ch);
}

} // namespace

void FixedInputField::SetSelection(int anchor, int focus)
{
    // UpdateLabel inserts the composition at m_CaretPosition, so moving that position now would
    // move the unfinished text with it.
    if (IsComposing())
        return;
    Select(anchor, focus);
    UpdateLabel();
}

bool FixedInputField::IsSelectionVisible() const
{
    const auto [first, last] = std::minmax({SelectionAnchorPosition(), SelectionFocusPosition()});
    return first >= m_TextComponent->DrawStart() && last <= m_TextComponent->DrawEnd();
}

QString FixedInputField::GetSelectedString() const
{
    return m_Text.mid(SelectionStart(), SelectionEnd() - SelectionStart());
}

void FixedInputField::SelectAll()
{
    // The moving end goes to 0, so the label keeps the start of a long text in view, not its end.
    Select(TextLength(), 0);
    UpdateLabel();
}

void FixedInputField::MoveTextStart(bool shift)
{
    MoveTo(0, shift);
    UpdateLabel();
}

void FixedInputField::MoveTextEnd(bool shift)
{
    MoveTo(TextLength(), shift);
    UpdateLabel();
}

/// Into the text, and out of the middle of a surrogate pair.
int FixedInputField::ClampPos(int position) const
{
    // Clamping comes first, because the surrogate test below indexes m_Text. With a pair at units
    // 3 and 4, position 4 becomes 3, while 3 and 5 stay.
    position = std::clamp(position, 0, TextLength());
    const bool splitsPair = position > 0 && position < TextLength() && m_Text[position - 1].isHighSurrogate() &&
                            m_Text[position].isLowSurrogate();
    return splitsPair ? position - 1 : position;
}

void FixedInputField::Select(int anchor, int focus)
{
    m_CaretPosition = ClampPos(anchor);
    m_CaretSelectPosition = ClampPos(focus);
}

void FixedInputField::SelectWordAt(int position)
{
    // A masked text must not show where its words end, so the whole of it counts as one word.
    if (IsPassword())
        return Select(0, TextLength());
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, m_Text);
    // A position at the very end steps back onto the last character, or there would be no next
    // boundary. In "ab cd", position 5 becomes 4, the next boundary is 5 and the one before that
    // is 3. In an empty text the finder returns -1 twice, which Select clamps to 0.
    words.setPosition(std::min(position, TextLength() - 1));
    const auto end = int(words.toNextBoundary());
    Select(int(words.toPreviousBoundary()), end);
}

void FixedInputField::MoveTo(int position, bool shift)
{
    Select(shift ? m_CaretPosition : position, position);
}

void FixedInputField::MoveLeft(bool shift, bool ctrl)
{
    // Without Shift, a selection collapses to its near edge and the caret goes no further.
    if (HasSelection() && !shift)
        return MoveTo(SelectionStart());
    MoveTo(ctrl ? FindtPrevWordBegin() : PreviousCharacter(m_CaretSelectPosition), shift);
}

void FixedInputField::MoveRight(bool shift, bool ctrl)
{
    if (HasSelection() && !shift)
        return MoveTo(SelectionEnd());
    MoveTo(ctrl ? FindtNextWordBegin() : NextCharacter(m_CaretSelectPosition), shift);
}

void FixedInputField::MoveUp(bool shift, bool goToFirstChar)
{
    const int from = shift ? m_CaretSelectPosition : SelectionStart();
    MoveTo(MultiLine() ? LineUpCharacterPosition(from, goToFirstChar) : 0, shift);
}

void FixedInputField::MoveDown(bool shift, bool goToLastChar)
{
    const int from = shift ? m_CaretSelectPosition : SelectionEnd();
    MoveTo(MultiLine() ? LineDownCharacterPosition(from, goToLastChar) : TextLength(), shift);
}

/// A character is what the reader sees as one, however many units it takes.
int FixedInputField::PreviousCharacter(int position) const
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, m_Text);
    characters.setPosition(position);
    // The finder returns -1 when it has no boundary left, hence the fixed result at 0.
    return position > 0 ? int(characters.toPreviousBoundary()) : 0;
}

int FixedInputField::NextCharacter(int position) const
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, m_Text);
    characters.setPosition(position);
    return position < TextLength() ? int(characters.toNextBoundary()) : TextLength();
}

int FixedInputField::FindtPrevWordBegin() const
{
    // Skipping the unit just before the caret lets a caret at the start of a word reach the word
    // before. In "ab cd", 5 leads to 3, and 3 leads to 0.
    for (int index = m_CaretSelectPosition - 2; index >= 0; --index)
        if (IsSeparator(m_Text[index]))
            return index + 1;
    return 0;
}

int FixedInputField::FindtNextWordBegin() const
{
    for (int index = m_CaretSelectPosition + 1; index < TextLength(); ++index)
        if (IsSeparator(m_Text[index]))
            return index + 1;
    return TextLength();
}

int FixedInputField::LineUpCharacterPosition(int pos, bool goToFirstChar) const
{
    const int line = m_TextComponent->DetermineCharacterLine(pos);
    if (line == 0)
        return goToFirstChar ? 0 : pos;
    return m_TextComponent->PositionInLineWith(pos, line - 1);
}

int FixedInputField::LineDownCharacterPosition(int pos, bool goToLastChar) const
{
    const int line = m_TextComponent->DetermineCharacterLine(pos);
    if (line == m_TextComponent->LineCount() - 1)
        return goToLastChar ? TextLength() : pos;
    return m_TextComponent->PositionInLineWith(pos, line + 1);
}

} // namespace ostrel
