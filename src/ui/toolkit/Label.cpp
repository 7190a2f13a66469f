/*
 * Breaks text into lines of equal height, fits them to the widget and paints them. `Parse` turns
 * the text into `marked`, and `BreakLines` lays that out for a given width and font size, both for
 * the size hints and for `FittedLines`, which serves painting. The results are cached, so a change
 * that affects the layout must go through `Invalidate`, while colour and alignment need only a
 * repaint.
 */
#include "ui/toolkit/Label.h"

#include "ui/toolkit/Accessibility.h"

#include <QEvent>
#include <QPainter>
#include <QtMath>

namespace ostrel {
namespace {

constexpr int unlimitedWidth = 1 << 20;
constexpr QChar leftToRightOverride{0x202d};

// A font of 20 pixels gives lines of 27.
int LineHeight(int fontSize)
{
    return qRound(fontSize * 1.35);
}

// Tells whether a line broke with a letter or digit on both sides. A break after a space or hyphen
// does not count, nor does the end of the text.
bool EndsInsideWord(const QString& text, const QTextLine& line)
{
    // Chinese, Japanese and Korean break between any two letters.
    const auto isSpacedLetter = [](QChar letter) { return letter.isLetterOrNumber() && letter.unicode() < 0x2e80; };
    const int end = line.textStart() + line.textLength();
    return end > 0 && end < text.size() && isSpacedLetter(text[end - 1]) && isSpacedLetter(text[end]);
}

/// The share of the spare room that lies before the text.
qreal LeadingShare(Qt::Alignment alignment, Qt::AlignmentFlag centre, Qt::AlignmentFlag end)
{
    return alignment.testFlag(centre) ? 0.5 : alignment.testFlag(end) ? 1 : 0;
}

} // namespace

Label::Label(Theme::TextStyle style, const QString& text, QWidget* parent) : QWidget(parent), text(text)
{
    Accessibility::Install();
    setFont(Theme::Font(style));
    if (style == Theme::TextStyle::Help)
        color = Theme::muted;
    Parse();
}

void Label::SetText(const QString& value)
{
    if (std::exchange(text, value) != value)
        Parse();
}

void Label::SetRichText(bool value)
{
    if (std::exchange(isRichText, value) != value)
        Parse();
}

void Label::SetColor(const QColor& value)
{
    color = value;
    update();
}

QColor Label::TextColor() const
{
    return color.value_or(palette().color(QPalette::WindowText));
}

void Label::SetAlignment(Qt::Alignment value)
{
    alignment = value;
    update();
}

// Qt refuses pixel sizes below 1. `setFont` leads to `changeEvent`, which drops the cached
// layouts.
void Label::SetFontSize(int pixels)
{
    QFont resized = font();
    resized.setPixelSize(std::max(pixels, 1));
    setFont(resized);
}

void Label::SetFontStyle(bool isBold, bool isItalic)
{
    QFont styled = font();
    styled.setBold(isBold);
    styled.setItalic(isItalic);
    setFont(styled);
}

void Label::SetBestFit(bool value)
{
    if (std::exchange(bestFit, value) != value)
        Invalidate();
}

void Label::SetBestFitRange(int minSize, int maxSize)
{
    bestFitRange = {minSize, maxSize};
    Invalidate();
}

// Without a range set, a font of 24 may shrink to 16.
std::pair<int, int> Label::BestFitRange() const
{
    return bestFitRange.value_or(std::pair(FontSize() * 2 / 3, FontSize()));
}

void Label::SetOverflow(HorizontalOverflow horizontal, VerticalOverflow vertical)
{
    horizontalOverflow = horizontal;
    verticalOverflow = vertical;
    Invalidate();
}

void Label::SetInDisplayOrder(bool value)
{
    if (std::exchange(isInDisplayOrder, value) != value)
        Invalidate();
}

int Label::FittedFontSize() const
{
    return FittedLines().fontSize;
}

// Compares the size of all lines, including those that `Truncate` leaves unpainted. With best fit
// it is true only if the text overflows even at the smallest size tried.
bool Label::IsCutOff() const
{
    const QSize needed = FittedLines().size;
    return !marked.plain.isEmpty() && (needed.width() > width() || needed.height() > height());
}

QSize Label::sizeHint() const
{
    if (!naturalSize.isValid())
        naturalSize = BreakLines(unlimitedWidth, FontSize()).size;
    return naturalSize;
}

// A label that wraps or shrinks may be squeezed to one line's height; others insist on their full
// size.
QSize Label::minimumSizeHint() const
{
    return hasHeightForWidth() || bestFit ? QSize(1, LineHeight(FontSize())) : sizeHint();
}

int Label::heightForWidth(int width) const
{
    // Text that is not narrowed needs no wrapping. The call to `sizeHint` also fills `naturalSize`
    // for the next line.
    if (width >= sizeHint().width())
        return naturalSize.height();
    // Only the last width asked for is remembered; after `Invalidate` the stored width is -1.
    if (wrappedSize.width() != width)
        wrappedSize = {width, BreakLines(width, FontSize()).size.height()};
    return wrappedSize.height();
}

void Label::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        Invalidate();
    QWidget::changeEvent(event);
}

