/*
 * Checks the page that lists the scenarios on the disk and the panel that loads, duplicates,
 * deletes or publishes one of them. Tests put folders under the save root, open the list, and
 * compare the cards and the panel with what is left on the disk. Several act while a listing, a
 * picture or a double click is still in progress, so where they wait, and where they do not, is
 * part of the test. The last ones damage the folders and expect a report and no remains.
 */
#include "editor/uiwidgets/WidgetScenario.h"
#include "journeys/load/LoadPageTest.h"
#include "support/BusyWorkers.h"
#include "support/ConsoleCapture.h"
#include "support/Files.h"
#include "ui/toolkit/Image.h"

#include <QTest>

#include <sys/stat.h>

namespace ostrel::editor {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct LocalScenariosJourney : LoadPageTest, testing::WithParamInterface<EditorLayout>
{};

TEST_P(LocalScenariosJourney, ASavedScenarioIsLoadedDuplicatedAndDeletedAfterARestart)
{
    Start(GetParam());
    OpenList();
    EXPECT_TRUE(Shows("No Scenarios are available."));
    Click("Back");
    NewScenario();
    Enter("Scenario Name", "Ridge");
    Enter("Start Year", "1999");
    Command("Save");
    const QString original = Open().GetDirectory();
    MarkPublished(Open(), "7");
    const FileTree files = ReadTree(original);
    // Written after the tree was read, so the copy can only equal that tree if duplicating leaves
    // this file out.
    WriteFile(original + "/images/" + leftover, "half a picture");

    Start(GetParam());
    OpenList();
    Click("Ridge");
    Confirm("Duplicate");
    EXPECT_THAT(Text(), HasSubstr("Status: Unpublished"));
    ASSERT_EQ(Folders().size(), 2);
    // The listing may put either folder first, so the one that is not the original is taken.
    const QString copy = QDir(Root()).filePath(Folders()[original.endsWith(Folders()[0]) ? 1 : 0]);
    EXPECT_EQ(PublishItem::LoadLocalItem(copy), PublishItem());
    FileTree copied = ReadTree(copy);
    // A copy starts unpublished, so this file may differ. It is set to the original's before all
    // others are compared.
    copied[PublishItem::filename] = files[PublishItem::filename];
    EXPECT_TRUE(copied == files);

    // The panel has moved on to the copy after duplicating, so this deletes the copy and not the
    // original.
    Click("Delete");
    Answer("Cancel");
    EXPECT_TRUE(QDir(copy).exists());
    Confirm("Delete");
    EXPECT_FALSE(QDir(copy).exists());
    EXPECT_THAT(Cards(), ElementsAre("Ridge"));

    Click("Ridge");
    Click("Load");
    EXPECT_EQ(Open().GetDirectory(), original);
    EXPECT_EQ(Open().overview.start_year, 1999);
    EXPECT_FALSE(editor->HasUnsavedChanges());
}

TEST_P(LocalScenariosJourney, BackLeadsFromAPanelToItsPlaceInTheListAndThenToTheMainMenu)
{
    Start(GetParam(), {844, 390});
    for (int number = 1; number <= 12; ++number)
        Store(Format("Plan {0}", number));
    OpenList();
    // Twelve scenarios but fewer than six cells: rows are built for the visible part of the list
    // only.
    EXPECT_LT(editor->left->findChildren<CellView*>("Scenario").size(), 6);

    Click("Plan 3");
    EXPECT_THAT(Cards(), ElementsAre());
    EXPECT_THAT(screen::CutOffTexts(*editor), ElementsAre());
    BackToList();
    // Found without scrolling, so the list has come back to the place it was left at.
    EXPECT_TRUE(Shows("Plan 3"));
    EXPECT_THAT(screen::CutOffTexts(*editor), ElementsAre());

    Click("Plan 3");
    Confirm("Duplicate");
    // One Escape leads to the list even though the panel changed from the original to its copy;
    // the copy makes it 13 cards.
    user::Press(Qt::Key_Escape);
    AwaitList();
    EXPECT_EQ(Cards().size(), 13);
    Click("Back");
    EXPECT_TRUE(Shows("New Scenario"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, LocalScenariosJourney, testing::Values(EditorLayout::Mobile, EditorLayout::Desktop),
                         [](const auto& info) { return info.index == 0 ? "Mobile" : "Desktop"; });

struct LocalScenarios : LoadPageTest
{
    // Storing a scenario needs a started editor.
    void SetUp() override { Start(); }
};

TEST_F(LocalScenarios, TheListIsNewestFirstTellsWhatIsPublishedAndSkipsWhatCannotBeRead)
{
    MarkPublished(*Store("Current"), "12345678901234567890");
    // The published ticks differ from those of the last save, which marks it as changed since.
    // Without that argument the scenario's own ticks are used and it counts as up to date.
    MarkPublished(*Store("Changed"), "12345", 1);
    const ScenarioPtr bare = Store("Bare");
    // A blank id counts as unpublished, so no ID may show on the card.
    MarkPublished(*bare, " ");
    QFile::remove(bare->GetImagesDirectory() + "/preview.png");
    // A folder without "meta.json" gets no card, only a single line on the console.
    WriteFile(Root() + "/stray/notes.txt", "no scenario");
    const ConsoleCapture console;

    OpenList();
    EXPECT_THAT(Cards(), ElementsAre("Bare", "Changed", "Current"));
    EXPECT_EQ(console.Count("stray/meta.json does not exist"), 1);
    EXPECT_THAT(TextOf(Control("Bare")),
                AllOf(HasSubstr("Failed to read"), HasSubstr("Creation Date"), Not(HasSubstr("ID:"))));
    // The card cuts the ID to eight characters, while the panel shows all twenty.
    EXPECT_TRUE(screen::Texts(Control("Current")).contains("ID: 12345678"));

    for (const auto& [card, status, canPublish] :
         {std::tuple{"Bare", "Status: Unpublished", true},
          std::tuple{"Changed", "Status: Published (Unpublished changes)\nPublish ID: 12345", true},
          std::tuple{"Current", "Status: Published\nPublish ID: 12345678901234567890", false}}) {
        Click(card);
        EXPECT_THAT(Text(), HasSubstr(status));
        // Publishing is offered unless the published state is already the current one.
        EXPECT_EQ(Control("Publish").isEnabled(), canPublish) << card;
        BackToList();
    }
}

/// Cards that scroll into view show their facts at once and never wait for the disk: their pictures come from a
/// worker, so while every worker is busy the plates stay empty.
TEST_F(LocalScenarios, ACardReadsItsPictureOnAWorker)
{
    Start();
    for (int index = 0; index < 12; ++index)
        Store(Format("Valley {0}", index));
    OpenList();
    // One entry for each visible card, true when its picture has arrived. Hidden cards are
    // skipped, as they may be waiting for reuse.
    const auto pictures = [this] {
        QList<bool> shown;
        for (const WidgetScenario* card : editor->left->findChildren<WidgetScenario*>())
            if (card->isVisible())
                shown.append(!card->findChild<Image*>()->GetSprite().Texture().isNull());
        return shown;
    };
    ASSERT_THAT(pictures(), testing::Each(true));

    BusyWorkers workers;
    editor->left->scroller->SetScrollPosition(editor->left->scroller->MaxScrollPosition());
    // Lets the layout settle without waiting for the work, which cannot finish while the workers
    // are held.
    screen::Settle();
    // The list is newest first, so the first one stored stands at its end.
    EXPECT_TRUE(Shows("Valley 0"));
    // Some cards may keep a picture they already had, so one empty plate is enough.
    EXPECT_THAT(pictures(), testing::Contains(false));

    workers.Free();
    AwaitWork();
    EXPECT_THAT(pictures(), testing::Each(true));
}

TEST_F(LocalScenarios, ADoubleClickOnACardPressesNothingInThePanelThatTakesItsPlace)
{
    // Enough cards for one to lie where the panel will have its Publish button.
    for (const char* title : {"A", "B", "C", "D", "E"})
        Store(title);
    OpenList();
    Click("A");
    // Taken while the panel is shown, in window coordinates, because the button is gone once the
    // list is back.
    const QPoint publish = Control("Publish").mapTo(editor.get(), Control("Publish").rect().center());
    BackToList();

    // The first click opens the panel, so the second one falls on Publish. It must not trigger it,
    // hence no popup.
    QTest::mouseDClick(editor->windowHandle(), Qt::LeftButton, {}, publish);
    AwaitWork();
    EXPECT_TRUE(Shows("Publish"));
    EXPECT_FALSE(screen::OpenPopup());
}

TEST_F(LocalScenarios, TheKeyboardGoesFromACardToItsPanel)
{
    Store("Ridge");
    OpenList();
    Control("Ridge").setFocus();
    user::Press(Qt::Key_Return);
    user::Press(Qt::Key_Tab);
    EXPECT_EQ(screen::Focused(), "Load");
}

TEST_F(LocalScenarios, AListThatArrivesAfterThePageWasLeftIsDropped)
{
    Store("Ridge");
    // Called directly and left at once, so the list is still being read when the page goes away.
    editor->GoLoadAndPublish();
    editor->GoBack();
    AwaitList();
    EXPECT_TRUE(Shows("New Scenario"));
    EXPECT_THAT(Cards(), ElementsAre());
}

TEST_F(LocalScenarios, LoadingAsksAboutUnsavedChangesAndThenReadsWhatWasSaved)
{
    Store("Ridge");
    OpenList();
    Click("Ridge");
    Click("Load");
    Enter("Scenario Name", "Valley");
    editor->GoBack();
    AwaitList();

    // The card still says "Ridge" because the new name has not been saved yet.
    Click("Ridge");
    Click("Load");
    ASSERT_EQ(screen::OpenPopup().title, "Warning: Unsaved Changes");
    // Saves and loads the same folder. Reading it before the save was done would bring back
    // "Ridge".
    Answer("Save and Quit");
    AwaitWork();
    EXPECT_EQ(editor->Active(), editor->labs->overviewLab);
    EXPECT_EQ(Open().meta.title, "Valley");
}

TEST_F(LocalScenarios, DeletingTheOpenScenarioClosesItAndNothingSavesItBack)
{
    Store("Ridge");
    Store("Valley");
    OpenList();
    Click("Ridge");
    Click("Load");
    Enter("Start Year", "1999");
    editor->GoBack();
    AwaitList();
    Click("Back");
    OpenList();

    Click("Valley");
    // Deleting another scenario must leave the open one and its unsaved changes alone.
    Confirm("Delete");
    EXPECT_EQ(Open().meta.title, "Ridge");
    EXPECT_TRUE(editor->HasUnsavedChanges());

    Click("Ridge");
    Confirm("Delete");
    EXPECT_FALSE(editor->OpenScenario());
    // With nothing open there is no page to go back to, so further presses stay on the main menu.
    for (int press = 0; press < 3; ++press) {
        user::Press(Qt::Key_Escape);
        EXPECT_EQ(Title(), "Brask Inc. Scenario Creator");
    }
    EXPECT_TRUE(editor->WantsToQuit());
    // The changes made before the deletion must not be written now, or the deleted folder would
    // appear again.
    editor->Save({}, {.showErrors = true});
    AwaitWork();
    EXPECT_THAT(Folders(), ElementsAre());
}

TEST_F(LocalScenarios, ADamagedFolderIsReportedAndLeavesNoHalfCopy)
{
    const QString folder = Store("Ridge")->path;
    WriteFile(folder + "/overview.json", "{ cut");
    // A named pipe cannot be copied like a file, and opening it to read would block for want of a
    // writer. Duplicating has to fail here instead of hanging.
    ASSERT_EQ(::mkfifo(qPrintable(folder + "/images/not a file"), 0600), 0);
    OpenList();
    Click("Ridge");

    Click("Load");
    EXPECT_EQ(screen::OpenPopup().title, "Loading Failed");
    EXPECT_FALSE(editor->OpenScenario());
    Answer("Close");

    Confirm("Duplicate");
    EXPECT_EQ(screen::OpenPopup().title, "An error occurred during duplication.");
    // What had been copied before the failure has been removed again.
    EXPECT_THAT(Folders(), ElementsAre("Ridge"));
}

TEST_F(LocalScenarios, ARootThatCannotBeListedIsReported)
{
    // A regular file where the folder should be makes the listing itself fail, which is not the
    // same as an empty list.
    WriteFile(Root(), "a file in its place");
    OpenList();
    EXPECT_EQ(screen::OpenPopup().title, "Unable to retrieve Scenarios.");
}

} // namespace
} // namespace ostrel::editor
