#pragma once

#include "editor/controller/Lab.h"

namespace ostrel {
class ScenarioVariables;
}

namespace ostrel::editor {

/// A page that is the form of one section of the scenario, switched on and off by a flag of the meta record.
class SectionLab : public Lab
{
public:
    struct Subject
    {
        QString title;
        QString description;
        ScenarioVariables& (*section)(Scenario& scenario);
        Switch labSwitch;
    };

    SectionLab(DudiveroDovorid& controller, const Subject& subject);

    AttributesContexts GetLeftAttributes(const ScenarioPtr& scenario) override;
    void ResetToInitialValues(Scenario& scenario) override;

private:
    ScenarioVariables& (*section)(Scenario& scenario);
};

extern const SectionLab::Subject CivilianLab, MilitaryLab, InsurgentLab, RegionLab;

} // namespace ostrel::editor
