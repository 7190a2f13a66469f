#pragma once

#include "ui/theme/Theme.h"
#include "ui/toolkit/Markup.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace ostrel {

/// A text with our markup. It wraps, and asks its layout for the height that all its lines need.
class Label : public QWidget
{
    Q_OBJECT

public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    explicit Label(Theme::TextStyle style = Theme::TextStyle::Body, const QString& text = {},
                   QWidget* parent = nullptr);

    const QString& Text() const { return text; }
    virtual void SetText(const QString& value);
    /// The text as it reads, without tags.
    const QString& PlainText() const { return marked.plain; }

    /// Switch it off for a text that a user wrote.
    void SetRichText(bool value);
    bool IsRichText() const { return isRichText; }

    /// Until one is set, the label has the text colour of the button or panel around it.
    void SetColor(const QColor& value);
    QColor TextColor() const;

    void SetAlignment(Qt::Alignment value);
    Qt::Alignment Alignment() const { return alignment; }

    void SetFontSize(int pixels);
    int FontSize() const { return font().pixelSize(); }
    void SetFontStyle(bool isBold, bool isItalic);

    /// With best fit, the text shrinks when it is given less room than it asks for.
    void SetBestFit(bool value);
    bool BestFit() const { return bestFit; }
    /// Unless set, the sizes run from two thirds of the font's size to all of it.
    void SetBestFitRange(int minSize, int maxSize);
    std::pair<int, int> BestFitRange() const;

    void SetOverflow(HorizontalOverflow horizontal, VerticalOverflow vertical = VerticalOverflow::Overflow);

    /// The font size that the text is drawn with in the label's present rectangle.
    int FittedFontSize() const;
    /// Whether some of the text lies outside the label's present rectangle.
    bool IsCutOff() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return horizontalOverflow == HorizontalOverflow::Wrap; }
    int heightForWidth(int width) const override;

signals:
    void TextChanged();

protected:
    /// For a text whose characters already stand in the order in which they appear, from left to right.
    void SetInDisplayOrder(bool value);

    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Lines
    {
        std::unique_ptr<QTextLayout> layout;
        int fontSize = 0;
        QSize size;
        bool splitsAWord = false;
    };

    Lines BreakLines(int width, int fontSize) const;
    const Lines& FittedLines() const;
    void Parse();
    void Invalidate();

    QString text;
    MarkedText marked;
    std::optional<QColor> color;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    std::optional<std::pair<int, int>> bestFitRange;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
    bool isRichText = true;
    bool bestFit = false;
    bool isInDisplayOrder = false;

    mutable QSize naturalSize;
    /// The width last asked about, with the height that it needs.
    mutable QSize wrappedSize;
    mutable Lines fitted;
    mutable QSize fittedTo;
};

} // namespace ostrel
