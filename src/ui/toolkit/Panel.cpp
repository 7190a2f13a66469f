/*
 * Paints a rounded surface in its fill and border colours, and sets text colours through a
 * widget's palette.
 */
#include "ui/toolkit/Panel.h"

#include "ui/theme/Painting.h"

#include <QPainter>

namespace ostrel {

Panel::Panel(const QColor& fill, int radius, QWidget* parent) : QWidget(parent), fill(fill), radius(radius) {}

void Panel::SetFill(const QColor& value, const QColor& borderColor)
{
    fill = value;
    border = borderColor;
    update();
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Theme::PaintPanel(painter, rect(), radius, fill, border);
}

void SetTextColor(QWidget& widget, const QColor& color)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    // The call above sets the colour for all groups, the disabled one included, so the faded
    // colour must come after it.
    palette.setColor(QPalette::Disabled, QPalette::WindowText,
                     Theme::Mix(Qt::transparent, color, Theme::disabledOpacity));
    widget.setPalette(palette);
}

} // namespace ostrel
