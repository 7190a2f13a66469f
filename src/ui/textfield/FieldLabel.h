#pragma once

#include <QTextLayout>
#include <QWidget>

namespace ostrel {

/// The plain text of a text field: laid out whole, and shown through a window that scrolls sideways for one line and
/// by whole lines for several. Positions index its text; points and rectangles are in its own coordinates.
class FieldLabel : public QWidget
{
    Q_OBJECT

public:
    using Formats = QList<QTextLayout::FormatRange>;

    explicit FieldLabel(QWidget* parent = nullptr);

    const QString& Text() const { return text; }
    void SetText(const QString& value, const Formats& formats = {});
    QColor TextColor() const { return color; }
    void SetTextColor(const QColor& value);
    bool Wraps() const { return wraps; }
    void SetWraps(bool value);

    int LineCount() const { return layout.lineCount(); }
    int LineHeight() const;
    int VisibleLineCount() const;
    int FirstVisibleLine() const { return firstLine; }
    /// The room that a text would take in this label's font, wrapped at its width if it wraps.
    QSize Measure(const QString& sample, bool isWrapped) const;

    int DetermineCharacterLine(int charPos) const;
    int GetLineStartPosition(int line) const;
    /// The last position at which a caret still stands on the line.
    int GetLineEndPosition(int line) const;
    /// Negative above the first line, and the line count or more below the last.
    int GetUnclampedCharacterLineFromPosition(QPointF point) const;
    int GetCharacterIndexFromPosition(QPointF point) const;
    /// The first position on a line that lies at least as far right as `charPos` does on its own.
    int PositionInLineWith(int charPos, int line) const;

    /// The window: the characters from `DrawStart` up to, not including, `DrawEnd` are shown whole.
    int DrawStart() const;
    int DrawEnd() const;
    /// Moves the window as little as will show a caret of the given width.
    void SetDrawRangeToContainCaretPosition(int caretPos, int caretWidth);
    /// Whether the window moved.
    bool ScrollByLines(int lines);

    QRect CaretRect(int charPos, int caretWidth) const;
    /// One rectangle for each visible line that the range touches.
    QList<QRectF> RangeRects(int start, int end) const;

signals:
    /// The size or the font has changed.
    void Reflowed();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void LayOut(QTextLayout& target, const QString& source, bool isWrapped) const;
    void Reflow();
    QPointF Origin() const;
    qreal CaretX(int charPos) const;
    int LastVisibleLine() const;

    QString text;
    QColor color = Qt::black;
    bool wraps = false;
    QTextLayout layout;
    int firstLine = 0;
    int scrollX = 0;
};

} // namespace ostrel
