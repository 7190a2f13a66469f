#include "ui/textfield/FieldLabel.h"

#include "ui/theme/Theme.h"

#include <QEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace ostrel {
namespace {

constexpr qreal lineSpacing = 1.15;
/// How much of a selected line break shows.
constexpr qreal lineBreakWidth = 4;

/// Swaps characters one for one, so that positions in the layout are positions in the text.
QString ForLayout(QString text, bool isWrapped)
{
    constexpr QChar zeroWidthSpace(0x200B);
    for (QChar& ch : text) {
        if (ch == u'\n' || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator)
            ch = isWrapped ? QChar::LineSeparator : QChar::Space;
        else if (ch == u'\r')
            ch = zeroWidthSpace;
    }
    return text;
}

} // namespace

FieldLabel::FieldLabel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    layout.setCacheEnabled(true);
    Reflow();
}

void FieldLabel::SetText(const QString& value, const Formats& formats)
{
    if (value == text && formats == layout.formats())
        return;
    text = value;
    layout.setFormats(formats);
    Reflow();
}

void FieldLabel::SetTextColor(const QColor& value)
{
    color = value;
    update();
}

void FieldLabel::SetWraps(bool value)
{
    if (std::exchange(wraps, value) == value)
        return;
    scrollX = 0;
    Reflow();
}

int FieldLabel::LineHeight() const
{
    return qCeil(QFontMetricsF(font()).height() * lineSpacing);
}

int FieldLabel::VisibleLineCount() const
{
    return std::max(1, height() / LineHeight());
}

QSize FieldLabel::Measure(const QString& sample, bool isWrapped) const
{
    QTextLayout measured;
    LayOut(measured, sample, isWrapped);
    qreal widest = 0;
    for (int line = 0; line < measured.lineCount(); ++line)
        widest = std::max(widest, measured.lineAt(line).naturalTextWidth());
    return {qCeil(widest), measured.lineCount() * LineHeight()};
}

int FieldLabel::DetermineCharacterLine(int charPos) const
{
    const QTextLine line = layout.lineForTextPosition(std::max(charPos, 0));
    return line.isValid() ? line.lineNumber() : LineCount() - 1;
}

int FieldLabel::GetLineStartPosition(int line) const
{
    return layout.lineAt(std::clamp(line, 0, LineCount() - 1)).textStart();
}

int FieldLabel::GetLineEndPosition(int line) const
{
    const int next = std::max(line, 0) + 1;
    return next < LineCount() ? layout.previousCursorPosition(GetLineStartPosition(next)) : int(text.size());
}

int FieldLabel::GetUnclampedCharacterLineFromPosition(QPointF point) const
{
    return wraps ? qFloor((point - Origin()).y() / LineHeight()) : 0;
}

int FieldLabel::GetCharacterIndexFromPosition(QPointF point) const
{
    const int line = GetUnclampedCharacterLineFromPosition(point);
    if (line < 0)
        return 0;
    if (line >= LineCount())
        return int(text.size());
    return std::min(layout.lineAt(line).xToCursor((point - Origin()).x()), GetLineEndPosition(line));
}

int FieldLabel::PositionInLineWith(int charPos, int line) const
{
    const qreal x = CaretX(charPos);
    const int end = GetLineEndPosition(line);
    int position = GetLineStartPosition(line);
    while (position < end && CaretX(position) < x)
        position = layout.nextCursorPosition(position);
    return position;
}

int FieldLabel::DrawStart() const
{
    if (wraps)
        return GetLineStartPosition(firstLine);
    const int nearest = layout.lineAt(0).xToCursor(scrollX);
    return CaretX(nearest) < scrollX ? layout.nextCursorPosition(nearest) : nearest;
}

int FieldLabel::DrawEnd() const
{
    if (wraps)
        return GetLineEndPosition(LastVisibleLine());
    const int nearest = layout.lineAt(0).xToCursor(scrollX + width());
    return CaretX(nearest) > scrollX + width() ? layout.previousCursorPosition(nearest) : nearest;
}

