/*
 * Plays one continuous story through the user interface against a RunningService: a scenario is
 * made, published, renamed, updated, deleted, imported again and withdrawn, and the account is
 * opened before and deleted after. Every stage builds on what the one before left on the disk, on
 * the service and on the screen, so the steps cannot be reordered or run alone.
 */
#include "journeys/load/LoadPageTest.h"
#include "support/Files.h"
#include "support/online/RunningService.h"
#include "ui/toolkit/Buttons.h"
#include "ui/toolkit/Overlay.h"

#include <QTest>

namespace ostrel::editor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct PublishingJourney : LoadPageTest
{
    static constexpr const char* email = "player@example.org";
    static constexpr const char* password = "a long password";

    void SignUp()
    {
        Enter("User Name", "player");
        Enter("Email", email);
        Enter("Password", password);
        Enter("Confirm Password", password);
        Click("Confirm Terms and Conditions");
        Click("Confirm");
        ASSERT_EQ(screen::OpenPopup().title, "Confirm Account creation");
        Answer("OK");
        ASSERT_TRUE(RunningService::FollowLink(service.LastLinkTo(email)));
    }

    void LogIn()
    {
        Enter("Email", email);
        Enter("Password", password);
        Click("Log in");
        AwaitList();
    }

    /// Waits for the stored session to be renewed.
    void Restart()
    {
        Start();
        // Waiting for IsLoggedIn() would not do, because a stored session counts as logged in even
        // before the service has renewed it. The user id stays 0 until then.
        ASSERT_TRUE(QTest::qWaitFor([this] { return editor->user.UserId() != 0; }, 60'000));
    }

    void Publish(const QString& card)
    {
        Click(card);
        Click("Publish");
        AwaitWork();
    }

    static FileTree ContentOf(const QString& folder)
    {
        FileTree files = ReadTree(folder);
        // The record of the publication belongs to this device and changes with each upload or
        // import, so it is left out when contents are compared.
        files.remove(PublishItem::filename);
        return files;
    }

    RunningService service;
};

TEST_F(PublishingJourney, FromSigningUpToDeletingTheAccount)
{
    NewScenario();
    Enter("Scenario Name", "Ridge");
    Command("Save");
    const QString folder = Open().GetDirectory();
    Command("Quit to Main Menu");
    OpenList();

    Publish("Ridge");
    ASSERT_EQ(screen::OpenPopup().title, "Register for Ostrel Kyvex");
    Answer("Sign Up");
    SignUp();
    BackToList();
    Publish("Ridge");
    Answer("Log In");
    LogIn();
    ASSERT_TRUE(editor->user.IsLoggedIn());

    Restart();
    OpenList();
    Publish("Ridge");
    ASSERT_EQ(screen::OpenPopup().description, "Scenario published!");
    // The question that follows waits for the news to be read, and is not drawn beneath it.
    EXPECT_EQ(Overlay::Stack().size(), 1);
    Answer("OK");
    EXPECT_EQ(screen::OpenPopup().title, "Rate App");
    Answer("No thanks");
    // Nothing has changed since the upload, so there is nothing to publish; the new name given
    // below makes the button usable again.
    EXPECT_FALSE(Control("Publish").isEnabled());
    const QString id = PublishItem::LoadLocalItem(folder).value().ostrelPublishId;

    Click("Load");
    Enter("Scenario Name", "Ridge II");
    Command("Save");
    Command("Quit to Main Menu");
    // Read before the leftover file is written. The comparison after the import therefore fails if
    // that file was uploaded along with the scenario.
    const FileTree content = ContentOf(folder);
    WriteFile(folder + '/' + leftover, "half a section");
    OpenList();
    EXPECT_THAT(Cards(), ElementsAre("Ridge II"));
    Publish("Ridge II");
    Answer("OK");
    EXPECT_FALSE(screen::OpenPopup());
    // The second upload updates the same publication instead of creating another.
    EXPECT_EQ(PublishItem::LoadLocalItem(folder).value().ostrelPublishId, id);

    Confirm("Delete");
    EXPECT_THAT(Folders(), ElementsAre());
    // The folder is gone, and the card that remains is the one of the publication online, which
    // the import below brings back.
    EXPECT_THAT(Cards(), ElementsAre("Ridge II"));
    Click("Ridge II");
    Confirm("Import");
    // An imported scenario is filed under its publication's id, not under the folder name it had
    // before.
    EXPECT_THAT(Folders(), ElementsAre("scenario_" + id));
    EXPECT_TRUE(ContentOf(Root() + "/scenario_" + id) == content);
    EXPECT_THAT(Text(), HasSubstr("Status: Published\nPublish ID: " + id.toStdString()));

    Confirm("Unpublish");
    EXPECT_EQ(screen::OpenPopup().description, "Scenario has been unpublished.");
    Answer("Close");
    EXPECT_EQ(PublishItem::LoadLocalItem(Root() + "/scenario_" + id), PublishItem());
    Confirm("Delete");
    EXPECT_TRUE(Shows("No Scenarios are available."));

    Click("Back");
    Click("Settings");
    // Deleting the account must not look like signing out.
    const auto inkOf = [&](const QString& row) { return dynamic_cast<LabelButton&>(Control(row)).label->TextColor(); };
    EXPECT_EQ(inkOf("Sign out"), Theme::accent);
    EXPECT_EQ(inkOf("Delete Ostrel Kyvex account"), Theme::danger);
    Click("Delete Ostrel Kyvex account");
    Answer("Yes");
    ASSERT_TRUE(QTest::qWaitFor([] { return screen::OpenPopup().title == "Check Your Email"; }, 60'000));
    Answer("OK");
    ASSERT_TRUE(RunningService::FollowLink(service.LastLinkTo(email)));
    Click("Login");
    // The same email and password worked earlier, so the error shows that the account no longer
    // exists.
    LogIn();
    EXPECT_EQ(screen::OpenPopup().title, "Error");
    EXPECT_FALSE(editor->user.IsLoggedIn());
}

} // namespace
} // namespace ostrel::editor
