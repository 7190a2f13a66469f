/*
 * Offers the menu entries for testing, saving, settings and quitting, and carries out the test
 * run. Each entry closes the menus before it acts, and UpdateLayout dims those that do not apply
 * at the moment. A test goes from GoTest, with a question first if there are unsaved changes, to
 * TestScenarioMobile, which saves, packs the scenario's folder into an archive and lets Launch
 * hand that to the game.
 */
#include "editor/menus/EditMenu.h"

#include "editor/controller/DudiveroDovorid.h"
#include "editor/dialogs/Dialogs.h"
#include "editor/native/Device.h"
#include "editor/settings/Links.h"
#include "foundation/io/ZipManager.h"
#include "foundation/localisation/Locale.h"
#include "scenarios/Scenario.h"
#include "scenarios/localisation/Tags.h"

#include <QBoxLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ostrel::editor {
namespace {

void ReportFailure(const QString& title, const QString& description)
{
    Dialogs::Show({.title = title, .description = description, .hasCloseButton = true});
}

} // namespace

// The three buttons kept as members are the ones UpdateLayout changes. Settings is made in
// ConfigureButtons and is the same in every state.
EditMenu::EditMenu(DudiveroDovorid& controller)
    : dudiveroDovorid(controller), view(new WidgetSystem(controller.widgetFactory)),
      uiTest(AttributeBundle::CreateButton(Locale::T("Test"), "icons/test", CloseThenDo([this] { GoTest(); }))),
      uiSave(AttributeBundle::CreateButton(Locale::T("Save"), "icons/save",
                                           CloseThenDo([this] { dudiveroDovorid.Save({}, {.showErrors = true}); }))),
      uiMain(AttributeBundle::CreateButton(Locale::T("Quit to Main Menu"), "icons/quit",
                                           CloseThenDo([this] { dudiveroDovorid.GoMainMenu(); })))
{
    setObjectName("EditMenu");
    setFocusProxy(view);
    view->scroller->SetPadding({Theme::gap, Theme::gap, Theme::gap, 0});
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins({});
    // Makes the view a child of this widget, which then deletes it.
    whole->addWidget(view);
    ConfigureButtons();
}

void EditMenu::ConfigureButtons()
{
    const BundlePtr settings = AttributeBundle::CreateButton("Settings", "icons/settings_menu",
                                                             CloseThenDo([this] { dudiveroDovorid.GoSettings(); }));
    // Both calls leave the drawing for later; UpdateLayout is where RefreshContent is called.
    view->Clear(Refresh::Later);
    view->AddAttributes({uiTest, uiSave, settings, uiMain}, Refresh::Later);
}

void EditMenu::UpdateLayout()
{
    // The flags have to be set before the refresh at the end. They concern the look of the
    // buttons, so GoTest still checks for itself that a scenario is open.
    uiMain->visuallyEnabled = dudiveroDovorid.Active() != dudiveroDovorid.labs->mainMenuLab;
    uiTest->visuallyEnabled = uiSave->visuallyEnabled = dudiveroDovorid.OpenScenario() != nullptr;
    view->RefreshContent(Scroll::Keep);
}

QSize EditMenu::sizeHint() const
{
    constexpr int rowHeight = Theme::controlHeight + Theme::smallGap;
    // Each row brings its own small gap, and one large gap is added at both ends. If controlHeight
    // were 40, smallGap 8 and gap 16, four entries would need 4 * 48 + 32 = 224.
    return {Theme::menuWidth, view->CountTotalAttributes() * rowHeight + 2 * Theme::gap};
}

std::function<void()> EditMenu::CloseThenDo(std::function<void()> fn) const
{
    // The menus are closed first so that the call cannot close a page or dialog that the action
    // has just opened. The action is moved into the callback, which outlives this call.
    return [this, fn = std::move(fn)] {
        dudiveroDovorid.CloseMenus();
        fn();
    };
}

