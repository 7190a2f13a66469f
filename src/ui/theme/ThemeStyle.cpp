/*
 * Draws scroll bars, menus and tool tips and sets the spacing of layouts, on top of what
 * DialogStyle does for the other stock controls. Each override handles its own cases first and
 * passes the others down to DialogStyle, which in turn falls back to Fusion. Scroll bars take
 * their geometry from one function, used both for painting and for answering Qt's questions about
 * their parts, so the thumb is grabbed where it is seen.
 */
#include "ui/theme/ThemeStyle.h"

#include "ui/theme/Painting.h"
#include "ui/theme/Theme.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>

namespace ostrel {
namespace {

constexpr int menuRowHeight = 36;

/// A bar is a thumb on a bare track, without arrows.
QRect ScrollBarPart(const QStyleOptionSlider& bar, QStyle::SubControl part)
{
    const bool isVertical = bar.orientation == Qt::Vertical;
    const int track = isVertical ? bar.rect.height() : bar.rect.width();
    // The length of everything that scrolls, in the bar's units. The 64-bit sum cannot overflow
    // even for a range that spans all of int.
    const qint64 content = qint64{bar.maximum} - bar.minimum + bar.pageStep;
    // The thumb's share of the track is the visible part of the content: on a track of 400 with
    // range 0 to 600 and page 200, it is 400 * 200 / 800 = 100. Empty content fills the track and
    // avoids a division by zero.
    const int share = content > 0 ? static_cast<int>(qint64{track} * bar.pageStep / content) : track;
    // At least as long as a touch target, but the track's length has the last word, so on a track
    // of 30 the thumb is 30 and not 44.
    const int thumb = std::min(std::max(share, Theme::touchTarget), track);
    // The position maps to the way the thumb can travel, not to the whole track. In the example
    // above, position 300 of 600 puts it at 150 of the 300 that are free.
    const int start =
        QStyle::sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition, track - thumb, bar.upsideDown);

    const auto stretch = [&](int from, int length) {
        return isVertical ? QRect(0, from, bar.rect.width(), length) : QRect(from, 0, length, bar.rect.height());
    };
    // The page areas are what the thumb leaves on either side: in the example, 0 to 150 and 250 to
    // 400. Other parts, such as the arrows, get an empty rectangle.
    switch (part) {
    case QStyle::SC_ScrollBarGroove: return stretch(0, track);
    case QStyle::SC_ScrollBarSlider: return stretch(start, thumb);
    case QStyle::SC_ScrollBarSubPage: return stretch(0, start);
    case QStyle::SC_ScrollBarAddPage: return stretch(start + thumb, track - start - thumb);
    default: return {};
    }
}

void PaintScrollBar(QPainter& painter, const QStyleOptionSlider& bar)
{
    // With nothing to scroll, no thumb is drawn.
    if (bar.minimum == bar.maximum)
        return;
    const bool isHeld = bar.state & QStyle::State_Sunken;
    const bool isActive = isHeld || (bar.state & QStyle::State_MouseOver);
    // On a bar 14 wide the thumb is 6 wide at rest and grows to 8 under the pointer or while held.
    const qreal inset = isActive ? 3 : 4;
    const QRectF thumb = QRectF(ScrollBarPart(bar, QStyle::SC_ScrollBarSlider)).adjusted(inset, inset, -inset, -inset);
    // Mixing from a clear colour changes the opacity alone, so at rest the thumb has its usual hue
    // at 70 %.
    const QColor color = isHeld ? Theme::accent : Theme::Mix(Qt::transparent, Theme::scrollThumb, isActive ? 1 : 0.7);
    // Half the shorter side as radius makes the ends round in both orientations.
    Theme::PaintPanel(painter, thumb, std::min(thumb.width(), thumb.height()) / 2, color);
}

void PaintMenuItem(QPainter& painter, const QStyleOptionMenuItem& item)
{
    const QRect content = item.rect.adjusted(Theme::controlPadding, 0, -Theme::controlPadding, 0);
    if (item.menuItemType == QStyleOptionMenuItem::Separator)
        return painter.fillRect(content.x(), content.center().y(), content.width(), 1, Theme::line);

    const bool isEnabled = item.state & QStyle::State_Enabled;
    // The highlight fills the whole row, while the text stays within the narrower content
    // rectangle.
    if (isEnabled && (item.state & QStyle::State_Selected))
        Theme::PaintPanel(painter, item.rect, Theme::smallGap, Theme::accentSoft);

    // Drops the & that marks a shortcut letter instead of printing it.
    constexpr int flags = Qt::AlignVCenter | Qt::TextHideMnemonic;
    painter.setPen(isEnabled ? Theme::text : Theme::placeholder);
    // Qt joins the label and its shortcut with a tab: from "Save\tCtrl+S" this draws "Save" on the
    // left, and the line below draws "Ctrl+S" on the right.
    painter.drawText(content, flags | Qt::AlignLeft, item.text.section('\t', 0, 0));
    painter.setPen(Theme::placeholder);
    painter.drawText(content, flags | Qt::AlignRight, item.text.section('\t', 1));
}

} // namespace

