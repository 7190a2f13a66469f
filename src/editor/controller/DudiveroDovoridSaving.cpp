/*
 * Saves the open scenario and guards the ways of leaving it. A save finishes later, in a callback,
 * so isSaving covers the time in between and quitsAfterSave remembers a request to close that came
 * during it. Closing the window passes through closeEvent, which asks WantsToQuit unless
 * asksBeforeQuitting has been cleared. The popups return at once, and their buttons carry the work
 * on.
 */
#include "editor/controller/DudiveroDovorid.h"

#include "editor/dialogs/Dialogs.h"
#include "foundation/localisation/Locale.h"
#include "foundation/logging/Log.h"
#include "platform/system/Application.h"
#include "scenarios/Scenario.h"
#include "scenarios/ScenarioSaver.h"
#include "scenarios/localisation/Tags.h"
#include "ui/popup/Popup.h"

#include <QDir>

namespace ostrel::editor {
namespace {

// The list must not be empty, as front() has no meaning then. The user sees the first error;
// OnSaveCompleted logs them all.
QString SaveFailureText(const std::vector<Error>& errors)
{
    return Locale::Text<Tags::PopupDescription>("An error occurred while saving the scenario:\n{0}",
                                                errors.front().GetLocalisedError());
}

} // namespace

bool DudiveroDovorid::HasUnsavedChanges() const
{
    // A scenario that was never saved counts as changed even if no page was touched. With none
    // open there is nothing to lose.
    return scenario && (scenario->HasNeverBeenSaved() || !labs->GetUnsavedScenarioLabs().empty());
}

// With no scenario open it returns without running the callback, so a caller must not count on
// hearing back in that case.
void DudiveroDovorid::Save(const OnSaved& onCompleteCallback, SaveOptions options)
{
    if (!scenario)
        return Log::Warning("Tried to save when no scenario was loaded.");

    // Taking the focus also commits what was being typed, before the worker reads the scenario.
    const auto progress = Dialogs::Progress::Titled(Locale::Text<Tags::PopupTitle>("Saving"));
    scenario->meta.version = Application::Version();
    const QString folder = options.temporary
                               ? scenario->GetTemporarySaveDirectoryAndroid()
                               : QDir(ScenarioSaver::GetScenarioSaveRoot()).filePath(scenario->meta.UniqueDir());
    Log::Info("Saving scenario to {0}", folder);

    // Set before the saver starts, so that WantsToQuit sees it however early the callback comes.
    isSaving = true;
    ScenarioSaver(scenario).Save(folder, this, [=, this](const std::vector<Error>& errors) {
        isSaving = false;
        progress.Close();
        OnSaveCompleted(errors, onCompleteCallback, options);
        // The exchange clears the flag, so a postponed request is repeated once. It goes through
        // closeEvent again, and changes that are still unsaved after a failure lead to the usual
        // question.
        if (std::exchange(quitsAfterSave, false))
            close();
    });
}

void DudiveroDovorid::OnSaveCompleted(const std::vector<Error>& errors, const OnSaved& callback, SaveOptions options)
{
    for (const Error& error : errors)
        Log::Error(error.GetLocalisedError());

    if (errors.empty()) {
        Log::Info("It's saved :)");
        // A temporary copy leaves the scenario's own folder as it was, so what was changed is still unsaved.
        for (Lab* lab : labs->GetAllLabs())
            lab->hasUnsavedChanges = lab->hasUnsavedChanges && options.temporary;
    } else if (options.showErrors) {
        Dialogs::Show({.description = SaveFailureText(errors),
                       .positive = {Locale::Text<Tags::Button>("Retry"), [=, this] { Save(callback, options); }},
                       .hasCloseButton = true});
    }
    // The callback also runs after a failure, and again after each Retry, so it has to look at the
    // errors before it goes on.
    if (callback)
        callback(errors);
}

void DudiveroDovorid::GuardUnsavedChanges(const std::function<void()>& proceed)
{
    if (!HasUnsavedChanges())
        return proceed();

    // After a failed save nothing is dropped. Retry in Save's own popup passes this same callback
    // on, so a later success still proceeds.
    const auto proceedIfSaved = [proceed](const std::vector<Error>& errors) {
        if (errors.empty())
            proceed();
    };
    Dialogs::Show({.title = Locale::Text<Tags::PopupTitle>("Warning: Unsaved Changes"),
                   .description = Locale::Text<Tags::PopupDescription>(
                       "Your Scenario has unsaved changes. What would you like to do?"),
                   .positive = {Locale::Text<Tags::Button>("Save and Quit"),
                                [=, this] { Save(proceedIfSaved, {.showErrors = true}); }},
                   .negative = {Locale::Text<Tags::Button>("Quit Without Saving"), proceed, Dialogs::Risk::Destroys},
                   .hasCloseButton = true});
}

void DudiveroDovorid::GoMainMenu()
{
    GuardUnsavedChanges([this] { ContinueToMainMenu(); });
}

void DudiveroDovorid::ContinueToMainMenu()
{
    CloseScenario();
    ShowLab(labs->mainMenuLab);
}

void DudiveroDovorid::CloseScenario()
{
    // A value still being typed is committed while there is a scenario to receive it.
    EndEditing();
    scenario.reset();
}

bool DudiveroDovorid::WantsToQuit()
{
    if (isSaving) {
        // The window stays open until the save is done; its callback then repeats the request.
        quitsAfterSave = true;
        return false;
    }
    // This must come before the check, or a value still in its field would not count as a change.
    EndEditing();
    if (!HasUnsavedChanges())
        return true;

    // The pointer becomes null when the popup is destroyed. Closing the window repeatedly while
    // the question is the current popup therefore does not stack up copies.
    if (!quitQuestion || quitQuestion != Popup::Current())
        quitQuestion =
            Dialogs::Show({.title = Locale::Text<Tags::PopupTitle>("Quit Scenario Creator?"),
                           .description = Locale::Text<Tags::PopupDescription>("Do you want to save before quitting?"),
                           .positive = {Locale::Text<Tags::Button>("Save & Quit"), [this] { SaveAndQuit(); }},
                           .negative = {Locale::Text<Tags::Button>("Quit"), [this] { QuitApplicationWithoutPopup(); },
                                        Dialogs::Risk::Destroys},
                           .hasCloseButton = true});
    // The answer is always no here, because the popup's buttons start a new close themselves.
    return false;
}

void DudiveroDovorid::SaveAndQuit()
{
    const auto quitIfSaved = [this](const std::vector<Error>& errors) {
        if (errors.empty())
            return QuitApplicationWithoutPopup();
        Dialogs::Show({.description = SaveFailureText(errors),
                       .positive = {Locale::Text<Tags::Button>("Retry"), [this] { SaveAndQuit(); }},
                       .negative = {Locale::Text<Tags::Button>("Quit Without Saving"),
                                    [this] { QuitApplicationWithoutPopup(); }, Dialogs::Risk::Destroys},
                       .hasCloseButton = true});
    };
    Save(quitIfSaved);
}

void DudiveroDovorid::QuitApplicationWithoutPopup()
{
    // Cleared before close(), which delivers the close event at once.
    asksBeforeQuitting = false;
    close();
}

void DudiveroDovorid::closeEvent(QCloseEvent* event)
{
    // When no question is wanted, the left side decides alone and WantsToQuit, with its popup, is
    // not run.
    event->setAccepted(!asksBeforeQuitting || WantsToQuit());
}

} // namespace ostrel::editor