void EditMenu::GoTest()
{
    // Held as a pointer of its own, so the test after the question concerns the scenario that was
    // open when the button was pressed.
    const ScenarioPtr scenario = dudiveroDovorid.OpenScenario();
    if (!scenario)
        return;
    if (!dudiveroDovorid.HasUnsavedChanges())
        return TestScenarioMobile(scenario);

    // A failed save needs no message here, because the save is asked to show its errors itself.
    const auto testIfSaved = [this, scenario](const std::vector<Error>& errors) {
        if (errors.empty())
            TestScenarioMobile(scenario);
    };
    Dialogs::Show({.title = Locale::Text<Tags::PopupTitle>("Warning: Unsaved Changes"),
                   .description = Locale::Text<Tags::PopupDescription>(
                       "Your Scenario has unsaved changes. What would you like to do?"),
                   .positive = {Locale::Text<Tags::Button>("Save & Test"),
                                [=, this] { dudiveroDovorid.Save(testIfSaved, {.showErrors = true}); }},
                   .negative = {Locale::Text<Tags::Button>("Cancel")},
                   .hasCloseButton = true});
}

void EditMenu::TestScenarioMobile(const ScenarioPtr& scenario)
{
    const QString folder = scenario->GetDirectory();
    // Lies beside the scenario's folder, so the archive is not packed into itself: "/saves/a"
    // gives "/saves/__tester__". The name is the same for all scenarios in one parent folder, so
    // each test replaces the archive of the last.
    const QString archivePath = QDir::cleanPath(folder + "/../__tester__");
    // Only a plain file is removed; a folder of that name is left alone.
    if (QFileInfo(archivePath).isFile()) {
        Log::Info("Deleting existing test scenario at path: {0}", archivePath);
        QFile::remove(archivePath);
    }

    const auto packAndLaunch = [=, this](const std::vector<Error>& errors) {
        // This save is not asked to show its errors, so the first of them is reported here.
        if (!errors.empty())
            return ReportFailure(Locale::Text<Tags::PopupTitle>("Failed to save"), errors.front().GetLocalisedError());
        if (!ZipManager::CreateZipArchive(folder, archivePath, ZipManager::Entries::AtTop))
            return ReportFailure(
                Locale::Text<Tags::PopupTitle>("Failed to archive"),
                Locale::Text<Tags::PopupDescription>("Unable to compress the scenario into a .zazodara archive."));
        Log::Debug("Zip was created sucessfully");
        Launch(archivePath);
    };
    // Also runs when GoTest has just saved. The archive is made from the files on disk, so packing
    // waits for the callback of the save.
    dudiveroDovorid.Save(packAndLaunch);
}

void EditMenu::Launch(const QString& archivePath) const
{
    Log::Info("About to invoke native java code.");
    const ErrorOr<QString> answer =
        dudiveroDovorid.CurrentActivity()->LaunchScenario(Links::gamePackageId, archivePath);
    // There are three outcomes. An error means the call itself did not go through and is also
    // logged, a text means it was answered with a complaint, and an empty text means that there is
    // nothing to report.
    if (answer.HasError()) {
        ReportFailure(Locale::Text<Tags::PopupTitle>("Failed to launch"), answer.GetLocalisedError());
        Log::Exception(Failure(answer.GetLocalisedError()), "Invoking native java code");
    } else if (!answer.GetValue().isEmpty()) {
        ReportFailure(Locale::Text<Tags::PopupTitle>("Failed to test"), answer.GetValue());
    }
}

// Only explains to the user how to start the test by hand. The scenario has no name as a parameter
// because the text does not depend on it.
void EditMenu::TestScenarioStandalone(const ScenarioPtr&)
{
    Dialogs::Show(
        {.title = Locale::Text<Tags::PopupTitle>("Test Scenario"),
         .description = Locale::Text<Tags::PopupDescription>(
             "To test your Scenario, close the Scenario Creator and launch 'Brask Inc: Kestrelmar'. Select 'Scenario Creator' and then 'Browse Local Files'."),
         .neutral = {Locale::Text<Tags::Button>("Ok")},
         .hasCloseButton = true});
}

} // namespace ostrel::editor
