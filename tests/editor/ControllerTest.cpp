/*
 * Drives the editor as a user would, with clicks, keys and answers to popups, and checks the
 * titles, popups, focus and saved files that result. The Controller fixture begins each test with
 * a new scenario and can make saving fail and work again. Tests based directly on EditorTest start
 * the editor themselves, because they need a certain layout or a setting made beforehand. Where a
 * test calls Save on the editor itself, AwaitWork has to run before the result is checked.
 */
#include "support/editor/EditorTest.h"

#include "editor/settings/GameSettings.h"
#include "platform/system/Application.h"
#include "scenarios/ScenarioSaver.h"
#include "support/Files.h"
#include "ui/popup/Popup.h"
#include "ui/toolkit/Dropdown.h"

#include <QApplication>
#include <QTest>
#include <QToolTip>

namespace ostrel::editor {
namespace {

using testing::Each;
using testing::ElementsAre;

struct Controller : EditorTest
{
    Controller() { NewScenario(); }

    /// A file where the folder of scenarios should be makes every save fail.
    static void BlockSaving() { WriteFile(ScenarioSaver::GetScenarioSaveRoot(), "in the way"); }
    // A folder cannot be created while a file has its name, so a retry can succeed only after
    // this.
    static void UnblockSaving() { QFile::remove(ScenarioSaver::GetScenarioSaveRoot()); }
};

TEST_F(Controller, BackWalksTheLastThreePagesAndClosesAMenuFirst)
{
    OpenPage("Civilian Editor");
    OpenPage("Military Editor");
    // The menu lies over the Military Editor, so the first Escape closes it and leaves the title
    // as it was.
    Click("Menu");

    QStringList titles;
    // One press closes the menu, two walk back over the pages, one leaves the scenario, and the
    // last finds nothing further to go back to.
    for (int press = 0; press < 5; ++press) {
        user::Press(Qt::Key_Escape);
        // Cuts off whatever follows the page's name in brackets.
        titles << Title().section(" (", 0, 0);
    }
    EXPECT_EQ(titles, (QStringList{"Military Editor", "Civilian Editor", "Scenario Overview",
                                   "Brask Inc. Scenario Creator", "Brask Inc. Scenario Creator"}));
}

TEST_F(Controller, APageComeBackToShowsItsOwnBackdrop)
{
    // The window alone, without the pages' rows in front of it.
    const auto backdrop = [&] {
        QImage image(editor->size(), QImage::Format_ARGB32_Premultiplied);
        editor->render(&image, {}, {}, QWidget::DrawWindowBackground);
        return image;
    };
    const QImage overview = backdrop();
    OpenPage("Civilian Editor");
    const QImage civilian = backdrop();
    OpenPage("Military Editor");
    const QImage military = backdrop();
    // Two more pages come in between, so that the first page asked for below is not the one just
    // left.
    OpenPage("Insurgent Editor");
    OpenPage("Region Editor");

    // If these looked alike, the comparisons below could pass with the wrong page's backdrop.
    EXPECT_NE(civilian, overview);
    EXPECT_NE(military, civilian);
    // The overview comes twice, each time after a different page.
    for (const auto& [page, expected] : {std::pair{"Military Editor", military},
                                         {"Scenario Overview", overview},
                                         {"Civilian Editor", civilian},
                                         {"Scenario Overview", overview}}) {
        OpenPage(page);
        EXPECT_EQ(backdrop(), expected) << page;
    }
}

TEST_F(Controller, ABackdropDrawnAheadIsTheOneDrawnAtOnce)
{
    const auto backdrop = [&] {
        QImage image(editor->size(), QImage::Format_ARGB32_Premultiplied);
        editor->render(&image, {}, {}, QWidget::DrawWindowBackground);
        return image;
    };
    // The sizes differ in proportion as well as in area. Each round ends on the Military Editor,
    // so the next one begins with a real change of page.
    for (const QSize size : {QSize(1280, 720), QSize(900, 700), QSize(1500, 600)}) {
        editor->resize(size);
        screen::Settle();
        for (const char* page : {"Civilian Editor", "Military Editor"}) {
            SCOPED_TRACE(page);
            // The page's backdrop is drawn on a worker while the page is made.
            OpenPage(page);
            const QImage drawnAhead = backdrop();
            // Once the window has had another size, it is drawn again on the spot.
            editor->resize(size + QSize(1, 0));
            // The odd size has to take effect before the old one returns, or there might be
            // nothing to draw again.
            screen::Settle();
            editor->resize(size);
            screen::Settle();
            const QImage drawnAtOnce = backdrop();
            EXPECT_EQ(drawnAhead, drawnAtOnce) << size.width();
        }
    }
}

TEST_F(Controller, BackDoesNothingBeneathAPopupAndNeverShowsAClosedScenario)
{
    Click("Reset");
    user::Press(Qt::Key_Escape);
    // An Escape that also went back would have left this page.
    EXPECT_TRUE(Title().startsWith("Scenario Overview"));
    // Escape is the popup's own "Cancel".
    EXPECT_FALSE(screen::OpenPopup());

    Command("Quit to Main Menu");
    Answer("Quit Without Saving");
    // The pages visited before belong to a scenario that is now closed, so going back must not
    // lead to them.
    user::Press(Qt::Key_Escape);
    EXPECT_EQ(Title(), "Brask Inc. Scenario Creator");
}

TEST_F(Controller, ANewScenarioDoesNotSilentlyReplaceAChangedOne)
{
    Enter("Scenario Name", "Keep me");
    // Holding on to the first scenario allows comparing it with its successor and finding its
    // folder after the editor has let go of it.
    const ScenarioPtr first = editor->OpenScenario();
    editor->GoBack();
    Click("New Scenario");
    EXPECT_EQ(screen::OpenPopup().title, "Warning: Unsaved Changes");

    Answer("Save and Quit");
    // The one answer does both: it saves the old scenario and then carries on with the new one
    // that was asked for.
    EXPECT_NE(editor->OpenScenario(), first);
    EXPECT_TRUE(ReadFile(first->GetDirectory() + "/meta.json").contains("Keep me"));
}

TEST_F(Controller, EveryKindOfChangeCountsAsUnsavedButLookingDoesNot)
{
    EnablePage("Military Editor");
    Command("Save");
    // No row has this name, so the search cannot end early at a match, and the rows it passes must
    // not count as changes.
    user::ScrollTo(*editor, "Nothing of this name");
    OpenPage("Scenario Overview");
    user::ScrollTo(*editor, "Nothing of this name");
    EXPECT_FALSE(editor->HasUnsavedChanges());

    const std::function<void()> changes[] = {
        [this] { Click("Editor Mode"); },
        [this] { Click("Add Tactic or Feature"); },
        [this] { Click("Reset"), Answer("Disable and Reset"); },
        [this] { EnablePage("Region Editor"); },
    };
    // The save after each change clears the flag, so every entry has to raise it by itself. The
    // entries run in order on the same scenario, each building on what the ones before it left.
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(editor->HasUnsavedChanges());
        Command("Save");
        EXPECT_FALSE(editor->HasUnsavedChanges());
    }
}

TEST_F(Controller, TheAdvancedLevelShowsMoreRowsAndAResetSwitchesAPageOff)
{
    EnablePage("Military Editor");
    // Counted before the switch of level, as the basis for the comparison after it.
    const int recommended = editor->left->CountTotalAttributes();
    Click("Editor Mode");
    EXPECT_GT(editor->left->CountTotalAttributes(), recommended);

    Click("Reset");
    Answer("Disable and Reset");
    // Both sides are checked: the flag in the scenario's data, and the page, which again offers to
    // be enabled.
    EXPECT_FALSE(Open().meta.hasMilitaryLab);
    EXPECT_TRUE(Shows("Enable Editor"));
}

TEST_F(Controller, AChosenGovernorGivesTheCustomNameAndPortrait)
{
    Choose("Governor", "Banker");
    // The choice takes effect only after this question is answered.
    Answer("Continue");
    EXPECT_EQ(Open().overview.custom_gov_name, "Banker");
    EXPECT_EQ(Open().overview.custom_gov_icon, "governors/governor_banker");
}

TEST_F(Controller, AFailedSaveKeepsTheScenarioOpenUntilARetrySucceeds)
{
    BlockSaving();
    Command("Quit to Main Menu");
    // The failed save must also stop the quitting that was to follow it.
    Answer("Save and Quit");
    EXPECT_TRUE(screen::OpenPopup().description.startsWith("An error occurred while saving the scenario:"));
    EXPECT_TRUE(editor->HasUnsavedChanges());

    UnblockSaving();
    // The retry resumes the whole request, so after the save it goes on to the start screen.
    Answer("Retry");
    EXPECT_EQ(Title(), "Brask Inc. Scenario Creator");
}

TEST_F(Controller, ClosingTheWindowAsksOnceAndQuitsOnlyAfterAGoodSave)
{
    BlockSaving();
    editor->close();
    // This second request arrives while the question of the first is still open, and must not add
    // another.
    editor->close();
    Answer("Save & Quit");
    EXPECT_TRUE(editor->isVisible());

    UnblockSaving();
    Answer("Retry");
    EXPECT_FALSE(editor->isVisible());
    // A window that closed without writing the scenario would pass the check above but not this
    // one.
    EXPECT_FALSE(Open().HasNeverBeenSaved());
}

TEST_F(Controller, AQuitRequestDuringASaveWaitsForIt)
{
    editor->Save({}, {.showErrors = true});
    // The save is still running, so the window refuses to close for now but remembers the request.
    // Once the work is done it closes without being asked again.
    EXPECT_FALSE(editor->close());
    AwaitWork();
    EXPECT_FALSE(editor->isVisible());
    // Shows that the save was finished and not abandoned for the sake of quitting.
    EXPECT_FALSE(Saved("meta.json").isEmpty());
}

TEST_F(Controller, ATemporarySaveLeavesTheScenarioFolderAndItsChangesAlone)
{
    Enter("Scenario Name", "Ridge");
    Command("Save");
    const QString folder = Open().GetDirectory();
    const QByteArray saved = ReadFile(folder + "/meta.json");
    RestartAndLoad(EditorLayout::Mobile);
    // If the scenario had come back in another folder, the comparison of the saved file below
    // would prove nothing.
    ASSERT_EQ(Open().meta.UniqueDir(), folder);

    Enter("Scenario Name", "Valley");
    editor->Save({}, {.showErrors = true, .temporary = true});
    AwaitWork();
    EXPECT_EQ(ReadFile(folder + "/meta.json"), saved);
    // The scenario's own folder still holds "Ridge", so the change to "Valley" has to remain
    // unsaved.
    EXPECT_TRUE(editor->HasUnsavedChanges());
    // The copy keeps the folder's name but lies in the cache.
    const QString copy = Application::TemporaryCachePath() + "/scenarios/" + QFileInfo(folder).fileName();
    EXPECT_TRUE(ReadFile(copy + "/meta.json").contains("Valley"));
}

TEST_F(Controller, ARetriedTemporarySaveIsStillTemporary)
{
    Enter("Scenario Name", "Ridge");
    Command("Save");
    const QString folder = Open().GetDirectory();
    const QByteArray saved = ReadFile(folder + "/meta.json");
    const QString copies = Application::TemporaryCachePath() + "/scenarios";
    // Blocks only the folder of temporary copies, in the same way as BlockSaving does for the real
    // one.
    WriteFile(copies, "in the way");

    Enter("Scenario Name", "Valley");
    editor->Save({}, {.showErrors = true, .temporary = true});
    AwaitWork();
    QFile::remove(copies);
    Answer("Retry");
    AwaitWork();
    // A retry that lost the temporary option would have written "Valley" here.
    EXPECT_EQ(ReadFile(folder + "/meta.json"), saved);
    EXPECT_TRUE(editor->HasUnsavedChanges());
    EXPECT_TRUE(ReadFile(copies + "/" + QFileInfo(folder).fileName() + "/meta.json").contains("Valley"));
}

TEST_F(Controller, EachWayATestCanFailIsNamed)
{
    BlockSaving();
    Command("Test");
    Answer("Save & Test");
    // A test run saves first, and a failed save must end it before anything is launched.
    EXPECT_THAT(device->launchedArchives, testing::IsEmpty());
    UnblockSaving();

    // The device can answer with a plain string or with an Error. The first leads to "Failed to
    // test", the second to "Failed to launch" with the error's text as the description.
    device->launchAnswer = QString("No game");
    Answer("Retry");
    EXPECT_EQ(screen::OpenPopup().title, "Failed to test");
    user::Press(Qt::Key_Escape);

    device->launchAnswer = Error("Broken");
    // The retry above has saved the scenario, so this time no question about saving comes first.
    Command("Test");
    EXPECT_EQ(screen::OpenPopup().title, "Failed to launch");
    EXPECT_EQ(screen::OpenPopup().description, "Broken");
}

/// The look of each answer of the topmost popup, in the order in which they stand.
std::vector<std::pair<QString, Button::Kind>> Answers()
{
    std::vector<std::pair<QString, Button::Kind>> answers;
    // The search is limited to the current popup, so a button of the same name on the page beneath
    // is not mistaken for the answer.
    for (const QString& name : screen::OpenPopup().buttons)
        answers.emplace_back(name, screen::Find<Button>(*Popup::Current(), name)->GetKind());
    return answers;
}

TEST_F(Controller, OnlyTheAnswerThatDestroysIsRed)
{
    using enum Button::Kind;
    using Looks = std::vector<std::pair<QString, Button::Kind>>;
    Click("Reset");
    EXPECT_EQ(Answers(), (Looks{{"Cancel", Neutral}, {"Disable and Reset", Danger}}));
    Answer("Cancel");

    Enter("Scenario Name", "Ridge");
    Command("Quit to Main Menu");
    EXPECT_EQ(Answers(), (Looks{{"Quit Without Saving", Danger}, {"Save and Quit", Primary}}));
    // Saving is also what puts "Ridge" in the list opened next.
    Answer("Save and Quit");

    OpenList();
    Click("Ridge");
    Click("Delete");
    EXPECT_EQ(Answers(), (Looks{{"Cancel", Neutral}, {"Confirm", Danger}}));
    Answer("Cancel");
    // The same word, "Confirm", was red for deleting and is not for duplicating: the look follows
    // from what the answer does, not from its label.
    Click("Duplicate");
    EXPECT_EQ(Answers(), (Looks{{"Cancel", Neutral}, {"Confirm", Primary}}));
}

TEST_F(EditorTest, IconButtonsOfTheTopBarNameThemselvesAndStayBesideThePageChooser)
{
    Start(EditorLayout::Desktop);
    NewScenario();
    Click("Pages");
    // While the page chooser is open these buttons stay in view but take no input.
    for (const char* name : {"Help", "Information", "Reset"}) {
        EXPECT_TRUE(Shows(name)) << name;
        EXPECT_FALSE(Control(name).isEnabled()) << name;
    }
    Click("Close");

    // The names show even while another window has the keyboard.
    QWidget other;
    other.show();
    other.activateWindow();
    // Hovering before the other window is active would only test the ordinary case.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    for (const char* name : {"Reset", "Help", "Information", "Menu", "Pages"}) {
        user::Hover(Control(name));
        // A tooltip appears after a delay, so this polls. Comparing the text keeps the previous
        // button's tooltip from passing for this one.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QToolTip::isVisible() && QToolTip::text() == name; })) << name;
    }
}

