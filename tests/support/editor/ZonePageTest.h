/*
 * Brings a test to the zone map and reads the minimap there. OpenMapOf has to run first, because
 * Minimap takes the first active cell of the left scroller.
 */
#pragma once

#include "editor/uiwidgets/minimap/WidgetMinimap.h"
#include "editor/uiwidgets/minimap/WidgetMinimapZone.h"
#include "support/editor/EditorTest.h"

namespace ostrel::editor {

class ZonePageTest : public EditorTest
{
protected:
    /// Goes from the Main Menu to the map of a new scenario.
    void OpenMapOf(const QString& region)
    {
        NewScenario();
        ChooseRegion(region);
        EnablePage("Zone Editor");
    }

    void ChooseRegion(const QString& region)
    {
        Choose("Region", region);
        Answer("Continue");
    }

    WidgetMinimap& Minimap() const
    {
        // A cast to a reference throws std::bad_cast if that cell is another widget.
        return dynamic_cast<WidgetMinimap&>(*editor->left->scroller->ActiveCellViews().at(0));
    }
    WidgetMinimapZone& Zone(int index) const { return *Minimap().Zones().at(index); }
    int SelectedIndex() const { return Minimap().Selected()->GetIndex(); }
};

} // namespace ostrel::editor
