/*
 * Carries out edit, delete and duplicate for a scenario that has a folder on this device. A
 * request first asks the user or guards unsaved changes, then shows a progress popup and leaves
 * the slow part to a loader or a worker thread. The closing callback takes the popup away first
 * and then updates the page or reports the error. GoLoadScenario is shared with publishing, which
 * passes its own continuation.
 */
#include "editor/labs/load/LoadLab.h"

#include "editor/controller/DudiveroDovorid.h"
#include "editor/dialogs/Dialogs.h"
#include "editor/labs/load/ScenarioFolders.h"
#include "foundation/tasks/AsyncTools.h"
#include "scenarios/ScenarioSaver.h"
#include "scenarios/localisation/Tags.h"

#include <QDir>

namespace ostrel::editor {

bool LoadLab::IsOpenInEditor(const MetaVariables& meta) const
{
    const ScenarioPtr& open = dudiveroDovorid.OpenScenario();
    // QDir compares the places and not the spelling, so "saves/a" and "saves/a/" are equal. With
    // no scenario open the answer is false.
    return open && QDir(open->GetDirectory()) == QDir(meta.UniqueDir());
}

void LoadLab::GoEditScenario(const Card& card)
{
    const auto edit = [this](const ScenarioPtr& loaded) { dudiveroDovorid.BeginEditing(loaded); };
    // The card's record is read when the guard lets the action run, so changes made to it while
    // the question was on screen are included.
    dudiveroDovorid.GuardUnsavedChanges([=, this] { GoLoadScenario(*card->meta, edit); });
}

void LoadLab::GoLoadScenario(const MetaVariables& meta, std::function<void(const ScenarioPtr&)> onLoaded)
{
    const auto progress = Dialogs::Progress::Described(Locale::Text<Tags::PopupDescription>("Loading"));
    // Runs the continuation only with a loaded scenario, so callers need not deal with failure. It
    // holds copies of the popup and the continuation because it may run after this method has
    // returned.
    const auto finish = [progress, onLoaded = std::move(onLoaded)](const ErrorOr<ScenarioPtr>& loaded) {
        progress.Close();
        if (loaded.HasError())
            return Dialogs::Fail(Locale::Text<Tags::PopupTitle>("Loading Failed"), loaded.GetLocalisedError());
        onLoaded(loaded.GetValue());
    };

    const ScenarioLoader loader(ScenarioSaver::GetScenarioSaveRoot());
    // The open scenario may have been saved since its card was made, so its record is read again.
    if (IsOpenInEditor(meta))
        loader.Load(meta.UniqueDir(), this, finish);
    else
        loader.Load(meta, this, finish);
}

void LoadLab::GoDeleteScenario(const Card& card)
{
    // Everything after this point works on the folder named by card->meta, and a card made from
    // the online list is not given one.
    if (card->IsRemoteScenario())
        return Log::Error("GoDeleteScenario provided with non-local scenario! This should never happen.");

    Dialogs::Confirm(
        Locale::Text<Tags::PopupTitle>("Delete Scenario"),
        Locale::Text<Tags::PopupDescription>("Are you sure you want to delete this scenario?"),
        [this, card] {
            // Left open, the scenario could be saved back into a folder that has lost its pictures.
            if (IsOpenInEditor(*card->meta))
                dudiveroDovorid.CloseScenario();
            GoDeleteAsync(card->meta->UniqueDir());
        },
        Dialogs::Risk::Destroys);
}

void LoadLab::GoDeleteAsync(const QString& folder)
{
    const auto progress = Dialogs::Progress::Described(Locale::Text<Tags::PopupDescription>("Deleting Scenario..."));
    Log::Info("Deleting scenario at {0}", folder);

    const auto finish = [this, progress](const Error& result) {
        progress.Close();
        // Going back lists the folders, which must not begin while one of them is half gone.
        dudiveroDovorid.GoBack();
        // Going back happens after a failure as well, so the error appears over the page that was
        // returned to.
        if (!result.HasError())
            return;
        Log::Error("Deletion failed with error: {0}", result.GetLocalisedError());
        Dialogs::Fail(Locale::Text<Tags::PopupTitle>("An error occurred during deletion."), result.GetLocalisedError());
    };
    // The task owns a copy of the path and touches no member of the page, which leaves it
    // independent of the card while it runs on the worker.
    AsyncTools::ExecuteThreadedReturnMainThread(
        this, [folder] { return ScenarioFolders::Delete(folder); }, finish);
}

void LoadLab::GoDuplicateScenario(const MetaVariables& meta)
{
    Dialogs::Confirm(Locale::Text<Tags::PopupTitle>("Duplicate Scenario"),
                     Locale::Text<Tags::PopupDescription>("Are you sure you want to duplicate this scenario?"),
                     [this, meta] { GoDuplicateAsync(meta); });
}

void LoadLab::GoDuplicateAsync(const MetaVariables& meta)
{
    const auto progress = Dialogs::Progress::Described(Locale::Text<Tags::PopupDescription>("Loading"));
    const auto finish = [this, progress](const ErrorOr<std::shared_ptr<MetaVariables>>& copy) {
        progress.Close();
        if (copy.HasError())
            return Dialogs::Fail(Locale::Text<Tags::PopupTitle>("An error occurred during duplication."),
                                 copy.GetLocalisedError());

        const Card card = AddLocalScenario(copy.GetValue());
        RefreshScenariosList();
        SetSelectedScenario(card);
    };
    // The whole record is copied into the task. The card's own record can be overwritten on the
    // main thread, as OnPublished does, without the worker seeing it.
    AsyncTools::ExecuteThreadedReturnMainThread(
        this, [meta] { return ScenarioFolders::Duplicate(meta); }, finish);
}

} // namespace ostrel::editor
