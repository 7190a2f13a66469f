/*
 * Runs the editor's start page: its menu, the question asked at first use and, on mobile, the way
 * to the game. The menu comes from the virtual GetMainMenuButtons, to which MainMenuLab2d adds one
 * button. Both classes work on the shared GameSettings, where isFirstTime steers the notch check
 * in the constructor and the tutorial offer in GoNewScenario, which then clears it. The game is
 * found through GetGameIntent, which is asked afresh for the button's title, for the press and for
 * the launch.
 */
#include "editor/labs/MainMenuLab.h"

#include "editor/controller/DudiveroDovorid2d.h"
#include "editor/controller/Forms.h"
#include "editor/dialogs/Dialogs.h"
#include "editor/native/NativeTools.h"
#include "editor/native/SafeArea.h"
#include "editor/settings/GameSettings.h"
#include "editor/settings/Links.h"
#include "foundation/audio/SoundController.h"
#include "foundation/localisation/Locale.h"
#include "foundation/logging/Log.h"
#include "platform/system/Ticks.h"
#include "scenarios/localisation/Tags.h"

namespace ostrel::editor {
namespace {

// Has three outcomes: an error from the device, an empty value when there are no device tools or
// no launch intent, and an intent that can be started.
ErrorOr<std::optional<LaunchIntent>> GetGameIntent()
{
    Device* device = NativeTools::droidTools();
    return device ? device->GetLaunchIntentForPackage(Links::gamePackageId) : std::optional<LaunchIntent>();
}

} // namespace

MainMenuLab::MainMenuLab(DudiveroDovorid& controller)
    : Lab(controller, Locale::T<Tags::LabTitle>("Brask Inc. Scenario Creator"))
{
    FirstLaunchNotchCheck();
}

void MainMenuLab::Start()
{
    SoundController::sharedInstance().ApplySettings(GameSettings::sharedInstance().audio);
}

AttributesContexts MainMenuLab::GetLeftAttributes(const ScenarioPtr&)
{
    return {AttributesContext(GetMainMenuButtons())};
}

// The actions capture this page, so it must outlive the buttons made here.
Bundles MainMenuLab::GetMainMenuButtons()
{
    return {
        MenuButton(Locale::T("New Scenario"), "icons/new", [this] { GoNewScenario(); }),
        MenuButton(Locale::T("Load & Publish"), "icons/publish", [this] { dudiveroDovorid.GoLoadAndPublish(); }),
        MenuButton(Locale::T("Settings"), "icons/settings_menu", [this] { dudiveroDovorid.GoSettings(); }),
        MenuButton(Locale::T("Information"), "icons/info", [this] { dudiveroDovorid.GoInfo(); }),
    };
}

void MainMenuLab::GoNewScenario()
{
    GameSettings& settings = GameSettings::sharedInstance();
    if (!settings.isFirstTime)
        return GoOpenNewScenario();

    Dialogs::Show({.description = Locale::Text<Tags::PopupDescription>(
                       "Is this your first time using Scenario Creator?\n(Tutorial opens external website)"),
                   .positive = {Locale::Text<Tags::Button>("Continue"), [this] { GoOpenNewScenario(); }},
                   .neutral = {Locale::Text<Tags::Button>("Tutorial"), [this] { GoTutorialWebpage(); }}});
    // Cleared as soon as the question has been put, whichever answer follows, so the next press
    // goes straight to a new scenario.
    settings.isFirstTime = false;
    settings.Save();
}

void MainMenuLab::GoOpenNewScenario()
{
    // The new scenario is made inside the callback, so nothing is created or replaced until the
    // guard lets the step go on. The time is read at that moment too: a tick count of 5000 names
    // it "scenario_5000".
    dudiveroDovorid.GuardUnsavedChanges(
        [this] { dudiveroDovorid.BeginEditing(Scenario::CreateNew(Format("scenario_{0}", Ticks::UtcNow()))); });
}

// Changes the page without creating or loading a scenario. With none open, the overview has no
// rows.
void MainMenuLab::GoEditHardcodedScenario()
{
    dudiveroDovorid.ShowLab(dudiveroDovorid.labs->overviewLab);
}

void MainMenuLab::GoQuit()
{
    // Going back can lead here with a changed scenario still open, so this is a quit request like any other.
    dudiveroDovorid.close();
}

void MainMenuLab::GoTutorialWebpage()
{
    dudiveroDovorid.GoTutorialSite();
}

// Turns the safe area on by itself when a notch is found while isFirstTime is still set. Once that
// flag is cleared, the stored useSafeArea stands as the user left it in Settings.
void MainMenuLab::FirstLaunchNotchCheck()
{
    Log::Info("First time notch check");
    const bool hasNotch = NativeTools::HasAndroidSafeArea();
    Log::Info("Does phone have notch: {0}", hasNotch);

    GameSettings& settings = GameSettings::sharedInstance();
    if (!settings.isFirstTime || !hasNotch)
        return;
    settings.useSafeArea = true;
    SafeArea::SetAllApplied(true);
    settings.Save();
}

Bundles MainMenuLab2d::GetMainMenuButtons()
{
    Bundles buttons = MainMenuLab::GetMainMenuButtons();
    const QString title = CheckZazodAraInstalled() ? Locale::T("Open Brask Inc.") : Locale::T("Get Brask Inc.");
    buttons.push_back(MenuButton(title, "icons/zazodara", AndroidTryOpenDudiveroDovorid));
    return buttons;
}

bool MainMenuLab2d::CheckZazodAraInstalled()
{
    const bool isInstalled = GetGameIntent().GetValue().has_value();
    if (!isInstalled)
        Log::Debug("Launch intent null, attempt failed");
    return isInstalled;
}

void MainMenuLab2d::AndroidTryOpenDudiveroDovorid()
{
    // Looks again instead of relying on the button's title, because the game can be installed or
    // removed while the menu is on screen.
    if (CheckZazodAraInstalled())
        LaunchZazodAraAndroid();
    else
        DudiveroDovorid::GoZazodAra();
}

void MainMenuLab2d::LaunchZazodAraAndroid()
{
    const auto found = GetGameIntent();
    if (found.HasError())
        Log::Exception(Failure(found.GetLocalisedError()), "Launch for Brask Inc failed");
    const std::optional<LaunchIntent>& intent = found.GetValue();
    // This function can be called without the installed check, so a missing intent leads to the
    // same place as a missing game.
    if (!intent)
        return DudiveroDovorid::GoZazodAra();

    Log::Info("Launching Brask Inc.");
    // An intent implies that GetGameIntent found device tools, which is why the pointer is used
    // here without a null test.
    if (const Error error = NativeTools::droidTools()->StartActivity(*intent); error.HasError())
        Dialogs::Fail(Locale::Text<Tags::PopupTitle>("Failed to launch"), error.GetLocalisedError());
}

void MainMenuLab2d::OpenZazodAra(int res)
{
    if (res != 0)
        return DudiveroDovorid2d::ShowZazodAraUpdatePopup();
    Log::Info("Attempting to launch Brask Inc.");
    NativeTools::OpenZazodAra();
}

} // namespace ostrel::editor
