#pragma once

#include "editor/controller/Lab.h"
#include "scenarios/rows/HexGridAttribute.h"

namespace ostrel {
struct ZoneActionVariables;
}

namespace ostrel::editor {

/// The Initiative Editor: the hex grid in the right column and, in its place, the form of one initiative in the left.
/// The grid's commands are in InitiativeLab.cpp, the form in InitiativeLabForm.cpp.
class InitiativeLab : public Lab
{
public:
    using TechPtr = std::shared_ptr<TechVariables>;

    explicit InitiativeLab(DudiveroDovorid& controller);

    void Initialise() override;
    void OnLabWillOpen(const ScenarioPtr& scenario) override;
    void OnLabWillClose(const ScenarioPtr& scenario) override;
    AttributesContexts GetLeftAttributes(const ScenarioPtr&) override { return leftAttributes; }
    AttributesContexts GetRightAttributes(const ScenarioPtr& scenario) override;
    QString GetTitle() const override;
    void ResetToInitialValues(Scenario& scenario) override;
    Error CanLabBeEnabled(const ScenarioPtr& scenario) const override;
    void OnWidgetChangedValue(const WidgetEvent& edit) override;

    /// The first applicable initiative on a hex of the current tab; null if there is none.
    TechPtr OnTechRequested(int hex) const;
    std::vector<TechPtr> OnHiddenTechsRequested() const;
    /// Opens the form of the initiative on the hex.
    void OnHexSelected(int hex);
    void OnEditClicked(int hex) { OnHexSelected(hex); }
    void OnNewClicked(int hex);
    void OnDuplicateClicked(const TechPtr& base, int freeHex);
    void OnDeleteClicked(int hex, const HexGridAttribute::ActionButtons& buttons);
    void OnTabChangeRequested(TechVariables::Tab tab);
    void OnSetTabSelected(const HexGridAttribute::TabButtons& buttons) const;

    AttributesContexts GetTechEditingAttributes(const ScenarioPtr& scenario, const TechPtr& tech);
    void CreateZoneAction(Scenario& scenario, TechVariables& tech);

private:
    void DeleteTech(Scenario& scenario, const TechPtr& tech, const HexGridAttribute::ActionButtons& buttons);
    void DeleteZoneAction(Scenario& scenario, TechVariables& tech, const std::shared_ptr<ZoneActionVariables>& action);
    Bundles RequirementRows(const Scenario& scenario, const TechVariables& tech) const;
    void AddZoneActionRows(AttributesContexts& form, const ScenarioPtr& scenario, const TechPtr& tech);
    void ShowNoSelection();

    const std::shared_ptr<HexGridAttribute> hexGrid = std::make_shared<HexGridAttribute>();
    TechVariables::Tab currentTab = TechVariables::Tab::Civilian;
    const AttributesContexts noSelectionAttributes;
    /// With the rows of every editor level.
    AttributesContexts leftAttributes;
};

} // namespace ostrel::editor
