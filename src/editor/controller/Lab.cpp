/*
 * Supplies the default behaviour of a page: switching it on and off for a scenario, marking it as
 * unsaved, naming it, and describing the rows that stand in for its forms while it is off. The
 * switch points to a flag in the meta record, so the page keeps no copy and reads whichever record
 * it is given. The button among those rows calls GoEnableLab, which sets the flag and then calls
 * RefreshContent on the controller.
 */
#include "editor/controller/Lab.h"

#include "editor/controller/DudiveroDovorid.h"
#include "editor/controller/Forms.h"
#include "editor/dialogs/Dialogs.h"
#include "foundation/localisation/Locale.h"
#include "scenarios/localisation/Tags.h"

namespace ostrel::editor {

Lab::Lab(DudiveroDovorid& controller, QString labName, Switch labSwitch)
    : labName(std::move(labName)), dudiveroDovorid(controller), labSwitch(labSwitch)
{}

void Lab::ResetToInitialValues(Scenario& scenario)
{
    SetLabEnabled(scenario.meta, false);
}

bool Lab::IsLabEnabled(const MetaVariables* meta) const
{
    return !labSwitch || (meta && meta->*labSwitch);
}

void Lab::SetLabEnabled(MetaVariables& meta, bool doEnable)
{
    // Writing the value that is already there returns early, so it does not mark the page as
    // unsaved.
    if (!labSwitch || meta.*labSwitch == doEnable)
        return;
    meta.*labSwitch = doEnable;
    MarkDirty();
}

void Lab::OnWidgetChangedValue(const WidgetEvent&)
{
    if (showInLabSelectMenu)
        MarkDirty();
}

QString Lab::GetTitle() const
{
    const Labs& labs = *dudiveroDovorid.labs;
    const QString name = Locale::Text<Tags::LabTitle>(labName);
    const int position = labs.GetVisualLabIndex(this);
    // A page without a number gets -1 and shows its bare name; the third of seven numbered pages
    // gets "(3/7)" after it.
    if (position < 0)
        return name;
    return name + " (" + Locale::Number(position) + "/" + Locale::Number(labs.GetVisualLabCount()) + ")";
}

void Lab::Initialise()
{
    hasUnsavedChanges = false;
    hasOpenedSinceLoad = false;
}

AttributesContexts Lab::GetLabIntroductionUI()
{
    QString text = Locale::Text<Tags::LabDescription>(labDescription);
    if (const Error reason = CanLabBeEnabled(dudiveroDovorid.OpenScenario()); reason.HasError())
        text = Locale::Text("{0}\n\nNote:\n{1}", text, reason.GetLocalisedError());

    return {AttributesContext(Bundles{
        AttributeBundle::CreateHeader(Locale::T("Editor Disabled")),
        VerbatimCopy(text),
        AttributeBundle::CreateButton(Locale::T<Tags::Button>("Enable Editor"), "icons/edit",
                                      [this] { GoEnableLab(); }),
        AttributeBundle::CreateDivider(),
    })};
}

void Lab::GoEnableLab()
{
    const ScenarioPtr& scenario = dudiveroDovorid.OpenScenario();
    if (!scenario)
        return;

    // The button is offered even when there is a reason against it, so the check has to come
    // before the flag is written.
    if (const Error reason = CanLabBeEnabled(scenario); reason.HasError()) {
        const auto showOverview = [this] { dudiveroDovorid.ShowLab(dudiveroDovorid.labs->overviewLab); };
        Dialogs::Show({.title = Locale::Text<Tags::PopupTitle>("Lab Unavailable"),
                       .description = reason.GetLocalisedError(),
                       .image = labIcon,
                       .positive = {Locale::Text<Tags::Button>("Configure"), showOverview},
                       .hasCloseButton = true});
        return;
    }
    SetLabEnabled(scenario->meta, true);
    dudiveroDovorid.RefreshContent();
}

} // namespace ostrel::editor
