#pragma once

#include "editor/uiwidgets/Widget.h"
#include "editor/uiwidgets/hex/HexTile.h"
#include "scenarios/rows/HexGridAttribute.h"

#include <QTimer>

namespace ostrel {
class LabelIconButton;
}

namespace ostrel::editor {

class HexBoard;

/// The initiative grid, between its tab buttons and its action buttons. It keeps nothing of the scenario: it asks its
/// attribute what is on a hex and which hex is selected, and reports there what the user does.
class WidgetHexGrid : public GenericWidget<HexGridAttribute>, private IHexGrid
{
public:
    explicit WidgetHexGrid(WidgetType type);

    float EstimateHeight(const AttributeBundle& data, const WidgetSystem& column) const override;
    /// A click beside the tiles means nothing.
    void OnClick() override {}

    /// These two ignore an index that is no hex. The second refreshes the hex and its neighbours.
    void RefreshHex(int hex);
    void RefreshHexNeighbour(int hex);
    void RefreshGrid();

    void ChangeTab(TechVariables::Tab tab);
    void GoGovernmentTab() { ChangeTab(TechVariables::Tab::Government); }
    void GoCivilianTab() { ChangeTab(TechVariables::Tab::Civilian); }
    void GoMilitaryTab() { ChangeTab(TechVariables::Tab::Military); }

    void SetGridButtonsInteractive(bool isInteractive);
    void UpdateHexTitle();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    using Command = void (WidgetHexGrid::*)();

    void SetTypedAttribute() override;
    LabelIconButton* AddButton(const QString& englishText, const QString& icon, Command command);
    QAbstractButton* AddTab(TechVariables::Tab tab, const QString& englishText, const QString& icon, Command command);

    std::shared_ptr<TechVariables> TechOn(int hex) const;
    HexTile* Selected() const;
    /// Brings the frame, the title and the action buttons in line with the selected hex.
    void ShowSelection();
    void ShowTab();
    /// The first change to another tab would otherwise draw each of its pictures for the first time.
    void PrepareHiddenTabs();
    void PrepareSome();
    void OnHexClicked(HexTile& tile);

    void GoNew();
    void GoEdit();
    void GoDuplicate();
    void GoDelete();

    QWidget& DragLayer() override { return *this; }
    void KeepDragging(const HexTile& dragged, const TouchEvent& touch) override;
    void StopDragging(HexTile& dragged, const TouchEvent& touch) override;
    /// Null where the initiative cannot land. It can on an empty hex, and on its own.
    HexTile* DropTarget(const HexTile& dragged, const TouchEvent& touch) const;

    /// Holds the layout, since a row that has one of its own would be measured.
    QWidget* const content;
    HexBoard* const grid;
    const HexGridAttribute::TabButtons tabButtons;
    LabelIconButton* const newButton;
    LabelIconButton* const editButton;
    LabelIconButton* const duplicateButton;
    LabelIconButton* const deleteButton;
    /// Turns of the event loop that find nothing else to do draw the pictures of these ahead.
    QTimer preparation;
    std::vector<std::shared_ptr<TechVariables>> unprepared;
};

} // namespace ostrel::editor