TEST_F(EditorTest, TheTopBarButtonsDimmedByThePageChooserComeBackHoweverItCloses)
{
    Start(EditorLayout::Desktop);
    NewScenario();
    const std::vector<std::pair<const char*, std::function<void()>>> closings{
        {"Escape", [] { user::Press(Qt::Key_Escape); }},
        {"Close", [&] { Click("Close"); }},
        {"a page", [&] { Click("Civilian Editor"); }},
    };
    for (const auto& [way, close] : closings) {
        // The chooser is opened anew for each way of closing it, which dims the buttons again.
        Click("Pages");
        close();
        for (const char* name : {"Help", "Information", "Reset"})
            EXPECT_TRUE(Control(name).isEnabled()) << name << " after closing by " << way;
    }
}

TEST_F(Controller, ArrowsMoveWithinTheMenusAndAPageStartsAtItsFirstControl)
{
    const auto walk = [](std::initializer_list<Qt::Key> keys) {
        // The focus before the first key is recorded too, so five keys give six names.
        QStringList visited{screen::Focused()};
        for (const Qt::Key key : keys) {
            user::Press(key);
            visited << screen::Focused();
        }
        return visited;
    };
    using enum Qt::Key;
    Click("Menu");
    // The fourth Down wraps from the last entry to "Test", and Up wraps back again.
    EXPECT_THAT(walk({Key_Down, Key_Down, Key_Down, Key_Down, Key_Up}),
                ElementsAre("Test", "Save", "Settings", "Quit to Main Menu", "Test", "Quit to Main Menu"));
    user::Press(Key_Escape);

    Click("Pages");
    EXPECT_THAT(walk({Key_Down, Key_Down, Key_Up}),
                ElementsAre("Scenario Overview", "Civilian Editor", "Military Editor", "Civilian Editor"));
    user::Press(Key_Return);
    EXPECT_TRUE(Title().startsWith("Civilian Editor"));
    // The page has not been enabled yet, so this is its first control.
    EXPECT_EQ(screen::Focused(), "Enable Editor");
}

