/*
 * Runs the editor window: it holds the open scenario, the active page, the pages to go back to and
 * the variable level, and fills the two columns from them. Opening a scenario, going back,
 * refreshing and starting all pass through ShowLab, which leaves the old page, switches the top
 * bar and shows either the forms of the new page or its introduction. Awake has to come first, as
 * it stores the pages that the other methods use, and Start follows it. Until BeginEditing is
 * given a scenario, the pages are asked with a null one.
 */
#include "editor/controller/DudiveroDovorid.h"

#include "editor/native/NativeTools.h"
#include "editor/settings/GameSettings.h"
#include "foundation/enums/Reflection.h"
#include "foundation/extensions/SceneSearch.h"
#include "foundation/localisation/Locale.h"
#include "foundation/logging/Log.h"
#include "online/ServiceAddresses.h"
#include "platform/frames/FrameClock.h"
#include "scenarios/Scenario.h"
#include "scenarios/ScenarioSaver.h"
#include "ui/popup/Popup.h"
#include "ui/toolkit/Overlay.h"
#include "ui/toolkit/TabOrder.h"

namespace ostrel::editor {
namespace {

constexpr std::size_t historyCapacity = 3;
constexpr QColor darkColor = Theme::cloak;
constexpr QColor clearColor{0, 0, 0, 0};

bool IsInput(const BundlePtr& bundle)
{
    return bundle->MetaAs<InputPropertyAttribute>() != nullptr;
}

} // namespace

// The account address is read at construction, so Options::Apply has to run before the window is
// made.
DudiveroDovorid::DudiveroDovorid(const std::vector<WidgetTemplate>& widgets)
    : EditorWindow(widgets), user(server::ServiceAddresses::Account())
{}

void DudiveroDovorid::Awake(Labs& pages, OverlayMenu& chooser, OverlayMenu& menu)
{
    labs = &pages;
    labSelectMenu = &chooser;
    editMenu = &menu;
    AddMenu(chooser, Qt::AlignLeft);
    AddMenu(menu, Qt::AlignRight);

    FrameClock::SetTargetFrameRate(60);
    Log::Info("root: {0}", ScenarioSaver::GetScenarioSaveRoot());
    // Gives an early Back somewhere to lead. Leaving the main menu later does not enter it twice,
    // since AddLabHistory skips a repeat of the last entry.
    AddLabHistory(labs->mainMenuLab);
    BindTopBar();
    for (const WidgetSystem* column : {left, right})
        connect(column, &WidgetSystem::onWidgetChangedValue, this, &DudiveroDovorid::OnWidgetChangedValue);
}

void DudiveroDovorid::Start()
{
    for (Lab* lab : labs->GetAllLabs())
        lab->Start();
    ShowLab(labs->mainMenuLab);

    user.LoadFromUserSettings();
    if (user.IsLoggedIn())
        user.ExtendSession([this](const Error& error) { OnAutomaticSignInResponse(error); });
    currentActivity = NativeTools::droidTools();
}

void DudiveroDovorid::OnAutomaticSignInResponse(const Error& error)
{
    // Only a refused token ends the stored session. After success or another error, such as a lost
    // connection, it is kept.
    if (error.GetLocalisedError() != BAD_TOKEN_ERROR)
        return;

    GameSettings& settings = GameSettings::sharedInstance();
    settings.user.sessionId.clear();
    settings.Save();
    // Read again only after the session id has been cleared, or the user would take up the refused
    // one once more.
    user.LoadFromUserSettings();
}

void DudiveroDovorid::ShowLab(Lab* lab, Columns setUp, Step step)
{
    if (!lab)
        return Log::Error("Prevented from showing 'null' lab.");
    Log::Info("Showing lab: {0}", Utils::GetSceneObjectPath(lab));

    // Showing the active page again is a refresh: it ends no typing, adds no history and does not
    // close the page.
    const bool isAnotherPage = lab != active;
    if (isAnotherPage && active) {
        // What is still being typed belongs to the page that is left.
        EndEditing();
        // Going back records nothing. If it did, the page just left would be the next target, and
        // Back would swing between two pages.
        if (step == Step::Ahead)
            AddLabHistory(active);
        active->OnLabWillClose(scenario);
    }
    titleScreen->Hide();
    FocusLeftColumn();
    active = lab;
    topBar->Switch(lab->state);
    topBar->labIcon->SetSprite(lab->GetIcon());
    SetBackground(lab->GetBackground());

    // A refresh keeps the scroll position, so that an edit does not throw the user back to the
    // top. A step back starts at the top even when it leads to the same page.
    if (lab->IsLabEnabled(OpenMeta()))
        ShowForms(*lab, setUp, isAnotherPage || step == Step::Back ? Scroll::ToTop : Scroll::Keep);
    else
        ShowIntroduction(*lab);
    topBar->SetTitle(lab->GetTitle());
    if (lab->state == Lab::TopBarLayout::MainMenu)
        titleScreen->Show();
    FixLabBackground(*lab);
    // A keyboard user goes on from the top of the new page, not from wherever the last one left the focus.
    if (isAnotherPage)
        FocusPageStart(*lab);
}

void DudiveroDovorid::FocusPageStart(const Lab& lab)
{
    if (!Overlay::Topmost())
        return void(TabOrder::Step(*left, nullptr, TabDirection::Forward));
    // A popup whose answer opened the page closes after it, and would give the focus back to the page that is gone.
    if (Popup* popup = Popup::Current(); popup && Overlay::Topmost() == popup)
        connect(popup, &Popup::Closed, this, [this, page = &lab] {
            // Another page may have been opened before the popup closed; the focus is then no
            // longer this page's to take. The repeated call also checks again for an overlay on
            // top.
            if (active == page)
                FocusPageStart(*page);
        });
}

void DudiveroDovorid::ShowForms(Lab& lab, Columns setUp, Scroll scroll)
{
    left->SetBackground(showBlackBackground && lab.isLeftBlack ? darkColor : clearColor);
    right->SetBackground(showBlackBackground && lab.isRightBlack ? darkColor : clearColor);
    if (!lab.hasOpenedSinceLoad)
        lab.OnLabWillOpenFirstTime(scenario);
    // Runs before the rows are read, so that what the page changes here already shows in them.
    lab.OnLabWillOpen(scenario);
    left->SetFlexibleWidth(lab.GetLeftWidth());
    ReloadAttributes(lab, setUp, scroll);
}

void DudiveroDovorid::ShowIntroduction(Lab& lab)
{
    // The page may have been a map or a grid until it was switched off.
    for (BGLayoutWidgetSystem* column : {left, right})
        column->SetRaycastZoneActive(true);
    left->SetBackground(showBlackBackground ? darkColor : clearColor);
    left->SetFlexibleWidth(1);
    left->SetAttributes(lab.GetLabIntroductionUI());
    right->SetBackground(clearColor);
    right->Clear(Refresh::Now);
}

void DudiveroDovorid::RefreshContent()
{
    if (!active)
        return Log::Error("RefreshContent: Not invoking ShowLab(active), there's no active lab.");
    ShowLab(active);
}

void DudiveroDovorid::ReloadAttributes(Lab& lab, Columns columns, Scroll scroll)
{
    // Repeats the check of ShowLab because UpdateVariableLevelUI comes here directly, possibly
    // while a page without a scenario or a switched-off page is active.
    if (lab.showInLabSelectMenu && (!scenario || !lab.IsLabEnabled(OpenMeta())))
        return;
    // Both tests work by exclusion: Both passes each of them, Left only this one and Right only
    // the next.
    if (columns != Columns::Right)
        left->SetAttributes(FilterAttributes(lab.GetLeftAttributes(scenario)), scroll);
    if (columns != Columns::Left)
        right->SetAttributes(FilterAttributes(lab.GetRightAttributes(scenario)), scroll);
}

AttributesContexts DudiveroDovorid::FilterAttributes(const AttributesContexts& contexts) const
{
    const BundlePtr divider = AttributeBundle::CreateDividerLight();
    AttributesContexts filtered;
    for (const AttributesContext& context : contexts) {
        Bundles kept;
        for (const BundlePtr& bundle : context.attributes) {
            // A bundle at the current level stays; only those above it are dropped.
            if (bundle->variableLevel > variableLevel)
                continue;
            // Looks at the last bundle kept, not at the neighbour in the source. Input, hidden
            // header, input thus becomes input, divider, input, and no divider is left beside a
            // row that was dropped.
            if (!kept.empty() && IsInput(kept.back()) && IsInput(bundle))
                kept.push_back(divider);
            kept.push_back(bundle);
        }
        filtered.emplace_back(context.context, std::move(kept));
    }
    return filtered;
}

void DudiveroDovorid::FocusLeftColumn()
{
    right->hide();
    left->show();
}

void DudiveroDovorid::FocusRightColumn()
{
    left->hide();
    right->show();
}

void DudiveroDovorid::AddLabHistory(Lab* lab)
{
    // A page that has entered itself for a detail view is not entered again: each Back must lead somewhere else.
    if (!lab || (!history.empty() && history.back() == lab))
        return;
    history.push_back(lab);
    // With a capacity of 3, entering D after A, B and C leaves B, C and D.
    if (history.size() > historyCapacity)
        history.pop_front();
}

void DudiveroDovorid::GoBack()
{
    // The pages of a scenario that has been closed have nothing to show.
    while (!scenario && !history.empty() && history.back()->showInLabSelectMenu)
        history.pop_back();

    if (history.empty()) {
        Log::Warning("Can't go back. The 'history' of labs shown is empty.");
        // The history is short, and a Back button that is on screen must lead somewhere.
        if (!topBar->buttonBack->isHidden())
            ShowLab(scenario ? labs->overviewLab : labs->mainMenuLab, Columns::Both, Step::Back);
        return;
    }
    Lab* previous = history.back();
    // Taken out before the page is shown, so that the next Back goes one step further: from Zone
    // with Main and Overview stored, Overview opens and Main remains.
    history.pop_back();
    ShowLab(previous, Columns::Both, Step::Back);
}

void DudiveroDovorid::OnWidgetChangedValue(const WidgetEvent& edit)
{
    // The page comes first, since its handling of the edit may be what changes the scenario's
    // level compared below.
    if (active)
        active->OnWidgetChangedValue(edit);
    // As long as the level is the same, the rows stay as they are and the widget being edited is
    // not rebuilt.
    if (!scenario || scenario->meta.variableLevel == variableLevel)
        return;

    variableLevel = scenario->meta.variableLevel;
    Log::Info("Advanced status changed. Updating UI to: '{0}' variable level.", variableLevel);
    if (!active)
        return Log::Error("OnWidgetChangedValue: Not invoking ShowLab(active), there's no active lab.");
    ShowVariableLevel();
    ShowLab(active);
}

void DudiveroDovorid::BeginEditing(ScenarioPtr opened)
{
    // Ends the typing while the previous scenario is still held, so that it does not end up in the
    // new one.
    EndEditing();
    scenario = std::move(opened);
    for (Lab* lab : labs->GetAllLabs())
        lab->Initialise();
    // Set before the page is shown, because FilterAttributes goes by this copy and not by the
    // scenario.
    variableLevel = scenario->meta.variableLevel;
    ShowVariableLevel();
    ShowLab(labs->overviewLab);
}

void DudiveroDovorid::UpdateVariableLevelUI(const Scenario& scen)
{
    variableLevel = scen.meta.variableLevel;
    ShowVariableLevel();
    // Reloads the rows alone; going through ShowLab would also run the page's opening steps.
    if (active)
        ReloadAttributes(*active, Columns::Both, Scroll::Keep);
}

void DudiveroDovorid::ShowVariableLevel()
{
    const std::optional<DataOption> option = VariableLevelDataSource().GetOption(variableLevel);
    if (!option)
        return;

    const UiOption look = option->GetUiOption();
    LabelIconButton& button = *topBar->buttonVariableLevel;
    button.icon->SetSprite(look.image);
    button.label->SetText(Locale::Text("<b>Editor Mode:</b>") + '\n' + look.text);
    // The visible label carries markup, so assistive tools get a plain name, with the mode as its
    // description.
    button.setAccessibleName(Locale::Text("Editor Mode"));
    button.setAccessibleDescription(look.text);
}

void DudiveroDovorid::GoToggleVariableLevel()
{
    if (!scenario)
        return Log::Warning("Cannot toggle editor mode. No scenario is loaded.");

    // After the last level comes the first again. The call below copies the new level, so the next
    // edit finds both equal and causes no second rebuild.
    scenario->meta.variableLevel = Utils::NextEnumValueWithWrapAround(scenario->meta.variableLevel);
    labs->overviewLab->MarkDirty();
    UpdateVariableLevelUI(*scenario);
}

// Points into the open scenario, so the result must not be kept beyond it. It is null while none
// is open, and IsLabEnabled has to accept that.
const MetaVariables* DudiveroDovorid::OpenMeta() const
{
    return scenario ? &scenario->meta : nullptr;
}

} // namespace ostrel::editor