void ThemeStyle::polish(QWidget* widget)
{
    DialogStyle::polish(widget);
    // The bar paints just its thumb, so Qt must paint what lies behind it first. Set after the
    // base's polish, so that this value stands.
    if (qobject_cast<QScrollBar*>(widget))
        widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
}

int ThemeStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent: return Theme::scrollBarWidth;
    case PM_ToolTipLabelFrameWidth: return Theme::gap - 2;
    case PM_MenuHMargin:
    case PM_MenuVMargin: return Theme::smallGap;
    // Layouts start without margins, so a page that needs some has to set them itself.
    case PM_LayoutLeftMargin:
    case PM_LayoutTopMargin:
    case PM_LayoutRightMargin:
    case PM_LayoutBottomMargin: return 0;
    case PM_LayoutHorizontalSpacing:
    case PM_LayoutVerticalSpacing: return Theme::gap;
    default: return DialogStyle::pixelMetric(metric, option, widget);
    }
}

int ThemeStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* details) const
{
    switch (hint) {
    case SH_ScrollBar_ContextMenu:
    // Keeps scroll bars in place beside the content instead of fading in over it.
    case SH_ScrollBar_Transient:
    case SH_UnderlineShortcut:
    case SH_EtchDisabledText: return false;
    default: return DialogStyle::styleHint(hint, option, widget, details);
    }
}

QSize ThemeStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                   const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type != CT_MenuItem || !item)
        return DialogStyle::sizeFromContents(type, option, size, widget);
    const bool isSeparator = item->menuItemType == QStyleOptionMenuItem::Separator;
    // Of the 56 added to the width, 28 are the side paddings that PaintMenuItem leaves; the rest
    // keeps label and shortcut apart. A separator is 9 high: its line of 1 with 4 above and below.
    return {size.width() + 4 * Theme::controlPadding, isSeparator ? Theme::gap + 1 : menuRowHeight};
}

QRect ThemeStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                 const QWidget* widget) const
{
    // Qt also uses these rectangles to find which part was clicked.
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option); bar && control == CC_ScrollBar)
        return ScrollBarPart(*bar, part);
    return DialogStyle::subControlRect(control, option, part, widget);
}

void ThemeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    // Fills the whole box with the border's colour and then covers all but a one-pixel edge, which
    // works because the fills used here are opaque.
    const auto paintBox = [&](const QColor& fill, const QColor& border) {
        painter->fillRect(option->rect, border);
        painter->fillRect(option->rect.adjusted(1, 1, -1, -1), fill);
    };
    switch (element) {
    case PE_PanelTipLabel: return paintBox(Theme::barRaised, Theme::barLine);
    case PE_PanelMenu: return paintBox(Theme::field, Theme::outline);
    // Nothing is drawn for these: PE_PanelMenu has already painted the menu's border, and the
    // theme's own ring or frame shows the focus.
    case PE_FrameMenu:
    case PE_FrameFocusRect:
    case PE_PanelScrollAreaCorner: return;
    default: DialogStyle::drawPrimitive(element, option, painter, widget);
    }
}

void ThemeStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option); item && element == CE_MenuItem)
        return PaintMenuItem(*painter, *item);
    DialogStyle::drawControl(element, option, painter, widget);
}

void ThemeStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const
{
    // Replaces the base's drawing completely, so no groove or arrows appear.
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option); bar && control == CC_ScrollBar)
        return PaintScrollBar(*painter, *bar);
    DialogStyle::drawComplexControl(control, option, painter, widget);
}

} // namespace ostrel
