#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>

class QPainter;
class QWidget;

/// The shapes that controls share, drawn from the theme's values.
namespace ostrel::Theme {

struct FieldState
{
    /// The widget needs `Qt::WA_Hover` to be painted again when the pointer comes and goes.
    static FieldState Of(const QWidget& field, bool hasError = false);

    bool isEnabled = true;
    bool isHovered = false;
    bool isFocused = false;
    bool hasError = false;
};

/// The frame of a text field, number field or dropdown. Its body lies `focusMargin` inside the widget's rectangle,
/// and its text starts `controlPadding` inside it.
void PaintFieldFrame(QPainter& painter, const QRectF& widgetRect, FieldState state);

/// A rounded rectangle, with a one-pixel border inside its edge if one is given.
void PaintPanel(QPainter& painter, const QRectF& rect, qreal radius, const QColor& fill,
                const QColor& border = Qt::transparent);
/// A ring around a control's body, within `focusMargin` of it.
void PaintFocusRing(QPainter& painter, const QRectF& body, qreal radius, const QColor& color);
/// The soft shadow of a raised panel; it reaches as far as `shadowReach` beyond it.
void PaintShadow(QPainter& painter, const QRectF& panel, qreal radius);
inline constexpr int shadowReach = 24;

/// A clear picture as large as the widget in device pixels, in which to draw once what it shows many times.
QPixmap ClearCanvasFor(const QWidget& widget);
/// Whether such a picture still fits its widget.
bool FitsWidget(const QPixmap& canvas, const QWidget& widget);

/// The part of a control's rectangle that its body fills.
QRectF BodyOf(const QRectF& widgetRect);
/// Blends two colours; a clear one contributes no hue.
QColor Mix(const QColor& from, const QColor& to, qreal amount);

} // namespace ostrel::Theme
