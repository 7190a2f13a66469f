/*
 * Assembles a popup from optional parts, and handles its answers, keyboard and layout. SetUp hides
 * the parts first; the Add and Set methods then fill in and show the ones in use, cloning buttons
 * from hidden templates, and Finalise puts the buttons in order. Button callbacks are wrapped by
 * ThenClose, so that any answer ends in CloseAndDestroy. Enter and Escape click the buttons chosen
 * by DefaultButton and CancelButton, and so take the same path as the mouse.
 */
#include "ui/popup/Popup.h"

#include "foundation/logging/Log.h"
#include "platform/resources/Resources.h"
#include "ui/theme/Painting.h"
#include "ui/toolkit/ClickSound.h"
#include "ui/toolkit/Layouts.h"
#include "ui/toolkit/ScrollArea.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScopeGuard>

#include <algorithm>
#include <limits>
#include <ranges>

namespace ostrel {
namespace {

// A popup may lack any of its parts, so a null one is passed over.
void ShowPart(QWidget* part)
{
    if (part)
        part->show();
}

void ShowText(Label* part, const QString& text)
{
    if (part)
        part->SetText(text);
    ShowPart(part);
}

} // namespace

Popup::Popup(QWidget* parent) : Overlay(parent) {}

Popup* Popup::Current()
{
    // Searches from the end of the stack and skips overlays that are not popups.
    for (Overlay* overlay : Stack() | std::views::reverse)
        if (auto* popup = qobject_cast<Popup*>(overlay))
            return popup;
    return nullptr;
}

// Has to run before parts are added, as it would hide them again. The button templates stay hidden
// for good, since only their clones are shown.
void Popup::SetUp()
{
    for (QWidget* part : QWidgetList{buttonNeutral, buttonPositive, buttonNegative, title, description, image,
                                     closeButton, spinningWheelContainer})
        if (part)
            part->hide();
}

void Popup::CloseAndDestroy()
{
    // The flag is set first, so a repeated or nested call returns here and Closed is emitted once.
    if (std::exchange(isClosed, true))
        return;
    hide();
    // Deletion is deferred because the call often comes from a click on one of the popup's own
    // buttons, which must survive its handler. Listeners to Closed also still find the object
    // alive.
    deleteLater();
    emit Closed();
}

// Call this after the last button is added, since AddButton appends to the row. The place follows
// the object name: names with "Negative" go first, names with "Positive" last, and others stay
// between.
void Popup::Finalise()
{
    for (LabelIconButton* button : buttons) {
        if (button->objectName().contains("Positive"))
            SetSiblingIndex(*button, std::numeric_limits<int>::max());
        else if (button->objectName().contains("Negative"))
            SetSiblingIndex(*button, 0);
    }
}

void Popup::AddTitle(const QString& text)
{
    ShowText(title, text);
    // Assistive tools get the text without its markup, even when the popup has no title label.
    setAccessibleName(ParseMarkup(text).plain);
}

void Popup::AddDescription(const QString& text)
{
    ShowText(description, text);
    setAccessibleDescription(ParseMarkup(text).plain);
}

void Popup::ShowImage()
{
    ShowPart(image);
}

void Popup::SetImage(const Sprite& sprite)
{
    if (image)
        image->SetSprite(sprite);
    ShowImage();
}

void Popup::SetImage(const QString& resource)
{
    const Sprite sprite = Resources::LoadSprite(resource);
    if (image)
        image->SetSprite(sprite);
    // Unlike the overload for sprites, which shows the image in any case, this one does not show
    // it when loading fails.
    if (sprite)
        ShowImage();
    else
        Log::Warning("Failed to load SetImage for resource '{0}'", resource);
}

void Popup::AddSpinningWheel()
{
    ShowPart(spinningWheelContainer);
}

void Popup::AddCloseButton(Action callback)
{
    if (closeButton)
        closeButton->SetOnClick(ThenClose(std::move(callback)));
    ShowPart(closeButton);
}

void Popup::AddPositiveButton(const QString& text, const Sprite& icon, Action callback)
{
    // The candidates are in order of preference, so a popup with just a neutral template can still
    // offer a positive button.
    LabelIconButton* added =
        AddButton(GetButtonTemplate({buttonPositive, buttonNeutral, buttonNegative}), text, icon, std::move(callback));
    // The first positive button remains the one that Enter presses, however many follow.
    if (!positiveButton)
        positiveButton = added;
}

void Popup::AddNeutralButton(const QString& text, const Sprite& icon, Action callback)
{
    AddButton(GetButtonTemplate({buttonNeutral, buttonNegative, buttonPositive}), text, icon, std::move(callback));
}

void Popup::AddNegativeButton(const QString& text, const Sprite& icon, Action callback)
{
    LabelIconButton* added =
        AddButton(GetButtonTemplate({buttonNegative, buttonNeutral, buttonPositive}), text, icon, std::move(callback));
    if (!negativeButton)
        negativeButton = added;
}

LabelIconButton* Popup::AddButton(const LabelIconButton* buttonTemplate, const QString& text, const Sprite& icon,
                                  Action callback)
{
    // GetButtonTemplate has already logged the error; the callback is dropped.
    if (!buttonTemplate)
        return nullptr;
    QWidget* row = buttonTemplate->parentWidget();
    LabelIconButton* button = buttonTemplate->Clone(row);
    if (row && row->layout())
        row->layout()->addWidget(button);
    new ClickSound(*button);
    button->AddListener(ThenClose(std::move(callback)));

    // The sprite is set even when null, which replaces the template's own. A button without an
    // icon part is reported only if an icon was asked for.
    if (button->icon)
        button->icon->SetSprite(icon);
    else if (icon)
        Log::Warning("Popup button '{0}' has no Image component.", buttonTemplate->objectName());
    if (button->label)
        button->label->SetText(text);
    else
        Log::Warning("Popup button '{0}' has no Text component.", buttonTemplate->objectName());

    buttons.push_back(button);
    button->show();
    return button;
}

LabelIconButton* Popup::GetButtonTemplate(std::initializer_list<LabelIconButton*> candidates)
{
    for (LabelIconButton* candidate : candidates)
        if (candidate)
            return candidate;
    Log::Error("Popup has no buttons.");
    return nullptr;
}

// Tries the positive button, then a sole visible button, then the close button. With a neutral and
// a negative button and no positive one there is no default, and Enter answers nothing.
Button* Popup::DefaultButton() const
{
    if (positiveButton)
        return positiveButton;
    if (LabelIconButton* only = OnlyButton())
        return only;
    // A popup that only reports something is answered by closing it; a wait is left by Escape alone, so that an
    // Enter that started the work does not stop it at once.
    const bool hasAnswers =
        std::ranges::any_of(buttons, [](const LabelIconButton* button) { return button && !button->isHidden(); });
    const bool waits = spinningWheelContainer && !spinningWheelContainer->isHidden();
    if (!hasAnswers && !waits && closeButton && !closeButton->isHidden())
        return closeButton;
    return nullptr;
}

// Escape must not trigger a button of kind Danger. If that is the sole button and no close button
// shows, Escape does nothing, although Enter still presses it.
Button* Popup::CancelButton() const
{
    const auto isSafe = [](Button* button) { return button && button->GetKind() != Button::Kind::Danger; };
    if (closeButton && !closeButton->isHidden())
        return closeButton;
    if (isSafe(negativeButton))
        return negativeButton;
    if (LabelIconButton* only = OnlyButton(); isSafe(only))
        return only;
    return nullptr;
}

// Gives null both for no visible button and for two or more. It asks isHidden rather than
// isVisible, because the latter is also false while the popup itself is not yet shown.
LabelIconButton* Popup::OnlyButton() const
{
    LabelIconButton* only = nullptr;
    for (LabelIconButton* button : buttons) {
        if (!button || button->isHidden())
            continue;
        if (only)
            return nullptr;
        only = button;
    }
    return only;
}

void Popup::setVisible(bool isVisible)
{
    // Read before the base call changes it, so that showing an open popup again does not move the
    // focus.
    const bool opens = isVisible && isHidden();
    Overlay::setVisible(isVisible);
    // A keyboard user can answer at once, without first tabbing into the popup.
    if (Button* first = DefaultButton(); opens && first && first->isEnabled())
        first->setFocus(Qt::PopupFocusReason);
}

Action Popup::ThenClose(Action callback)
{
    // The action may outlive the popup and then does nothing. Checking isClosed stops a second
    // click, made before the deferred deletion, from running the callback again.
    return [self = QPointer(this), callback = std::move(callback)] {
        if (!self || self->isClosed)
            return;
        // Closes after the callback, which can thus still read the popup, and does so even if the
        // callback throws.
        const QScopeGuard close([&] {
            if (self)
                self->CloseAndDestroy();
        });
        if (callback)
            callback();
    };
}

void Popup::Arrange()
{
    if (!panel)
        return;
    const QSize room = size().shrunkBy({Theme::largeGap, Theme::largeGap, Theme::largeGap, Theme::largeGap});
    const int panelWidth = std::min(panel->sizeHint().width(), room.width());
    // Measured at the final width, because wrapped text grows taller as the panel gets narrower.
    const int panelHeight = std::min(MeasureHeight(*panel, panelWidth), room.height());
    // Centred: a panel 400 wide in a popup 800 wide starts at 200.
    const QRect place((width() - panelWidth) / 2, (height() - panelHeight) / 2, panelWidth, panelHeight);
    if (place != panel->geometry()) {
        panel->setGeometry(place);
        // The popup paints the panel's shadow itself, so it has to repaint when the panel moves.
        update();
    }
}

void Popup::OnEscape()
{
    if (Button* cancel = CancelButton(); cancel && cancel->isEnabled())
        cancel->click();
}

void Popup::keyPressEvent(QKeyEvent* event)
{
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Repeats are left out so that an Enter still held down from opening the popup does not answer
    // it. The event is accepted even without a default button, so it goes no further.
    if (isEnter && !event->isAutoRepeat()) {
        event->accept();
        if (Button* answer = DefaultButton(); answer && answer->isEnabled())
            answer->click();
    } else if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)
        TabOrder::Cycle(*this, event->key() == Qt::Key_Right ? TabDirection::Forward : TabDirection::Backward);
    else if (!scrollRect || !scrollRect->ScrollByKey(event->key()))
        Overlay::keyPressEvent(event);
}

// The strict form of contains is used, so a repaint that touches the panel's edge still draws the
// shadow.
void Popup::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::cloak);
    // A turning wheel repaints only the inside of the panel.
    if (panel && !panel->geometry().contains(event->rect(), true))
        Theme::PaintShadow(painter, panel->geometry(), Theme::popupRadius);
}

} // namespace ostrel
