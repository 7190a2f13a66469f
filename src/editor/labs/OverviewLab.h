#pragma once

#include "editor/controller/Lab.h"

namespace ostrel {
struct PerkVariables;
}

namespace ostrel::editor {

/// The first page of a scenario: its meta record, its overview and its custom tactics. Other pages depend on the
/// governor and the region chosen here, and are reset when those change.
class OverviewLab : public Lab
{
public:
    explicit OverviewLab(DudiveroDovorid& controller);

    AttributesContexts GetLeftAttributes(const ScenarioPtr& scenario) override;
    void ResetToInitialValues(Scenario& scenario) override;
    void OnWidgetChangedValue(const WidgetEvent& edit) override;

private:
    /// The Zone page holds the zones of one region, and the initiative page the initiatives of a region and governor.
    void ResetDependentLabs(Scenario& scenario, bool regionChanged, bool governorChanged) const;
    void AddPerk(Scenario& scenario);
    void DeletePerk(Scenario& scenario, const std::shared_ptr<PerkVariables>& perk);
    void AdoptGovernor(Scenario& scenario);
    void ReloadAttributes();
};

} // namespace ostrel::editor
