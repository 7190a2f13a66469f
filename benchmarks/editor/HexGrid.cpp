/*
 * Measures how long the initiative grid takes to repaint when a tab changes and while a tile is
 * dragged. Both figures start from the same helper, which builds a window, opens a scenario on the
 * initiative lab and waits for it to settle. The timed steps then click a button or move the
 * mouse, and process events before they end, so that the painting counts too.
 */
#include "app/EditorScene.h"
#include "editor/native/DesktopDevice.h"
#include "editor/native/NativeTools.h"
#include "foundation/audio/SoundController.h"
#include "platform/frames/FrameClock.h"
#include "scenarios/Scenario.h"
#include "support/Figures.h"

#include <QApplication>
#include <QTest>

namespace ostrel::editor {
namespace {

std::unique_ptr<DudiveroDovorid> ShowInitiativeGrid()
{
    Theme::Apply(*qApp);
    NativeTools::Install(std::make_shared<DesktopDevice>(QString()));
    std::unique_ptr<DudiveroDovorid> editor = CreateEditorScene(EditorLayout::Mobile);
    editor->resize(1280, 720);
    editor->show();
    static_cast<void>(QTest::qWaitForWindowExposed(editor.get()));

    // The governor, the map and the lab are chosen before editing begins, so that the editor first
    // meets the scenario in the state to be measured.
    const ScenarioPtr scenario = Scenario::CreateNew("initiatives");
    scenario->overview.scenario_governor_selection = sources::Governor::Type::General;
    scenario->overview.scenario_map_selection = sources::Map::Type::HERAT;
    scenario->meta.hasInitiativeLab = true;
    editor->BeginEditing(scenario);
    editor->ShowLab(editor->labs->initiativeLab);
    // The first sound opens the audio device, which in use has happened on the Main Menu.
    SoundController::Click();
    QTest::qWait(500);
    return editor;
}

FIGURES(InitiativeTabs)
{
    const auto editor = ShowInitiativeGrid();
    // The turn is kept in the closure between calls: 0, 1, 2, 3 pick Government, Military,
    // Civilian, Government. Within a run, two clicks in a row thus go to different tabs.
    const auto changeTab = [&, tabs = QStringList{"Government", "Military", "Civilian"}, turn = 0]() mutable {
        editor->findChild<QAbstractButton*>(tabs[turn++ % tabs.size()])->click();
        QCoreApplication::processEvents();
    };
    figures::AtMost("the first change to a tab, painted", figures::MedianMilliseconds(1, changeTab), 16, "ms");
    figures::AtMost("a tab change, painted", figures::MedianMilliseconds(90, changeTab), 16, "ms");
}

FIGURES(InitiativeDragging)
{
    const auto editor = ShowInitiativeGrid();
    const auto* tile = editor->findChild<QWidget*>("tile[22]");
    QPoint pointer = tile->mapTo(editor.get(), tile->rect().center());
    // The captured pointer itself moves, so the steps add up: 140 of them travel 840 pixels right
    // and 140 down, and the release below happens where the last one ended.
    const auto step = [&] {
        QTest::mouseMove(editor->windowHandle(), pointer += QPoint(6, 1));
        FrameClock::Step();
        QCoreApplication::processEvents();
    };

    QTest::mousePress(editor->windowHandle(), Qt::LeftButton, {}, pointer);
    figures::AtMost("a drag step, painted", figures::MedianMilliseconds(140, step), 4, "ms");
    QTest::mouseRelease(editor->windowHandle(), Qt::LeftButton, {}, pointer);
}

} // namespace
} // namespace ostrel::editor