void Label::paintEvent(QPaintEvent*)
{
    if (marked.plain.isEmpty())
        return;
    const Lines& lines = FittedLines();
    const int lineHeight = LineHeight(lines.fontSize);
    int count = lines.layout->lineCount();
    // A height of 60 with lines of 27 shows 2. At least one line is painted, even in a label lower
    // than that.
    if (verticalOverflow == VerticalOverflow::Truncate)
        count = std::clamp(height() / lineHeight, 1, count);

    QPainter painter(this);
    painter.setPen(TextColor());
    // The palette already has its own colour for disabled widgets, so only a colour set on the
    // label is faded here.
    if (color && !isEnabled())
        painter.setOpacity(Theme::disabledOpacity);

    const int spareHeight = std::max(height() - count * lineHeight, 0);
    const int top = qFloor(spareHeight * LeadingShare(alignment, Qt::AlignVCenter, Qt::AlignBottom));
    for (int index = 0; index < count; ++index) {
        const QTextLine line = lines.layout->lineAt(index);
        // A line too long for the label starts at its left edge instead of running out on both
        // sides.
        const qreal spareWidth = std::max(width() - line.naturalTextWidth(), 0.0);
        line.draw(&painter, QPointF(spareWidth * LeadingShare(alignment, Qt::AlignHCenter, Qt::AlignRight), top));
    }
}

Label::Lines Label::BreakLines(int width, int fontSize) const
{
    // `QTextLayout` breaks at a line separator, not at '\n'. A '\r' becomes a zero-width space, an
    // invisible place to break. Both swap one character for one, so the positions in `formats`
    // still hold.
    QString shown = QString(marked.plain).replace('\n', QChar::LineSeparator).replace('\r', QChar(0x200b));
    QList<QTextLayout::FormatRange> formats = marked.formats;
    if (isInDisplayOrder) {
        shown.prepend(leftToRightOverride);
        // The override added in front moves all the text along by one.
        for (QTextLayout::FormatRange& range : formats)
            ++range.start;
    }

    QFont sized = font();
    sized.setPixelSize(fontSize);
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Lines lines{std::make_unique<QTextLayout>(shown, sized), fontSize, QSize(0, 0)};
    lines.layout->setTextOption(option);
    lines.layout->setFormats(formats);
    lines.layout->setCacheEnabled(true);

    // Baselines follow from the size alone, so a letter from a fallback font does not shift its line.
    const int lineHeight = LineHeight(fontSize);
    // For a font of 20 the line is 27 high and its baseline lies at 13.5 + 7.2, rounded to 21.
    const int baseline = qRound(lineHeight / 2.0 + fontSize * 0.36);
    lines.layout->beginLayout();
    for (QTextLine line = lines.layout->createLine(); line.isValid(); line = lines.layout->createLine()) {
        // Without wrapping, only line separators end a line.
        line.setLineWidth(hasHeightForWidth() ? width : unlimitedWidth);
        line.setPosition({0, lines.size.height() + baseline - line.ascent()});
        lines.size = {std::max(lines.size.width(), qCeil(line.naturalTextWidth())), lines.size.height() + lineHeight};
        lines.splitsAWord |= EndsInsideWord(shown, line);
    }
    lines.layout->endLayout();
    return lines;
}

// Tries the largest size first and goes down pixel by pixel until the text fits without splitting
// a word, or the smallest size is reached, which is used even if it does not fit. Without best fit
// both limits are equal and the loop never runs. The reference refers to the cache, whose content
// is replaced by the next fitting.
const Label::Lines& Label::FittedLines() const
{
    if (fittedTo == size())
        return fitted;
    fittedTo = size();

    const auto [minSize, maxSize] = bestFit ? BestFitRange() : std::pair(FontSize(), FontSize());
    const auto fits = [&] {
        return !fitted.splitsAWord && fitted.size.width() <= width() && fitted.size.height() <= height();
    };
    fitted = BreakLines(width(), std::max(maxSize, 1));
    while (!fits() && fitted.fontSize > std::max(minSize, 1))
        fitted = BreakLines(width(), fitted.fontSize - 1);
    return fitted;
}

void Label::Parse()
{
    marked = isRichText ? ParseMarkup(text) : MarkedText{text};
    Invalidate();
    emit TextChanged();
}

void Label::Invalidate()
{
    // A default `QSize` is -1 by -1, which no widget has, so the next use of each cache computes
    // it anew.
    naturalSize = wrappedSize = fittedTo = QSize();
    updateGeometry();
    update();
}

} // namespace ostrel
