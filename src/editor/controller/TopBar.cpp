/*
 * Builds the bar once, with its full set of buttons in one row, and then changes only which of
 * them are shown and enabled. AddLayouts registers two lists for each layout, the parts to show
 * and the parts to enable or disable, and Switch applies them. The title has no action of its own:
 * a click on it is passed to whichever of its two buttons is shown. Buttons added later enter the
 * same row and the same lists.
 */
#include "editor/controller/TopBar.h"

#include "foundation/localisation/Locale.h"
#include "platform/resources/Resources.h"
#include "ui/toolkit/ClickSound.h"

#include <QBoxLayout>
#include <QPainter>

namespace ostrel::editor {
namespace {

template <class Sound = ClickSound>
IconButton* BarButton(const QString& icon, const QString& englishName)
{
    auto* button = new IconButton(Button::Kind::Bar, Resources::LoadSprite(icon), englishName);
    button->setObjectName(englishName);
    new Sound(*button);
    return button;
}

} // namespace

TopBarClickable::TopBarClickable(QAbstractButton& area, QWidgetList buttons)
    : QObject(&area), buttons(std::move(buttons))
{
    // The area is also the parent of this object, so the connection ends when the area is deleted.
    connect(&area, &QAbstractButton::clicked, this, &TopBarClickable::MimicButton);
}

void TopBarClickable::MimicButton() const
{
    // Chosen before the first click, which may well show the next button.
    QWidgetList shown = buttons;
    shown.removeIf([](const QWidget* object) { return object->isHidden(); });
    for (QWidget* object : shown) {
        if (auto* button = qobject_cast<QAbstractButton*>(object)) {
            Log::Debug("Mimicking {0}'s button OnClick", button->objectName());
            // A disabled button ignores click(), so the title cannot set off an action that the
            // bar has dimmed.
            button->click();
        } else {
            Log::Warning("Attempted to access a null button component, this shouldn't happen");
        }
    }
}

TopBar::TopBar(QAbstractButton& buttonDull)
    : buttonLabSelect(BarButton("icons/pages", Locale::T("Pages"))),
      buttonClose(BarButton<ClackSound>("icons/close", Locale::T("Close"))),
      buttonBack(BarButton<ClackSound>("icons/back", Locale::T("Back"))),
      labIcon(Image::Icon({}, Theme::largeIconSize)), labTitle(new LabelButton(Button::Kind::Invisible)),
      arrowIcon(Image::Icon(Resources::LoadSprite("icons/chevron_down"), Theme::iconSize)),
      buttonVariableLevel(new LabelIconButton(Button::Kind::Bar)),
      buttonReset(BarButton("icons/reset", Locale::T("Reset"))),
      buttonInfo(BarButton("icons/info", Locale::T("Information"))),
      buttonSettings(BarButton("icons/menu", Locale::T("Menu"))),
      buttonSettingsClose(BarButton<ClackSound>("icons/close", Locale::T("Close")))
{
    setObjectName("TopBar");
    setFixedHeight(Theme::topBarHeight);
    labIcon->SetTint(Theme::accentOnDark);
    arrowIcon->SetTint(Theme::mutedOnDark);

    // Keeps Tab from stopping at the title, which only passes its clicks on to other buttons.
    labTitle->setFocusPolicy(Qt::NoFocus);
    labTitle->AlignLeft();
    // The title arrives translated, as from Lab::GetTitle, and must not be looked up again.
    labTitle->label->neverLocalize = true;
    labTitle->label->setFont(Theme::Font(Theme::TextStyle::Heading));
    labTitle->label->SetColor(Theme::textOnDark);
    labTitle->label->SetRichText(false);
    labTitle->label->SetBestFit(true);
    labTitle->layout()->setContentsMargins(Theme::gap, 0, Theme::gap, 0);
    static_cast<QBoxLayout*>(labTitle->layout())->insertWidget(2, arrowIcon);
    // In the layout Lab the title opens the page chooser, in SubMenu it goes back, and in MainMenu
    // neither button is shown, so a click does nothing.
    new TopBarClickable(*labTitle, {buttonLabSelect, buttonBack});

    buttonVariableLevel->AlignLeft();
    buttonVariableLevel->label->neverLocalize = true;
    buttonVariableLevel->label->setFont(Theme::Font(Theme::TextStyle::Caption));
    buttonVariableLevel->label->SetOverflow(Label::HorizontalOverflow::Overflow);
    buttonVariableLevel->layout()->setContentsMargins(Theme::controlPadding, 0, Theme::controlPadding, 0);
    buttonVariableLevel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    new ClickSound(*buttonVariableLevel);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(Theme::gap, 0, Theme::gap, 0);
    row->setSpacing(Theme::smallGap);
    // The order here fixes the places in the row, whatever the order in the lists of AddLayouts.
    // Only the title stretches, so it takes the spare width and pushes the controls after it to
    // the far end.
    for (QWidget* part : QWidgetList{buttonLabSelect, buttonClose, buttonBack, labIcon, labTitle, buttonVariableLevel,
                                     buttonReset, buttonInfo, buttonSettings, buttonSettingsClose})
        row->addWidget(part, part == labTitle ? 1 : 0);
    AddLayouts(buttonDull);
}

void TopBar::AddLayouts(QAbstractButton& buttonDull)
{
    using enum Lab::TopBarLayout;
    layouts.Add(MainMenu, {labTitle, buttonSettings, buttonInfo});
    layouts.AddSelectable(MainMenu, Selectables::Enabled, {labTitle, buttonSettings, buttonInfo});

    layouts.Add(SubMenu, {buttonSettings, labTitle, buttonBack, buttonInfo});
    layouts.AddSelectable(SubMenu, Selectables::Enabled, {buttonSettings, labTitle, buttonBack, buttonInfo});

    // Shared by the page and its chooser, so that these controls are shown in both and differ only
    // in being enabled or disabled.
    const QWidgetList pageControls{buttonReset, buttonInfo, buttonSettings, labTitle, buttonVariableLevel};
    layouts.Add(Lab, pageControls + QWidgetList{buttonLabSelect, labIcon, arrowIcon});
    layouts.AddSelectable(Lab, Selectables::Enabled, pageControls);

    // The close button takes over from the button that opened the chooser, and the arrow goes away
    // with it.
    layouts.Add(LabSelectOverlayMenu, pageControls + QWidgetList{&buttonDull, buttonClose, labIcon});
    layouts.AddSelectable(LabSelectOverlayMenu, Selectables::Disabled, pageControls);

    layouts.Add(EditOverlayMenu, {&buttonDull, labTitle, labIcon, buttonSettingsClose});
    // The title stays visible under the menu but is disabled, so it takes no clicks.
    layouts.AddSelectable(EditOverlayMenu, Selectables::Disabled, {labTitle});
}

void TopBar::Switch(Lab::TopBarLayout state)
{
    using enum Lab::TopBarLayout;
    // Has to be read before the switch, because the layout EditOverlayMenu shows the icon itself.
    // Opened from Lab, the menu keeps the icon; opened from MainMenu or SubMenu, which have none,
    // it hides the icon again.
    const bool hadIcon = !labIcon->isHidden();
    layouts.Switch(state);
    if (state == EditOverlayMenu && !hadIcon)
        layouts.DisableObject(state, labIcon);
}

std::optional<Lab::TopBarLayout> TopBar::PreviousLayout() const
{
    const auto& history = layouts.stateHistory();
    // The last entry is the present layout, so a history of MainMenu, Lab, EditOverlayMenu gives
    // Lab. With fewer than two entries the subtraction would wrap around, hence the test on the
    // size.
    return history.size() < 2 ? std::nullopt : std::optional(history[history.size() - 2]);
}

void TopBar::SetTitle(const QString& text)
{
    labTitle->label->SetText(text);
}

IconButton& TopBar::AddButton(const QString& icon, const QString& englishName,
                              std::initializer_list<Lab::TopBarLayout> states)
{
    IconButton* button = BarButton(icon, englishName);
    // The index is looked up anew for each button, so a button added later stands to the right of
    // those added before it, still ahead of buttonInfo.
    static_cast<QBoxLayout*>(layout())->insertWidget(layout()->indexOf(buttonInfo), button);
    for (const Lab::TopBarLayout state : states)
        layouts.Add(state, {button});
    // Like the page's other buttons, it stays in its place while the page chooser is open, only dimmed, so each state
    // that shows it has to enable it again.
    if (std::ranges::count(states, Lab::TopBarLayout::Lab) > 0) {
        for (const Lab::TopBarLayout state : states)
            layouts.AppendSelectable(state, button);
        // AddLayouts registered this layout's list as Disabled, so joining it dims the button. A
        // button that is not shown in Lab skips this whole step.
        layouts.AppendSelectable(Lab::TopBarLayout::LabSelectOverlayMenu, button);
    }
    return *button;
}

void TopBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::bar);
    // Painted after the bar, which would otherwise cover this line along the bottom edge.
    painter.fillRect(0, height() - 1, width(), 1, Theme::barLine);
}

} // namespace ostrel::editor
