/*
 * Draws the rounded shapes that both styles build their controls from. Fills and lines go through
 * PaintPanel and StrokeInside, which save and restore the painter, so callers get it back with its
 * pen, brush and hints unchanged. Lines are kept inside the rectangle they are given, and so
 * frames and focus rings do not spill over a widget's edge. Shadows are drawn once for each
 * radius, kept in Qt's pixmap cache and stretched to the panel.
 */
#include "ui/theme/Painting.h"

#include "ui/theme/Theme.h"

#include <QPainter>
#include <QPixmapCache>
#include <QWidget>
#include <qdrawutil.h>

#include <cmath>

namespace ostrel::Theme {
namespace {

// A negative distance shrinks the rectangle.
QRectF Grown(const QRectF& rect, qreal distance)
{
    return rect.adjusted(-distance, -distance, distance, distance);
}

/// Draws a line whose outer edge follows the rounded rectangle.
void StrokeInside(QPainter& painter, const QRectF& rect, qreal radius, const QColor& color, qreal width)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, width));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the path moves in by half the width. With width 2 on a
    // rectangle from 0 to 100, it runs from 1 to 99 and the line covers 0 to 2. The radius shrinks
    // equally to keep the corners parallel.
    painter.drawRoundedRect(Grown(rect, -width / 2), radius - width / 2, radius - width / 2);
    painter.restore();
}

QColor WithAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

void PaintShadowRings(QPixmap& canvas, qreal radius)
{
    // Rings that fade outward look like a blur and touch only the pixels around the panel.
    constexpr int drop = 4;
    constexpr int ringWidth = 2;
    constexpr int spread = shadowReach - drop;
    // The canvas has a margin of shadowReach around the panel's place; the shadow's core is that
    // place moved 4 down.
    const QRectF core = Grown(canvas.rect(), -shadowReach).translated(0, drop);
    QPainter painter(&canvas);
    // Runs from -2 to 20. The first ring covers -4 to -2 from the core, which starts right at the
    // panel's lower edge, so no gap shows below it. The last ends 20 out, which with the drop
    // makes exactly shadowReach.
    for (int distance = ringWidth - drop; distance <= spread; distance += ringWidth) {
        const qreal nearness = 1 - static_cast<qreal>(distance + drop) / (shadowReach + ringWidth);
        // The cube makes the shadow fall off quickly: opacity is about 0.17 at distance -2 and
        // almost nothing at 20.
        const QColor color = WithAlpha(shadow, 0.22 * std::pow(nearness, 3));
        StrokeInside(painter, Grown(core, distance), radius + distance, color, ringWidth);
    }
}

} // namespace

FieldState FieldState::Of(const QWidget& field, bool hasError)
{
    return {field.isEnabled(), field.underMouse(), field.hasFocus(), hasError};
}

void PaintFieldFrame(QPainter& painter, const QRectF& widgetRect, FieldState state)
{
    const QRectF body = BodyOf(widgetRect);
    // Returns first, so a disabled field shows neither hover, focus nor error.
    if (!state.isEnabled)
        return PaintPanel(painter, body, controlRadius, cardSunken, line);

    const QColor emphasis = state.hasError ? danger : accent;
    if (state.isFocused) {
        // Fills the whole widget with a faint tint. The opaque body painted next covers its middle
        // and leaves a halo 3 wide.
        PaintPanel(painter, widgetRect, controlRadius + focusMargin, WithAlpha(emphasis, 0.2));
        PaintPanel(painter, body, controlRadius, field);
        return StrokeInside(painter, body, controlRadius, emphasis, 2);
    }
    PaintPanel(painter, body, controlRadius, field, state.hasError ? danger : state.isHovered ? muted : outline);
}

void PaintPanel(QPainter& painter, const QRectF& rect, qreal radius, const QColor& fill, const QColor& border)
{
    if (fill.alpha() > 0) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(rect, radius, radius);
        painter.restore();
    }
    if (border.alpha() > 0)
        StrokeInside(painter, rect, radius, border, 1);
}

void PaintFocusRing(QPainter& painter, const QRectF& body, qreal radius, const QColor& color)
{
    // Drawn 2 wide inside a rectangle 3 larger than the body, so a gap of 1 stays between them.
    StrokeInside(painter, Grown(body, focusMargin), radius + focusMargin, color, 2);
}

void PaintShadow(QPainter& painter, const QRectF& panel, qreal radius)
{
    // The shadow of a small panel, with its sides drawn out: long curved strokes are slow to paint.
    const int corner = qCeil(radius) + shadowReach + smallGap;
    // The radius is the one input that varies, so it is enough to identify a sample.
    const QString key = QString::asprintf("shadow %g", radius);
    QPixmap sample;
    if (!QPixmapCache::find(key, &sample)) {
        // Two corners and one middle pixel that gets stretched. A radius of 14 gives corners of 14
        // + 24 + 4 = 42 and a sample of 85 by 85.
        sample = QPixmap(2 * corner + 1, 2 * corner + 1);
        // A new pixmap's contents are undefined until it is filled.
        sample.fill(Qt::transparent);
        PaintShadowRings(sample, radius);
        QPixmapCache::insert(key, sample);
    }
    qDrawBorderPixmap(&painter, Grown(panel, shadowReach).toRect(), {corner, corner, corner, corner}, sample);
}

QRectF BodyOf(const QRectF& widgetRect)
{
    return Grown(widgetRect, -focusMargin);
}

QColor Mix(const QColor& from, const QColor& to, qreal amount)
{
    const auto share = static_cast<float>(amount);
    const float alpha = std::lerp(from.alphaF(), to.alphaF(), share);
    // Also keeps the division below from dividing by zero.
    if (alpha <= 0)
        return Qt::transparent;
    // Weighs the target's hue by its share of the resulting opacity. Between opaque colours this
    // is just the amount; from a clear colour to an opaque one at 0.18 it is 1, which gives the
    // pure target hue at 18 % opacity.
    const float weight = std::min(to.alphaF() * share / alpha, 1.0f);
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), weight), std::lerp(from.greenF(), to.greenF(), weight),
                            std::lerp(from.blueF(), to.blueF(), weight), alpha);
}

QPixmap ClearCanvasFor(const QWidget& widget)
{
    const qreal pixelRatio = widget.devicePixelRatioF();
    QPixmap canvas(widget.size() * pixelRatio);
    // Lets a painter on the canvas work in the widget's own coordinates: 100 by 50 at ratio 2 has
    // 200 by 100 pixels.
    canvas.setDevicePixelRatio(pixelRatio);
    canvas.fill(Qt::transparent);
    return canvas;
}

bool FitsWidget(const QPixmap& canvas, const QWidget& widget)
{
    // Compares device pixels, so a change of the screen's scale makes the picture unfit just as
    // resizing does.
    return !canvas.isNull() && canvas.size() == widget.size() * widget.devicePixelRatioF();
}

} // namespace ostrel::Theme
