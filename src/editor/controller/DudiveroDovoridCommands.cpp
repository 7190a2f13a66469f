/*
 * Connects the top bar to the controller and carries out its commands: the two overlay menus,
 * resetting a page, help, the test login and the link to the game. At most one menu is meant to be
 * open, and both toggles go through CloseMenus first to keep it so. While a menu is open the page
 * panel is disabled, and closing the menu has to undo that and restore the top bar's layout.
 */
#include "editor/controller/DudiveroDovorid.h"

#include "editor/dialogs/Dialogs.h"
#include "editor/settings/Links.h"
#include "foundation/audio/SoundController.h"
#include "foundation/localisation/Locale.h"
#include "platform/resources/Resources.h"
#include "platform/system/Application.h"
#include "scenarios/Scenario.h"
#include "scenarios/localisation/Tags.h"
#include "ui/toolkit/TabOrder.h"

#include <QShortcut>

namespace ostrel::editor {

void DudiveroDovorid::BindTopBar()
{
    // The command's type is left open because the slots differ: most return nothing, CloseMenus
    // returns a bool, which Qt ignores. Passing this as the context ends the connections together
    // with the controller.
    const auto bind = [this](const QAbstractButton* button, auto command) {
        connect(button, &QAbstractButton::clicked, this, command);
    };
    bind(topBar->buttonLabSelect, &DudiveroDovorid::GoToggleTopLeftMenu);
    bind(topBar->buttonClose, &DudiveroDovorid::GoToggleTopLeftMenu);
    bind(topBar->buttonBack, &DudiveroDovorid::GoBack);
    bind(topBar->buttonVariableLevel, &DudiveroDovorid::GoToggleVariableLevel);
    bind(topBar->buttonReset, &DudiveroDovorid::GoLoadInitialValues);
    bind(topBar->buttonInfo, &DudiveroDovorid::GoInfo);
    bind(topBar->buttonSettings, &DudiveroDovorid::GoToggleTopRightMenu);
    bind(topBar->buttonSettingsClose, &DudiveroDovorid::GoToggleTopRightMenu);
    bind(buttonDull, &DudiveroDovorid::CloseMenus);

    // The setting is read once, while the bar is being bound, so a value that appears later adds
    // no shortcut.
    if (!Application::Setting("DEBUG_EMAIL").isEmpty())
        new QShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_L, this, this, &DudiveroDovorid::GoToggleLogin);
}

void DudiveroDovorid::GoToggleTopLeftMenu()
{
    // If the other menu is open, this press closes that one and opens nothing; a second press then
    // opens the menu.
    if (!CloseMenus())
        OpenMenu(*labSelectMenu, Lab::TopBarLayout::LabSelectOverlayMenu);
}

void DudiveroDovorid::GoToggleTopRightMenu()
{
    if (!CloseMenus())
        OpenMenu(*editMenu, Lab::TopBarLayout::EditOverlayMenu);
}

void DudiveroDovorid::OpenMenu(OverlayMenu& menu, Lab::TopBarLayout layout)
{
    // Editing ends before the panel is disabled, so that a field being typed in loses the focus in
    // the ordinary way.
    EndEditing();
    menu.Open();
    // The menu has to be open before its first control can be looked for. If Step finds none, the
    // menu itself takes the focus, which keeps the keyboard out of the page.
    if (!TabOrder::Step(menu, nullptr, TabDirection::Forward))
        menu.setFocus();
    topBar->Switch(layout);
    labPanel->setEnabled(false);
}

