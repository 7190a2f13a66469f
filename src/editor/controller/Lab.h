#pragma once

#include "editor/uiwidgets/IEditor.h"
#include "platform/resources/Sprite.h"
#include "scenarios/attributes/AttributeBundle.h"

#include <QObject>

namespace ostrel {
struct MetaVariables;
}

namespace ostrel::editor {

class DudiveroDovorid;
struct WidgetEvent;

/// One page of the editor. It shows nothing itself: it describes rows, and the controller puts them into its columns.
/// The page container owns it. Wherever a scenario or a meta record is passed, null means that none is open.
/// docs/glossary.md explains the names of pages and of their mobile (2d) and desktop (3d) forms.
class Lab : public QObject
{
public:
    NAMED_MEMBER_ENUM(TopBarLayout, "Lab.TopBarLayout", MainMenu, SubMenu, Lab, LabSelectOverlayMenu, EditOverlayMenu);

    /// The flag of the meta record that switches a page on for a scenario.
    using Switch = bool MetaVariables::*;

    static constexpr int totalNumLabs = 7;

    /// Runs once, when the whole scene has been made.
    virtual void Start() {}

    virtual void OnLabWillOpen(const ScenarioPtr&) {}
    virtual void OnLabWillOpenFirstTime(const ScenarioPtr&) { hasOpenedSinceLoad = true; }
    virtual void OnLabWillClose(const ScenarioPtr&) {}

    virtual AttributesContexts GetLeftAttributes(const ScenarioPtr& scenario) = 0;
    virtual AttributesContexts GetRightAttributes(const ScenarioPtr&) { return {}; }

    /// Switches the page off, if it can be.
    virtual void ResetToInitialValues(Scenario& scenario);

    /// A page without a switch is always on.
    virtual bool IsLabEnabled(const MetaVariables* meta) const;
    virtual void SetLabEnabled(MetaVariables& meta, bool doEnable);
    /// The reason why the page cannot be switched on yet, if there is one.
    virtual Error CanLabBeEnabled(const ScenarioPtr&) const { return Error::none; }

    virtual void OnWidgetChangedValue(const WidgetEvent& edit);

    /// What the top bar shows for the page, translated. A numbered page adds its position to its name.
    virtual QString GetTitle() const;

    /// Forgets the scenario that was open before.
    virtual void Initialise();
    void MarkDirty() { hasUnsavedChanges = true; }

    const QString& GetLabName() const { return labName; }
    const Sprite& GetIcon() const { return labIcon; }
    const Sprite& GetBackground() const { return labBackgroundImage; }
    float GetLeftWidth() const { return 2 * leftWidth; }

    /// What is shown in place of the forms while the page is off.
    AttributesContexts GetLabIntroductionUI();
    void GoEnableLab();

    /// Only a page that the chooser lists counts for unsaved changes.
    bool showInLabSelectMenu = false;
    TopBarLayout state = TopBarLayout::Lab;
    /// In English, like the description.
    QString labName;
    QString labDescription = "This lab modifies values.";
    bool hasUnsavedChanges = false;
    bool hasOpenedSinceLoad = false;
    Sprite labIcon;
    /// Without one, the backdrop of the page before stays.
    Sprite labBackgroundImage;
    /// Whether a column asks for a dark background.
    bool isLeftBlack = false;
    bool isRightBlack = false;
    float leftWidth = 0.5f;

protected:
    explicit Lab(DudiveroDovorid& controller, QString labName = "Unknown Mystery Lab", Switch labSwitch = nullptr);

    DudiveroDovorid& dudiveroDovorid;

private:
    Switch labSwitch;
};

} // namespace ostrel::editor
