/*
 * Lays the theme's sizes, colours and icons over Qt's Fusion style. Each override picks out the
 * elements it restyles and leaves the others to QProxyStyle. Measuring and painting are separate
 * calls from Qt that must agree: the rectangles given for text leave room for the padding and the
 * arrow that the drawing methods assume. The style keeps no state of its own; what it paints
 * follows from the option passed in and the theme's constants.
 */
#include "ui/theme/DialogStyle.h"

#include "platform/resources/Resources.h"
#include "ui/theme/Painting.h"
#include "ui/theme/Theme.h"

#include <QDialog>
#include <QLayout>
#include <QPainter>
#include <QStyleOption>

namespace ostrel {
namespace {

constexpr int listRowHeight = 32;
// 20 for the icon and 14 for the padding to its right make 34. The text rectangle and the arrow
// both use this width, so that they stay apart.
constexpr int comboArrowWidth = Theme::iconSize + Theme::controlPadding;

QIcon GlyphIcon(const char* path, const QColor& color)
{
    // Twice the largest size at which it is shown, so that it is sharp at 200 %.
    constexpr int side = 2 * Theme::largeIconSize;
    return Resources::LoadSprite(path).Pixmap({side, side}, color);
}

/// A frameless line edit paints a frame of its own, or is part of another control.
bool HasFrame(const QStyleOption* option)
{
    // The cast gives null for a null option or one of another type, which then counts as
    // frameless.
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    return frame && frame->lineWidth > 0;
}

Theme::FieldState FieldStateOf(const QStyleOption& option)
{
    // A style option knows nothing of errors, so hasError keeps its default of false.
    return {.isEnabled = option.state.testFlag(QStyle::State_Enabled),
            .isHovered = option.state.testFlag(QStyle::State_MouseOver),
            .isFocused = option.state.testFlag(QStyle::State_HasFocus)};
}

bool IsPrimaryButton(const QStyleOption* option)
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    // A disabled default button does not count as primary, so it gets the same sunken look as
    // other disabled buttons and keeps the usual label colour.
    return button && (button->features & QStyleOptionButton::DefaultButton) && (button->state & QStyle::State_Enabled);
}

void PaintStockButton(QPainter& painter, const QStyleOption& button, const QColor& fill, const QColor& border)
{
    const Theme::FieldState state = FieldStateOf(button);
    const bool isHeld = button.state & (QStyle::State_Sunken | QStyle::State_On);
    // Being held outranks hovering. A checked button has State_On and so stays at the stronger
    // shade for as long as it is on. With a transparent fill, shade 0 stays invisible, while 0.18
    // gives the text colour at 18 % opacity.
    const qreal shade = isHeld ? Theme::pressStrength : state.isHovered && state.isEnabled ? Theme::hoverStrength : 0;
    const QRectF body = Theme::BodyOf(button.rect);
    Theme::PaintPanel(painter, body, Theme::controlRadius, Theme::Mix(fill, Theme::text, shade), border);
    if (state.isFocused)
        Theme::PaintFocusRing(painter, body, Theme::controlRadius, Theme::focusRing);
}

} // namespace

// The base style is chosen by name, so that its look does not depend on the desktop's own style.
DialogStyle::DialogStyle() : QProxyStyle("Fusion") {}

void DialogStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // A dialog must have its layout by the time it is polished; otherwise it gets neither the
    // padding nor the painted frame.
    if (!qobject_cast<QDialog*>(widget) || !widget->layout())
        return;
    // ThemeStyle reports layout margins of 0, so without these the contents would touch the
    // dialog's border.
    widget->layout()->setContentsMargins(Theme::cardPadding, Theme::cardPadding, Theme::cardPadding,
                                         Theme::cardPadding);
    // Makes Qt ask the style for PE_Widget, where drawPrimitive paints the dialog's card and
    // border.
    widget->setAttribute(Qt::WA_StyledBackground);
}

int DialogStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* details) const
{
    // Without SH_ComboBox_Popup a combo box drops down a plain list instead of a menu-like popup.
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons || hint == SH_ComboBox_Popup)
        return false;
    return QProxyStyle::styleHint(hint, option, widget, details);
}

QIcon DialogStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // The colour tells the kinds apart: navigation and view actions use the text colour, drives
    // and folders the accent, files the muted tone and warnings the danger colour.
    switch (icon) {
    case SP_ArrowBack: return GlyphIcon("icons/back", Theme::text);
    case SP_ArrowForward: return GlyphIcon("icons/forward", Theme::text);
    case SP_FileDialogToParent: return GlyphIcon("icons/chevron_up", Theme::text);
    case SP_FileDialogNewFolder: return GlyphIcon("icons/new_folder", Theme::text);
    case SP_FileDialogListView: return GlyphIcon("icons/view_list", Theme::text);
    case SP_FileDialogDetailedView: return GlyphIcon("icons/view_details", Theme::text);
    case SP_ComputerIcon:
    case SP_DriveHDIcon: return GlyphIcon("icons/computer", Theme::accent);
    case SP_DirIcon:
    case SP_DirLinkIcon:
    case SP_DirHomeIcon: return GlyphIcon("icons/folder", Theme::accent);
    case SP_FileIcon:
    case SP_FileLinkIcon: return GlyphIcon("icons/image", Theme::muted);
    case SP_MessageBoxWarning: return GlyphIcon("icons/caution", Theme::danger);
    default: return QProxyStyle::standardIcon(icon, option, widget);
    }
}