bool DudiveroDovorid::CloseMenus()
{
    if (!labSelectMenu->IsOpen() && !editMenu->IsOpen())
        return false;

    // A page that shows a detail, such as a zone, has a Back button although its own layout has none.
    const bool showedBack = topBar->PreviousLayout() == Lab::TopBarLayout::SubMenu;
    // Which button gets the focus back depends on which menu is open, so this is read before the
    // Close calls below.
    IconButton* opener = editMenu->IsOpen() ? topBar->buttonSettings : topBar->buttonLabSelect;
    labPanel->setEnabled(true);
    topBar->Switch(showedBack ? Lab::TopBarLayout::SubMenu : active->state);
    // The focus leaves the menu before the menu closes, rather than being left to wherever Qt
    // would move it.
    opener->setFocus();
    labSelectMenu->Close();
    editMenu->Close();
    return true;
}

void DudiveroDovorid::GoLoadInitialValues()
{
    if (!active)
        return Log::Warning("Tried to reset initial values - but no lab is active.");

    // This runs when the button is pressed, so it resets the page that is active then and checks
    // again that a scenario is open.
    const auto reset = [this] {
        if (!scenario)
            return;
        active->ResetToInitialValues(*scenario);
        // A reset is an edit like any other and has to be saved to last.
        active->MarkDirty();
        // The Overview's values include the editor level.
        variableLevel = scenario->meta.variableLevel;
        // The level is taken over before the refresh, since the rows of a page are filtered by it.
        ShowVariableLevel();
        RefreshContent();
    };
    Dialogs::Show({.title = Locale::Text<Tags::PopupTitle>("Disable Editor?"),
                   .description = Locale::Text<Tags::PopupDescription>(
                       "WARNING - This will remove all changes made in this Editor and reset to base game values."),
                   .image = Resources::LoadSprite("icons/caution"),
                   .positive = {Locale::Text<Tags::Button>("Disable and Reset"), reset, Dialogs::Risk::Destroys},
                   .negative = {Locale::Text<Tags::Button>("Cancel")}});
}

void DudiveroDovorid::GoHelp()
{
    Dialogs::Show({.title = Locale::Text<Tags::PopupTitle>("Looking for Help?"),
                   .description = Locale::Text<Tags::PopupDescription>(
                       "Visit our website for more information and help with Scenario Creator."),
                   .image = Resources::LoadSprite("icons/help"),
                   .positive = {Locale::Text<Tags::Button>("Open Website"), [this] { GoTutorialSite(); }},
                   .negative = {Locale::Text<Tags::Button>("Cancel")}});
}

void DudiveroDovorid::GoTutorialSite()
{
    Dialogs::OpenLink(Links::DesktopHelp());
}

void DudiveroDovorid::GoToggleLogin()
{
    // The success text is kept as a bare pointer until the answer arrives, so callers must pass
    // string literals or something that lives as long.
    const auto report = [this](const char* success) {
        return [this, success](const Error& error) {
            if (error.HasError())
                Log::Warning(error.GetLocalisedError());
            else
                Log::Debug(success, user.Username());
        };
    };
    // Without a session and without an address in the settings, nothing happens.
    if (user.IsLoggedIn())
        user.Logout(report("Successfully logged out user."));
    else if (const QString email = Application::Setting("DEBUG_EMAIL"); !email.isEmpty())
        user.Login(email, Application::Setting("DEBUG_PASSWORD"), report("Successfully logged in user: {0}"));
}

void DudiveroDovorid::GoZazodAra()
{
    Dialogs::Show(
        {.description = Locale::Text<Tags::PopupDescription>(
             "Scenario Creator is an expansion for Brask Inc. You will need Brask Inc. in order to play your scenarios."),
         .image = Resources::LoadSprite("icons/zazodara_app_icon"),
         .positive = {Locale::Text<Tags::Button>("Get it Now!"), GoZazodAraAppStore},
         .hasCloseButton = true});
}

// Being static, it can serve as a popup button's action directly, with no controller to capture.
void DudiveroDovorid::GoZazodAraAppStore()
{
    SoundController::Click();
    const QString link = Links::StorePage(Links::gamePackageId);
    Log::Debug("Opening URL: {0}", link);
    Dialogs::OpenLink(link);
}

} // namespace ostrel::editor