void FieldLabel::SetDrawRangeToContainCaretPosition(int caretPos, int caretWidth)
{
    if (wraps) {
        const int line = DetermineCharacterLine(caretPos);
        ScrollByLines(std::clamp(firstLine, line - VisibleLineCount() + 1, line) - firstLine);
        return;
    }
    const int room = std::max(1, width() - caretWidth);
    const int textWidth = qCeil(std::max(CaretX(0), CaretX(int(text.size()))));
    const qreal x = CaretX(caretPos);
    // A text that has become shorter is pulled back, so that no room is wasted behind its end.
    scrollX = std::min(scrollX, std::max(0, textWidth - room));
    scrollX = std::clamp(scrollX, qCeil(x) - room, qFloor(x));
    update();
}

bool FieldLabel::ScrollByLines(int lines)
{
    const int wanted = std::clamp(firstLine + lines, 0, std::max(0, LineCount() - VisibleLineCount()));
    if (std::exchange(firstLine, wanted) == wanted)
        return false;
    update();
    return true;
}

QRect FieldLabel::CaretRect(int charPos, int caretWidth) const
{
    const QPoint top = (Origin() + QPointF(CaretX(charPos), DetermineCharacterLine(charPos) * LineHeight())).toPoint();
    // Spaces at the end of a wrapped line hang over the edge.
    return {std::min(top.x(), width() - caretWidth), top.y(), caretWidth, LineHeight()};
}

QList<QRectF> FieldLabel::RangeRects(int start, int end) const
{
    QList<QRectF> rects;
    const int endLine = DetermineCharacterLine(end);
    const int lastLine = std::min(endLine, LastVisibleLine());
    for (int index = std::max(DetermineCharacterLine(start), firstLine); index <= lastLine; ++index) {
        const QTextLine line = layout.lineAt(index);
        const qreal left = line.cursorToX(std::max(start, line.textStart()));
        const qreal right = index == endLine ? line.cursorToX(end) : line.naturalTextWidth() + lineBreakWidth;
        const QRectF whole(left, index * LineHeight(), right - left, LineHeight());
        if (const QRectF shown = whole.normalized().translated(Origin()) & rect(); !shown.isEmpty())
            rects.append(shown);
    }
    return rects;
}

void FieldLabel::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::FontChange)
        return;
    Reflow();
    emit Reflowed();
}

void FieldLabel::resizeEvent(QResizeEvent*)
{
    Reflow();
    emit Reflowed();
}

void FieldLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(color);
    painter.setOpacity(isEnabled() ? 1 : Theme::disabledOpacity);
    for (int line = firstLine; line <= LastVisibleLine(); ++line)
        layout.lineAt(line).draw(&painter, Origin());
}

void FieldLabel::LayOut(QTextLayout& target, const QString& source, bool isWrapped) const
{
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(isWrapped ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    target.setTextOption(option);
    target.setFont(font());
    target.setText(ForLayout(source, isWrapped));

    // Every line has the same height and baseline, so that the text does not jump when a fallback font joins in.
    const QFontMetricsF metrics(font());
    const int lineHeight = LineHeight();
    const int baseline = qRound((lineHeight - metrics.height()) / 2 + metrics.ascent());
    target.beginLayout();
    for (QTextLine line = target.createLine(); line.isValid(); line = target.createLine()) {
        line.setLineWidth(width());
        line.setPosition({0, line.lineNumber() * lineHeight + baseline - line.ascent()});
    }
    target.endLayout();
}

void FieldLabel::Reflow()
{
    LayOut(layout, text, wraps);
    ScrollByLines(0);
    update();
}

QPointF FieldLabel::Origin() const
{
    const int top = wraps ? -firstLine * LineHeight() : (height() - LineHeight()) / 2;
    return QPoint(-scrollX, top);
}

qreal FieldLabel::CaretX(int charPos) const
{
    return layout.lineAt(DetermineCharacterLine(charPos)).cursorToX(charPos);
}

int FieldLabel::LastVisibleLine() const
{
    return std::min(firstLine + VisibleLineCount(), LineCount()) - 1;
}

} // namespace ostrel
