/*
 * Brings the state of the field onto the screen. UpdateLabel joins the text and the running
 * composition, masks the result, gives it to the label and then informs the keyboard, the input
 * method and accessibility, so a change of text or caret has to end with it. Painting adds the
 * frame, the scroll thumb and either the highlight or the caret. The label reports rectangles in
 * its own coordinates, which are shifted by its pos() before use.
 */
#include "ui/textfield/FixedInputField.h"

#include "ui/textfield/AccessibleInputField.h"
#include "ui/theme/Painting.h"
#include "ui/theme/Theme.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>

namespace ostrel {
namespace {

constexpr int preferredLines = 4;
constexpr qreal thumbWidth = 3;
constexpr qreal leastThumbLength = 12;

/// Leaves the first of several lines where the only line of a field of standard height stands.
int VerticalPadding(const FieldLabel& label)
{
    // With a control height of 40, a line height of 20 and a focus margin below 10, the padding is
    // 10. HeightFor then gives 40 for one line and 100 for four.
    return std::max(Theme::focusMargin, (Theme::controlHeight - label.LineHeight()) / 2);
}

int HeightFor(int lines, const FieldLabel& label)
{
    return std::max(Theme::controlHeight, lines * label.LineHeight() + 2 * VerticalPadding(label));
}

} // namespace

int FixedInputField::PreferredWidth() const
{
    return m_TextComponent->Measure(MaskedText(), false).width();
}

int FixedInputField::PreferredHeight() const
{
    return m_TextComponent->Measure(MaskedText(), MultiLine()).height();
}

QSize FixedInputField::sizeHint() const
{
    return {Theme::dropdownWidth, HeightFor(MultiLine() ? preferredLines : 1, *m_TextComponent)};
}

QSize FixedInputField::minimumSizeHint() const
{
    return {Theme::touchTarget, HeightFor(1, *m_TextComponent)};
}

QString FixedInputField::Masked(const QString& text) const
{
    // One mask character stands for each UTF-16 unit, so positions in m_Text are equally valid in
    // the masked text.
    return IsPassword() ? QString(text.size(), m_AsteriskChar) : text;
}

void FixedInputField::UpdateLabel()
{
    // The composition goes into a copy; m_Text holds committed text only.
    const QString fullText = QString(m_Text).insert(m_CaretPosition, m_Composition.text);
    FieldLabel::Formats formats = m_Composition.formats;
    // Formats count from the start of the composition, the label from the start of the text: with
    // the caret at 5, a format at 0 moves to 5.
    for (QTextLayout::FormatRange& range : formats)
        range.start += m_CaretPosition;
    m_TextComponent->SetText(Masked(fullText), formats);
    // A field that is not being edited shows its text from the beginning.
    m_TextComponent->SetDrawRangeToContainCaretPosition(m_AllowInput ? ShownCaretPosition() : 0, m_CaretWidth);
    if (m_Placeholder)
        m_Placeholder->setVisible(fullText.isEmpty());

    SetCaretVisible();
    update();
    if (m_Keyboard && m_HideMobileInput)
        m_Keyboard->SetSelection({m_CaretPosition, m_CaretSelectPosition});
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
    AccessibleInputField::Announce(*this);
}

void FixedInputField::PlaceLabels()
{
    const int top = MultiLine() ? VerticalPadding(*m_TextComponent) : Theme::focusMargin;
    // Less is kept free below, so that a field of any height shows as many whole lines as it can.
    const int bottom = MultiLine() ? Theme::gap : Theme::focusMargin;
    const QRect area = rect().adjusted(Theme::controlPadding, top, -Theme::controlPadding, -bottom);
    m_TextComponent->setGeometry(area);
    if (m_Placeholder)
        m_Placeholder->setGeometry(area);
}

void FixedInputField::SetCaretVisible()
{
    // The caret blinks only where it can be seen: in an active, focused field with nothing
    // selected.
    if (m_AllowInput && hasFocus() && !HasSelection())
        m_Blink.Restart(m_CaretBlinkRate);
    else
        m_Blink.Stop();
}

int FixedInputField::ShownCaretPosition() const
{
    // Inside a composition the caret is counted in the joined text: caret 5 and composition cursor
    // 2 give 7.
    return IsComposing() ? m_CaretPosition + m_Composition.cursor : m_CaretSelectPosition;
}

QRect FixedInputField::CaretRect() const
{
    return m_TextComponent->CaretRect(ShownCaretPosition(), m_CaretWidth).translated(m_TextComponent->pos());
}

void FixedInputField::changeEvent(QEvent* event)
{
    // By now isEnabled() is false, so DeactivateInputField neither restores the original text nor
    // calls SendOnSubmit; what has been typed stays.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        OnDeselect();
    else if (event->type() == QEvent::FontChange && m_TextComponent)
        PlaceLabels();
    QWidget::changeEvent(event);
}

void FixedInputField::resizeEvent(QResizeEvent*)
{
    PlaceLabels();
}

void FixedInputField::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Theme::PaintFieldFrame(painter, rect(), Theme::FieldState::Of(*this, m_HasError));
    PaintScrollThumb(painter);

    // When the keyboard shows the text in an input of its own, the caret and selection belong
    // there, and the field paints neither.
    const bool keyboardShowsText = !ShouldHideMobileInput() && !InPlaceEditing();
    if (!m_AllowInput || keyboardShowsText)
        return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (HasSelection())
        GenerateHighlight(painter);
    else
        GenerateCaret(painter);
}

void FixedInputField::GenerateCaret(QPainter& painter) const
{
    // The wheel may have taken the caret's line out of view.
    const int line =
        m_TextComponent->DetermineCharacterLine(ShownCaretPosition()) - m_TextComponent->FirstVisibleLine();
    if (hasFocus() && m_Blink.IsOn() && line >= 0 && line < m_TextComponent->VisibleLineCount())
        painter.fillRect(CaretRect(), CaretColor());
}

void FixedInputField::GenerateHighlight(QPainter& painter) const
{
    for (const QRectF& part : m_TextComponent->RangeRects(SelectionStart(), SelectionEnd()))
        painter.fillRect(part.translated(m_TextComponent->pos()), m_SelectionColor);
}

void FixedInputField::PaintScrollThumb(QPainter& painter) const
{
    const FieldLabel& label = *m_TextComponent;
    const int hiddenLines = label.LineCount() - label.VisibleLineCount();
    // This also keeps the division by hiddenLines below away from zero.
    if (hiddenLines <= 0)
        return;
    const QRectF track = Theme::BodyOf(rect()).adjusted(0, Theme::gap, -Theme::smallGap, -Theme::gap);
    // On a track of 100 with 4 of 10 lines visible, the thumb is 40 long. With 3 of the 6 hidden
    // lines above, its top lies at 60 * 3 / 6 = 30. The travel is worked out from the final
    // length, so a thumb held at the least length still ends at the bottom of the track.
    const qreal length = std::max(leastThumbLength, track.height() * label.VisibleLineCount() / label.LineCount());
    const qreal top = track.top() + (track.height() - length) * label.FirstVisibleLine() / hiddenLines;
    Theme::PaintPanel(painter, {track.right() - thumbWidth, top, thumbWidth, length}, thumbWidth / 2, Theme::outline);
}

} // namespace ostrel