TEST_F(EditorTest, APageOpenedByAPopupStartsAtItsFirstControlOnceThePopupCloses)
{
    // Has to be set before the scenario is made, since it brings up the question about the
    // tutorial.
    GameSettings::sharedInstance().isFirstTime = true;
    Start();
    Click("New Scenario");
    ASSERT_EQ(screen::OpenPopup().buttons, QStringList({"Tutorial", "Continue"}));
    user::Press(Qt::Key_Return);
    EXPECT_FALSE(screen::OpenPopup());
    EXPECT_TRUE(Title().startsWith("Scenario Overview"));
    // The page was opened while the popup had the focus, so its first control can take it only
    // after the popup has closed.
    EXPECT_EQ(screen::Focused(), "Scenario Name");
}

TEST_F(Controller, EveryLanguageHasAPictureOfItsOwnOrNone)
{
    const auto pictures = [&](const QString& name) {
        QStringList names;
        // The cast to a reference throws if the control is no dropdown, so a wrong control cannot
        // pass as an empty list.
        for (const Dropdown::Option& option : dynamic_cast<Dropdown&>(Control(name)).Options())
            names << (option.image ? option.image.Name() : QString());
        return names;
    };
    const QStringList scenarioLanguages = pictures("Scenario Language");
    EXPECT_EQ(scenarioLanguages.size(), 12);
    // A set drops duplicates, so equal sizes mean that no two languages share a picture.
    EXPECT_EQ(QSet(scenarioLanguages.begin(), scenarioLanguages.end()).size(), scenarioLanguages.size());
    // One missing picture would still count as a distinct name above, so it is ruled out here.
    EXPECT_FALSE(scenarioLanguages.contains(QString()));

    editor->GoBack();
    Click("Settings");
    EXPECT_THAT(pictures("Language Select"), Each(QString()));
}

} // namespace
} // namespace ostrel::editor