QSize DialogStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                    const QWidget* widget) const
{
    // Fusion's size is the starting point. The minimums below enlarge it but never shrink it: a
    // push button of 80 by 30 becomes 112 by 44.
    const QSize usual = QProxyStyle::sizeFromContents(type, option, size, widget);
    switch (type) {
    case CT_PushButton: return usual.expandedTo({Theme::dialogButtonWidth, Theme::touchTarget});
    // The 0 leaves the width alone. A frameless edit keeps its usual height, since it may sit
    // inside a control that has already been sized.
    case CT_LineEdit: return HasFrame(option) ? usual.expandedTo({0, Theme::touchTarget}) : usual;
    case CT_ComboBox:
    case CT_ToolButton: return usual.expandedTo({Theme::touchTarget, Theme::touchTarget});
    case CT_HeaderSection:
    // Here the width grows by a fixed gap while the height gets a minimum: a cell of 90 by 24
    // becomes 98 by 32.
    case CT_ItemViewItem: return {usual.width() + Theme::gap, std::max(usual.height(), listRowHeight)};
    default: return usual;
    }
}

QRect DialogStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    // Insets the text by 14 on both sides, so a field 200 wide has 172 for its text. The frame's
    // body starts 3 inside the widget, which leaves 11 between its edge and the text.
    if (element == SE_LineEditContents && HasFrame(option))
        return option->rect.adjusted(Theme::controlPadding, 0, -Theme::controlPadding, 0);
    return QProxyStyle::subElementRect(element, option, widget);
}

QRect DialogStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                  const QWidget* widget) const
{
    // The right side gives way to the arrow as well: of a box 200 wide, 14 go to the left padding
    // and 34 to the arrow, which leaves 152.
    if (control == CC_ComboBox && part == SC_ComboBoxEditField)
        return option->rect.adjusted(Theme::controlPadding, 0, -comboArrowWidth, 0);
    return QProxyStyle::subControlRect(control, option, part, widget);
}

void DialogStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    switch (element) {
    // Widgets other than dialogs paint nothing here and are not passed on to Fusion.
    case PE_Widget:
        // Not every desktop puts a frame around a dialog.
        if (qobject_cast<const QDialog*>(widget))
            Theme::PaintPanel(*painter, option->rect, 0, Theme::card, Theme::muted);
        return;
    // A frameless edit draws no panel, so the control around it shows through.
    case PE_PanelLineEdit:
        if (HasFrame(option))
            Theme::PaintFieldFrame(*painter, option->rect, FieldStateOf(*option));
        return;
    case PE_PanelButtonCommand:
        if (IsPrimaryButton(option))
            return PaintStockButton(*painter, *option, Theme::accent, Qt::transparent);
        if (option->state & State_Enabled)
            return PaintStockButton(*painter, *option, Theme::field, Theme::outline);
        return PaintStockButton(*painter, *option, Theme::cardSunken, Theme::line);
    // Clear at rest; the shade for hovering or holding and the focus ring are what make a tool
    // button visible.
    case PE_PanelButtonTool: return PaintStockButton(*painter, *option, Qt::transparent, Qt::transparent);
    default: QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void DialogStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    // Draws the text directly in one muted colour, whatever the palette says.
    if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
        header && element == CE_HeaderLabel) {
        painter->setPen(Theme::muted);
        return painter->drawText(header->rect, Qt::AlignLeft | Qt::AlignVCenter, header->text);
    }
    if (element == CE_HeaderSection || element == CE_HeaderEmptyArea)
        return painter->fillRect(option->rect, Theme::cardSunken);
    if (element != CE_PushButtonLabel || !IsPrimaryButton(option))
        return QProxyStyle::drawControl(element, option, painter, widget);

    // The option is const, so the label's colour is changed on a copy. The cast cannot give null
    // here, because IsPrimaryButton has just made the same one successfully.
    QStyleOptionButton primary = *qstyleoption_cast<const QStyleOptionButton*>(option);
    // Fusion draws the label in ButtonText, which is dark in the application's palette and would
    // be hard to read on the accent fill.
    primary.palette.setColor(QPalette::ButtonText, Theme::textOnAccent);
    QProxyStyle::drawControl(element, &primary, painter, widget);
}

void DialogStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const
{
    if (control != CC_ComboBox)
        return QProxyStyle::drawComplexControl(control, option, painter, widget);

    // Paints the frame and the arrow but no text. Qt draws the current entry separately, as a
    // label placed in the edit field's rectangle from subControlRect.
    Theme::PaintFieldFrame(*painter, option->rect, FieldStateOf(*option));
    // In a box 200 wide that starts at 0, right() is 199, so the icon spans 165 to 184 and leaves
    // the padding free beside it.
    const QRect arrow(option->rect.right() - comboArrowWidth, option->rect.top(), Theme::iconSize,
                      option->rect.height());
    GlyphIcon("icons/chevron_down", Theme::text).paint(painter, arrow);
}

} // namespace ostrel
