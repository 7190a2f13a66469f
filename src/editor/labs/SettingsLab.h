#pragma once

#include "editor/controller/Lab.h"

namespace ostrel::editor {

/// The user's own choices. Each is saved and applied at once.
class SettingsLab : public Lab
{
public:
    explicit SettingsLab(DudiveroDovorid& controller);

    AttributesContexts GetLeftAttributes(const ScenarioPtr& scenario) override;
    void OnWidgetChangedValue(const WidgetEvent& edit) override;

protected:
    const AttributesContext audioSettings;
    const AttributesContext insetSettings;
    const AttributesContext languageSettings;

private:
    void OnLanguageChosen();
};

/// The mobile page, which also has the safe areas.
class SettingsLab2d : public SettingsLab
{
public:
    using SettingsLab::SettingsLab;

    AttributesContexts GetLeftAttributes(const ScenarioPtr& scenario) override;
};

} // namespace ostrel::editor
