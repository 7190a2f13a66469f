/*
 * Follows one scenario from creation through edits on several pages to the test run, once for each
 * layout. The edits are made through the controls, saved by way of the unsaved changes popup, and
 * then looked up as text in the saved files. At the end the archive handed to the device is
 * unpacked and compared with what was saved.
 */
#include "support/editor/EditorTest.h"

#include "foundation/io/ZipManager.h"
#include "support/Files.h"

#include <QTemporaryDir>

namespace ostrel::editor {
namespace {

using testing::HasSubstr;

struct EditingJourney : EditorTest, testing::WithParamInterface<EditorLayout>
{
    std::string SavedText(const QString& file) const { return Saved(file).toStdString(); }
};

TEST_P(EditingJourney, WhatIsEditedOnEveryPageIsSavedAndHandedToTheGame)
{
    Start(GetParam());
    EXPECT_EQ(Title(), "Brask Inc. Scenario Creator");
    NewScenario();

    // The braces are typed but not kept: the saved title is "Käsefeld x".
    Enter("Scenario Name", "Käsefeld {x}");
    Choose("Difficulty", "Brutal");
    Click("Cheats");
    Enter("Start Year", "1999");
    Click("Add Tactic or Feature");
    Enter("Name", "First");
    Click("Add Tactic or Feature");
    ASSERT_EQ(Open().overview.perks.size(), 2u);
    // The title is set in the data directly, so that the entry left after deleting the first can
    // be recognised in the saved file.
    Open().overview.perks[1]->title = "Second";
    user::Click(*screen::FindAll(*editor, "Delete").first());

    // The Region Editor comes last because the rate entered next is on its page.
    for (const char* page : {"Civilian Editor", "Military Editor", "Insurgent Editor", "Region Editor"})
        EnablePage(page);
    Enter("Rate", "1.25");
    Click("Editor Mode");

    Command("Test");
    EXPECT_EQ(screen::OpenPopup().title, "Warning: Unsaved Changes");
    Answer("Save & Test");
    AwaitWork();

    EXPECT_FALSE(screen::OpenPopup());
    EXPECT_FALSE(editor->HasUnsavedChanges());
    EXPECT_THAT(SavedText("meta.json"), HasSubstr(R"("title":"Käsefeld x")"));
    EXPECT_THAT(SavedText("meta.json"), HasSubstr(R"("variableLevel":1)"));
    EXPECT_THAT(SavedText("meta.json"),
                HasSubstr(R"("hasCivilianLab":true,"hasMilitaryLab":true,"hasInsurgentLab":true)"));
    EXPECT_THAT(SavedText("overview.json"),
                HasSubstr(R"("difficulty":3,"enable_cheats":false,"enable_advisors":true,"start_year":1999)"));
    EXPECT_THAT(SavedText("overview.json"), HasSubstr(R"("perks":[{"perkType":0,"title":"Second")"));
    EXPECT_THAT(SavedText("region.json"), HasSubstr(R"("intel_change_mod":1.25)"));

    ASSERT_EQ(device->launchedArchives.size(), 1);
    const QTemporaryDir unpacked;
    ASSERT_EQ(ZipManager::DecompressZipArchive(device->launchedArchives[0], unpacked.path()), Error::none);
    // Compares whole contents, so the game has to receive exactly the bytes that were saved.
    EXPECT_EQ(ReadFile(unpacked.filePath("overview.json")), Saved("overview.json"));
}

// The index follows the order of the values, so both have to change together.
INSTANTIATE_TEST_SUITE_P(Layouts, EditingJourney, testing::Values(EditorLayout::Mobile, EditorLayout::Desktop),
                         [](const auto& info) { return info.index == 0 ? "Mobile" : "Desktop"; });

} // namespace
} // namespace ostrel::editor
