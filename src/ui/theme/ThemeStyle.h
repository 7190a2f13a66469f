/*
 * Hooks into the calls through which Qt measures, places and paints a control, on top of what
 * DialogStyle already does. Sizes, hints and part rectangles come from the query methods and the
 * pixels from the draw methods, so both must agree on the same geometry, or the pointer acts
 * beside what is drawn.
 */
#pragma once

#include "ui/theme/DialogStyle.h"

namespace ostrel {

/// Draws the few things that Qt makes itself (scroll bars, tool tips, context menus) in the theme's look.
/// The application owns it.
class ThemeStyle : public DialogStyle
{
public:
    using DialogStyle::polish;
    // Overriding one overload hides the base's others, so the using declaration above keeps those
    // for palettes and the application callable.
    void polish(QWidget* widget) override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* details) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
};

} // namespace ostrel
