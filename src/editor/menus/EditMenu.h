#pragma once

#include "editor/controller/OverlayMenu.h"
#include "editor/uiwidgets/IEditor.h"
#include "scenarios/attributes/AttributeBundle.h"

namespace ostrel::editor {

class DudiveroDovorid;
class WidgetSystem;

/// The menu at the right of the top bar: test in the game, save, settings and the way out.
class EditMenu : public OverlayMenu
{
public:
    explicit EditMenu(DudiveroDovorid& controller);

    void UpdateLayout() override;
    QSize sizeHint() const override;

    void GoTest();
    void TestScenario(const ScenarioPtr& scenario) { TestScenarioMobile(scenario); }
    /// Saves, packs the folder into an archive beside it and hands that to the game.
    void TestScenarioMobile(const ScenarioPtr& scenario);
    /// Explains how to test where the game cannot be started from here.
    static void TestScenarioStandalone(const ScenarioPtr& scenario);

private:
    std::function<void()> CloseThenDo(std::function<void()> fn) const;
    void ConfigureButtons();
    void Launch(const QString& archivePath) const;

    DudiveroDovorid& dudiveroDovorid;
    WidgetSystem* const view;
    const BundlePtr uiTest;
    const BundlePtr uiSave;
    const BundlePtr uiMain;
};

} // namespace ostrel::editor
