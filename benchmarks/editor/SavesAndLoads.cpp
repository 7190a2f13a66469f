/*
 * Checks that saving and loading a large scenario over and over does not make the editor's memory
 * grow. Each cycle saves the open scenario, loads it from disk, opens the loaded copy and visits
 * three pages. Memory is read after 5 cycles and again after 50, and the difference is judged.
 */
#include "app/EditorScene.h"
#include "scenarios/ScenarioLoader.h"
#include "scenarios/ScenarioSaver.h"
#include "support/Figures.h"
#include "support/LargeScenario.h"

#include <QDir>
#include <QEventLoop>
#include <QTest>

namespace ostrel::editor {
namespace {

/// Saves the open scenario as the Save button does, and opens it again as its card on the Load page does.
void SaveAndOpenAgain(DudiveroDovorid& editor)
{
    // One loop waits for both steps in turn, with exit code 0 for success. The callbacks have to
    // arrive while it runs, since an exit called before exec() is lost.
    QEventLoop loop;
    editor.Save([&](const std::vector<Error>& errors) { loop.exit(errors.empty() ? 0 : 1); });
    if (loop.exec() != 0)
        qFatal("The scenario was not saved");

    ScenarioLoader(ScenarioSaver::GetScenarioSaveRoot())
        .Load(editor.OpenScenario()->meta.UniqueDir(), &editor, [&](const ErrorOr<ScenarioPtr>& loaded) {
            if (loaded.HasValue())
                editor.BeginEditing(loaded.GetValue());
            loop.exit(loaded.HasValue() ? 0 : 1);
        });
    if (loop.exec() != 0)
        qFatal("The scenario was not loaded");
    // Showing the pages, with time to paint, makes what they build for the loaded scenario count
    // towards the memory.
    for (Lab* page : {editor.labs->initiativeLab, editor.labs->zoneLab, editor.labs->civilianLab}) {
        editor.ShowLab(page);
        QTest::qWait(20);
    }
}

FIGURES(SavesAndLoads)
{
    if (Options().Apply().HasError())
        qFatal("The default options were refused");
    Theme::Apply(*qApp);
    const std::unique_ptr<DudiveroDovorid> editor = CreateEditorScene(EditorLayout::Mobile);
    editor->resize(1280, 720);
    editor->show();
    editor->BeginEditing(figures::LargeScenario());
    editor->ShowLab(editor->labs->civilianLab);

    // Five cycles let caches and pools fill before the first reading. Over the 45 that follow, the
    // limit of 2 MB allows about 44 KB a cycle.
    for (int cycle = 0; cycle < 5; ++cycle)
        SaveAndOpenAgain(*editor);
    const double afterFive = figures::ResidentMegabytes();
    for (int cycle = 5; cycle < 50; ++cycle)
        SaveAndOpenAgain(*editor);
    figures::AtMost("Resident memory after 50 saves and loads in the editor, above after 5",
                    figures::ResidentMegabytes() - afterFive, 2, "MB");
    // The benchmarks after this one count the scenarios in the folder.
    QDir(ScenarioSaver::GetScenarioSaveRoot()).removeRecursively();
}

} // namespace
} // namespace ostrel::editor
