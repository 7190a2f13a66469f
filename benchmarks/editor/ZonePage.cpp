#include "app/EditorScene.h"
#include "editor/uiwidgets/minimap/WidgetMinimap.h"
#include "editor/uiwidgets/minimap/WidgetMinimapZone.h"
#include "scenarios/Scenario.h"
#include "support/Figures.h"
#include "support/ServerFrames.h"
#include "ui/toolkit/UiMeshRenderer.h"

#include <QApplication>

namespace ostrel::editor {
namespace {

/// Lays out and paints what has changed.
void FinishFrame()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

FIGURES(ZonePage)
{
    Theme::Apply(*qApp);
    FrameClock::SetManual(true);
    const auto editor = CreateEditorScene(EditorLayout::Mobile);
    editor->resize(1280, 720);
    editor->show();

    figures::ServerFrames frames(editor->winId());
    const auto timeToOpen = [&] {
        editor->ShowLab(editor->labs->overviewLab);
        FinishFrame();
        return figures::MillisecondsToFrame(frames, [&] { editor->ShowLab(editor->labs->zoneLab); });
    };
    std::vector<double> firstTimes;
    std::vector<double> laterTimes;
    for (int region = 1; region <= 10; ++region) {
        const auto scenario = Scenario::CreateNew("measured");
        scenario->meta.hasZoneLab = true;
        scenario->overview.scenario_map_selection = static_cast<sources::Map::Type>(region);
        editor->BeginEditing(scenario);
        firstTimes.push_back(timeToOpen());
        laterTimes.push_back(timeToOpen());
    }
    figures::AtMost("Opening the Zone page, first of all", firstTimes.front(), 30, "ms");
    std::ranges::sort(firstTimes);
    std::ranges::sort(laterTimes);
    figures::AtMost("Opening the Zone page on a new region", firstTimes[firstTimes.size() / 2], 30, "ms");
    figures::AtMost("Opening the Zone page again", laterTimes[laterTimes.size() / 2], 30, "ms");

    auto& minimap = dynamic_cast<WidgetMinimap&>(*editor->left->scroller->ActiveCellViews().front());
    const auto meshes = [&] {
        std::vector<std::shared_ptr<MutableMesh>> all;
        for (const WidgetMinimapZone* zone : minimap.Zones())
            all.insert(all.end(), {zone->selectionMesh->sharedMesh(), zone->controlMesh->sharedMesh()});
        return all;
    };
    const auto before = meshes();
    for (int zone = 20; zone > 10; --zone)
        minimap.OnSelect(zone, false);
    const auto isNew = [&](const auto& mesh) { return std::ranges::count(before, mesh) == 0; };
    figures::AtMost("Selecting a zone rebuilds", std::ranges::count_if(meshes(), isNew), 0, "meshes");

    const auto pulse = [] {
        FrameClock::Step();
        FinishFrame();
    };
    figures::AtMost("A frame of a zone's pulse", figures::MedianMilliseconds(200, pulse), 4, "ms");
    FrameClock::SetManual(false);
}

} // namespace
} // namespace ostrel::editor
