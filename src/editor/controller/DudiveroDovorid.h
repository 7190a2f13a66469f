#pragma once

#include "editor/controller/EditorWindow.h"
#include "editor/controller/Labs.h"
#include "editor/publishing/ScenarioPublisher.h"

#include <deque>

namespace ostrel::editor {

/// Which columns a page is asked to fill.
enum class Columns { Left, Right, Both };
/// Whether a page is shown as a step ahead, which the history records, or as a step back along it.
enum class Step { Ahead, Back };

/// The editor's controller: it owns the open scenario, the pages and the account, and says which page is shown.
/// Showing pages is in DudiveroDovorid.cpp, saving and leaving in ...Saving.cpp, the top bar's commands in
/// ...Commands.cpp. docs/glossary.md explains its name, and the 2d and 3d of its two layouts.
class DudiveroDovorid : public EditorWindow, public IEditor
{
public:
    static constexpr const char* BAD_TOKEN_ERROR = "Bad session token";

    /// The pages and menus need the controller to be made, so they are handed over afterwards.
    virtual void Awake(Labs& pages, OverlayMenu& chooser, OverlayMenu& menu);
    /// Shows the Main Menu and renews the stored session.
    void Start();

    const ScenarioPtr& OpenScenario() const override { return scenario; }
    Device* CurrentActivity() const override { return currentActivity; }
    Lab* Active() const { return active; }

    // Pages
    void ShowLab(Lab* lab, Columns setUp = Columns::Both, Step step = Step::Ahead);
    /// Shows the active page again.
    void RefreshContent();
    void ReloadAttributes(Lab& lab, Columns columns, Scroll scroll);
    /// Drops the rows above the editor level, and draws a line between two controls.
    AttributesContexts FilterAttributes(const AttributesContexts& contexts) const;
    virtual void FocusLeftColumn();
    virtual void FocusRightColumn();
    void AddLabHistory(Lab* lab);
    void GoBack();

    // The open scenario
    void BeginEditing(ScenarioPtr opened);
    void UpdateVariableLevelUI(const Scenario& scen);
    void GoToggleVariableLevel();
    void GoLoadInitialValues();

    // Saving and leaving
    bool HasUnsavedChanges() const;
    void Save(const OnSaved& onCompleteCallback, SaveOptions options = {}) override;
    /// Goes on with something that drops the open scenario, after asking if there are changes to lose.
    void GuardUnsavedChanges(const std::function<void()>& proceed);
    void GoMainMenu();
    void ContinueToMainMenu();
    /// Drops the open scenario without a question, for when its folder is about to go.
    void CloseScenario();
    /// Answers a request to close the window; a refusal comes with a question to the user.
    bool WantsToQuit();
    void QuitApplicationWithoutPopup();

    // The top bar
    void GoToggleTopLeftMenu();
    void GoToggleTopRightMenu();
    /// False if neither menu was open.
    bool CloseMenus();
    void GoInfo() { ShowLab(labs->infoLab); }
    void GoSettings() { ShowLab(labs->settingsLab); }
    void GoLoadAndPublish() { ShowLab(labs->loadLab); }
    void GoHelp();
    virtual void GoTutorialSite();
    void GoRegister() {}
    /// Signs the test account in or out, where the installation has one.
    void GoToggleLogin();

    /// Tells the user that the game is needed, and where to get it.
    static void GoZazodAra();
    static void GoZazodAraAppStore();

    Labs* labs = nullptr;
    server::OstrelUser user;
    ScenarioPublisher publisher{user};

protected:
    explicit DudiveroDovorid(const std::vector<WidgetTemplate>& widgets);

    /// Runs at the end of `ShowLab`.
    virtual void FixLabBackground(const Lab&) {}

    void closeEvent(QCloseEvent* event) override;

    bool showBlackBackground = true;

private:
    void BindTopBar();
    void ShowForms(Lab& lab, Columns setUp, Scroll scroll);
    void ShowIntroduction(Lab& lab);
    /// Focuses the first control of the page that was just shown, once no overlay holds the focus.
    void FocusPageStart(const Lab& lab);
    void ShowVariableLevel();
    void OpenMenu(OverlayMenu& menu, Lab::TopBarLayout layout);
    void OnWidgetChangedValue(const WidgetEvent& edit);
    void OnAutomaticSignInResponse(const Error& error);
    void OnSaveCompleted(const std::vector<Error>& errors, const OnSaved& callback, SaveOptions options);
    void SaveAndQuit();
    const MetaVariables* OpenMeta() const;

    ScenarioPtr scenario;
    Lab* active = nullptr;
    /// The pages shown before the active one, the newest last.
    std::deque<Lab*> history;
    VariableLevel variableLevel = VariableLevel::Recommended;
    OverlayMenu* labSelectMenu = nullptr;
    OverlayMenu* editMenu = nullptr;
    Device* currentActivity = nullptr;

    bool isSaving = false;
    bool quitsAfterSave = false;
    bool asksBeforeQuitting = true;
    QPointer<QObject> quitQuestion;
};

} // namespace ostrel::editor
