/*
 * Provides the rows that run an action instead of editing a value: one calls the function held by
 * its attribute, the other hands a link to the dialogs. The buttons are made and connected once,
 * in the constructors, and look up the current attribute only when pressed. WidgetButton dresses
 * its button again at each binding, because the row is reused.
 */
#include "editor/uiwidgets/WidgetButton.h"

#include "editor/dialogs/Dialogs.h"
#include "foundation/logging/Log.h"
#include "platform/resources/Resources.h"
#include "ui/toolkit/Buttons.h"
#include "ui/toolkit/ClickSound.h"

#include <QBoxLayout>
#include <QPainter>

namespace ostrel::editor {

WidgetButton::WidgetButton(WidgetType type)
    : GenericWidget(type, 120),
      button(new LabelIconButton(type == WidgetType::ButtonMenu ? Button::Kind::Card : Button::Kind::Flat))
{
    // The button's own label serves as the title, so SetTitle writes straight onto the button.
    // LayOutAround is not called, so there is no help text or error box, and a description would
    // only be logged.
    title = button->label;
    button->label->neverLocalize = true;
    button->AlignLeft();
    new ClickSound(*button);
    connect(button, &Button::clicked, this, &WidgetButton::OnPressed);

    auto* row = new QVBoxLayout(this);
    row->addWidget(button);
    button->layout()->setSpacing(Theme::largeGap);
    if (type == WidgetType::ButtonMenu) {
        row->setContentsMargins(0, 0, 0, 0);
        button->setMinimumHeight(Theme::menuButtonHeight);
        button->icon->setFixedSize(Theme::largeIconSize, Theme::largeIconSize);
    } else {
        row->setContentsMargins(0, Theme::smallGap / 2, 0, Theme::smallGap / 2);
    }
}

void WidgetButton::SetTypedAttribute()
{
    using enum ButtonAttribute::Emphasis;
    // A ButtonMenu disregards the attribute's emphasis and counts as Link, so its ink is the
    // accent colour.
    const ButtonAttribute::Emphasis emphasis = type == WidgetType::ButtonMenu ? Link : attribute->emphasis;
    const QColor ink = emphasis == Primary ? Theme::textOnAccent : emphasis == Destroys ? Theme::danger : Theme::accent;
    const Sprite icon = Resources::LoadSprite(attribute->icon);
    button->icon->SetSprite(icon);
    // Only a white glyph takes the ink; a picture with colours of its own gets a white tint
    // instead.
    button->icon->SetTint(icon.IsWhiteGlyph() ? ink : QColor(Qt::white));
    if (type != WidgetType::ButtonMenu) {
        // Kind, colour and alignment are set in either case, since the previous binding may have
        // left the button as Primary.
        button->SetKind(emphasis == Primary ? Button::Kind::Primary : Button::Kind::Flat);
        title->SetColor(ink);
        if (emphasis == Primary)
            button->AlignCenter();
        else
            button->AlignLeft();
    }
    button->setEnabled(binding.bundle->visuallyEnabled);
}

void WidgetButton::OnPressed() const
{
    // A copy, since the action may bind this row anew and so drop the attribute that holds it.
    if (const std::function<void()> action = attribute ? attribute->onClick : nullptr)
        action();
    else
        Log::Warning("Button on widget with property title '{0}' has no click listener.", title->Text());
}

void WidgetButton::paintEvent(QPaintEvent* event)
{
    // The card has to be painted first, or it would cover the dividing line. The line appears only
    // between joined rows, so a ButtonMenu has none.
    GenericWidget::paintEvent(event);
    if (StandsOnCard(type) && joins.above)
        QPainter(this).fillRect(Theme::cardPadding, 0, width() - 2 * Theme::cardPadding, 1, Theme::line);
}

WidgetOpenUrl::WidgetOpenUrl(WidgetType type) : GenericWidget(type)
{
    auto* button = new IconButton(Button::Kind::Primary, Resources::LoadSprite("icons/forward"), {});
    LayOutAround(button);
    connect(button, &Button::clicked, this, &WidgetOpenUrl::GoOpenUrl);
}

void WidgetOpenUrl::GoOpenUrl() const
{
    // The attribute is null before the first binding and after one with an attribute of another
    // kind.
    if (attribute)
        Dialogs::OpenLink(attribute->url);
    else
        Log::Warning("WidgetOpenUrl - no property assigned. Cannot open URL.");
}

} // namespace ostrel::editor
