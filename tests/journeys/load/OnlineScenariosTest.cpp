/*
 * Drives the editor's load page against a scripted server and checks the cards, popups, page text
 * and files that result. SetUp signs in and stores one local scenario; a test then queues the
 * server's replies ahead of the action that uses them, because they are handed out in the order
 * they were queued. Snapshots of the scenario root, taken before and after, show that a failed or
 * abandoned operation changed no file. The last two tests call ScenarioPublisher directly instead
 * of going through the page.
 */
#include "editor/settings/GameSettings.h"
#include "journeys/load/LoadPageTest.h"
#include "support/ConsoleCapture.h"
#include "support/Files.h"
#include "support/online/ScriptedServer.h"
#include "ui/popup/Popup.h"

#include <QTest>

namespace ostrel::editor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// A user who is signed in, with "Ridge" on the device, against a server that says what the test wants.
struct OnlineScenarios : LoadPageTest
{
    static constexpr const char* accepted = R"({"ok":true,"createdIds":[9]})";
    // Id 7 is the one that OpenListWithPublications records for the local scenario, so there it
    // yields no card of its own.
    static constexpr const char* publications = R"({"scenarioMetaDataArray":[
        {"uniqId":7,"title":"Ridge"},
        {"uniqId":4711,"title":"Coast","dateUpdated":"12/15/2023 12:00:00"},
        {"uniqId":8,"title":"Delta","dateUpdated":"2023-12-31"}]})";

    void SetUp() override
    {
        Start();
        server.Answer(R"({"ok":true,"uid":3,"sid":"secret-session","username":"player"})");
        ASSERT_FALSE(Await<NetworkError>([&](auto done) {
                         editor->user.Login("player@example.org", "a long password", done);
                     }).HasError());
        ridge = Store("Ridge");
    }

    void OpenListWithPublications()
    {
        MarkPublished(*ridge, "7", 1);
        server.Answer(publications);
        OpenList();
    }

    void Publish()
    {
        Click("Publish");
        AwaitWork();
    }

    // The link points back at the scripted server, so an import uses up two replies: this one,
    // then the archive itself.
    void OfferDownload() { server.Answer(R"({"downloadUrl":")" + server.Url().toUtf8() + R"(/archive"})"); }

    ScriptedServer server;
    ScenarioPtr ridge;
};

TEST_F(OnlineScenarios, PublicationsThatAreNotOnTheDeviceFollowTheLocalCards)
{
    const ConsoleCapture console;
    OpenListWithPublications();
    EXPECT_THAT(Cards(), ElementsAre("Ridge", "Coast", "Delta"));
    EXPECT_THAT(TextOf(Control("Coast")), HasSubstr("Dec 2023"));
    // Coast shows its month, so the two complaints belong to Ridge, which has no date, and Delta,
    // whose date starts with the year. Both are listed all the same.
    EXPECT_EQ(console.Count("Failed to parse last modified date"), 2);

    // Meets the list request that the way back sends. The online cards vanish, the local one
    // stays, and no popup reports the failure.
    server.Answer("oops", 500);
    Click("Coast");
    BackToList();
    EXPECT_THAT(Cards(), ElementsAre("Ridge"));
    EXPECT_FALSE(screen::OpenPopup());
}

TEST_F(OnlineScenarios, EveryFailureEndsInItsMessageAndLeavesTheFilesAlone)
{
    OpenListWithPublications();
    const FileTree before = ReadTree(Root());
    const std::vector<std::pair<const char*, std::function<void()>>> failures{
        {"status 500", [&] { server.Answer("oops", 500); }},
        {"empty body", [&] { server.Answer(""); }},
        {"not JSON", [&] { server.Answer("<html>"); }},
        {"refusal", [&] { server.Answer(R"({"error":"Not yours"})"); }},
        {"cut off", [&] { server.AnswerHalfOf(accepted); }},
        {"untrusted", [&] { server.BecomeUntrusted(); }},
        {"no connection", [&] { server.RefuseConnections(); }},
    };
    // Reads the popup before closing it, so that the caller can still compare its title or
    // description.
    const auto dismiss = [&] {
        const screen::PopupContent popup = screen::OpenPopup();
        EXPECT_FALSE(popup.description.isEmpty());
        EXPECT_FALSE(popup.description.contains("secret-session"));
        Answer("Close");
        return popup;
    };

    for (const auto& [name, fail] : failures) {
        SCOPED_TRACE(name);
        // The way back would ask the server for its list again.
        editor->FocusLeftColumn();
        Click("Ridge");
        // Armed anew for each operation, and only after the card is chosen, so that nothing but
        // the operation itself meets the failure.
        fail();
        Publish();
        EXPECT_EQ(dismiss().title, "Failed to upload scenario to server");

        fail();
        Confirm("Unpublish");
        EXPECT_EQ(dismiss().title, "Failed to unpublish scenario");
        EXPECT_THAT(Text(), HasSubstr("Publish ID: 7"));

        editor->FocusLeftColumn();
        Click("Coast");
        fail();
        Confirm("Import");
        EXPECT_THAT(dismiss().description.toStdString(),
                    StartsWith("An error occurred while importing the scenario: "));
        EXPECT_TRUE(ReadTree(Root()) == before);
    }
}

TEST_F(OnlineScenarios, AnArchiveThatHoldsNoScenarioLeavesNothingBehindAndReplacesNothing)
{
    // An import of id 4711 goes into the folder of this name, so the file shows whether a failed
    // import replaces what is there.
    WriteFile(Root() + "/scenario_4711/notes.txt", "other work");
    OpenListWithPublications();
    const FileTree before = ReadTree(Root());
    Click("Coast");

    // The first archive has a path that climbs out of its folder, the second holds nothing but an
    // empty meta object, and the third has a meta file that is cut short. The messages of the
    // first and third differ only in their end, a colon against a full stop, and the prefix check
    // tells them apart.
    for (const auto& [archive, message] : std::vector<std::pair<FileTree, const char*>>{
             {{{"scenario/../../Ridge/meta.json", "{}"}}, "An error occurred while importing the scenario: "},
             {{{"scenario/meta.json", "{}"}}, "An error occurred while extracting the scenario."},
             {{{"scenario/meta.json", "{ cut"}, {"scenario/a", ""}, {"scenario/b", ""}},
              "An error occurred while importing the scenario."}}) {
        OfferDownload();
        server.Answer(ZipOf(archive));
        Confirm("Import");
        EXPECT_THAT(screen::OpenPopup().description.toStdString(), StartsWith(message));
        Answer("Close");
        EXPECT_TRUE(ReadTree(Root()) == before) << message;
    }
}

TEST_F(OnlineScenarios, WithdrawingWhatIsOnlyOnlineReturnsToTheList)
{
    OpenListWithPublications();
    Click("Coast");
    server.Answer(accepted);
    // The return to the list asks the server again, hence a second reply, now without 4711. Ridge
    // is missing from it too but keeps its card, being on the device.
    server.Answer(R"({"scenarioMetaDataArray":[{"uniqId":8,"title":"Delta"}]})");
    Confirm("Unpublish");
    EXPECT_EQ(screen::OpenPopup().description, "Scenario has been unpublished.");
    // The ampersands on both sides make the id match as a whole, so id=47110 would not count.
    EXPECT_EQ(server.RequestLines().filter("DELETE").filter("&id=4711&").size(), 1);
    EXPECT_THAT(Cards(), ElementsAre("Ridge", "Delta"));
}

TEST_F(OnlineScenarios, AServiceThatTakesItsTimeHidesNoLocalCardAndHoldsNobody)
{
    server.Stall();
    Click("Load & Publish");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Cards() == QStringList{"Ridge"}; }, 60'000));
    EXPECT_FALSE(screen::OpenPopup());
    EXPECT_TRUE(IsListWaiting());

    Click("Back");
    EXPECT_TRUE(Shows("New Scenario"));
}

TEST_F(OnlineScenarios, EveryWaitForTheServiceCanBeLeftAndItsAnswerIsDropped)
{
    OpenListWithPublications();
    const FileTree before = ReadTree(Root());
    const auto pressKey = [](Qt::Key key) { return [key] { user::Press(key); }; };
    const auto leave = [&](const char* card, const std::function<void()>& begin, const std::function<void()>& dismiss) {
        // The way back would ask the server for its list again.
        editor->FocusLeftColumn();
        Click(card);
        server.Trickle(accepted);
        begin();
        ASSERT_TRUE(QTest::qWaitFor([] { return screen::OpenPopup().hasCloseButton; }, 10'000));
        EXPECT_TRUE(screen::OpenPopup().isBusy);

        dismiss();
        EXPECT_FALSE(screen::OpenPopup());
        // Long enough for the whole answer to trickle in.
        QTest::qWait(2'500);
        // The second look, after the wait, catches a late answer that opens a popup again; the
        // snapshot catches one that writes to the disk.
        EXPECT_FALSE(screen::OpenPopup());
        EXPECT_TRUE(ReadTree(Root()) == before);
    };
    // Three operations are left in three ways: by Escape, by the Back key and by the close button.
    // Publish() is of no use here, as it waits for the work to end.
    leave(
        "Ridge", [&] { user::Click(Control("Publish")); }, pressKey(Qt::Key_Escape));
    leave(
        "Ridge",
        [&] {
            Click("Unpublish");
            user::Answer("Confirm");
        },
        pressKey(Qt::Key_Back));
    leave(
        "Coast",
        [&] {
            Click("Import");
            user::Answer("Confirm");
        },
        [] { user::Click(*Popup::Current()->closeButton); });
}

TEST_F(OnlineScenarios, ASessionRestoredOfflineIsRenewedBeforeItsPublicationsAreListed)
{
    GameSettings::sharedInstance().user = {.sessionId = "stored", .username = "player"};
    server.Answer("", 503);
    Start();
    // The login in SetUp was the first request and the refused renewal is the second. The user
    // still counts as logged in after the 503.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Requests().size() == 2; }, 60'000));
    ASSERT_TRUE(editor->user.IsLoggedIn());

    server.Answer(R"({"ok":true,"uid":3,"sid":"renewed","username":"player"})");
    server.Answer(publications);
    OpenList();
    EXPECT_THAT(server.RequestLines().mid(2),
                ElementsAre("POST /account/login", "GET /scenarios?count=25&full=1&uid=3&tab=all"));
    // Ridge appears twice because the local scenario is not marked as published here, so
    // publication 7 is not matched to it.
    EXPECT_THAT(Cards(), ElementsAre("Ridge", "Ridge", "Coast", "Delta"));

    server.Answer("", 503);
    Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Requests().size() == 5; }, 60'000));
    server.Answer(R"({"error":"Down for repairs"})");
    OpenList();
    EXPECT_THAT(Text(), HasSubstr("Your published scenarios could not be listed: Down for repairs"));
    // Until a renewal succeeds the user's id is not known, and a list request sent regardless
    // would ask for uid 0.
    EXPECT_TRUE(server.RequestLines().filter("uid=0").isEmpty());
}

TEST_F(OnlineScenarios, APublicationThatTheServiceForgotIsPublishedAnewAndSaysSo)
{
    MarkPublished(*ridge, "7", 1);
    server.Answer(R"({"scenarioMetaDataArray":[]})");
    OpenList();
    Click("Ridge");
    server.Answer(R"({"ok":false,"error":"The scenario was not found on the server.","type":"refused"})");
    // The refusal above meets the attempt to update publication 7. Of the three replies that
    // follow it only the first names an id, the 9 that replaces the 7 in the local record.
    for (const char* reply : {accepted, R"({"ok":true})", R"({"ok":true})"})
        server.Answer(reply);
    Publish();

    const screen::PopupContent popup = screen::OpenPopup();
    EXPECT_THAT(popup.description.toStdString(), StartsWith("Scenario published!"));
    EXPECT_THAT(popup.description.toStdString(), HasSubstr("published anew"));
    Answer("OK");
    EXPECT_EQ(PublishItem::LoadLocalItem(ridge->path)->ostrelPublishId, "9");
    EXPECT_THAT(Text(), HasSubstr("Publish ID: 9"));
}

TEST_F(OnlineScenarios, ARecordThatCannotBeWrittenIsNoSuccess)
{
    // A folder in the place of the record makes writing it fail although the server accepts every
    // request, so the page must go on saying "Unpublished".
    QDir(ridge->path).mkdir(PublishItem::filename);
    OpenList();
    Click("Ridge");
    for (int request = 0; request < 3; ++request)
        server.Answer(accepted);
    Publish();
    EXPECT_THAT(screen::OpenPopup().description.toStdString(), HasSubstr("could not be recorded"));
    Answer("Close");
    EXPECT_FALSE(screen::OpenPopup());
    EXPECT_THAT(Text(), HasSubstr("Status: Unpublished"));
}

TEST_F(OnlineScenarios, OnlyPicturesThatNoFieldNamesAreDeleted)
{
    ridge->overview.custom_gov_icon = "Portrait.png";
    WriteTree(ridge->GetImagesDirectory(),
              {{"Portrait.png", "1"}, {"portrait.png", "2"}, {"old.jpeg", "3"}, {"old.gif", "4"}});
    // The first call returns the work and the second pair of parentheses runs it. Names are
    // compared with their case, so portrait.png goes although Portrait.png is in use. No field
    // names old.gif either, yet it stays, unlike old.jpeg.
    EXPECT_EQ(ScenarioPublisher::DeleteUnusedImages(ridge)(), Error::none);
    EXPECT_THAT(ReadTree(ridge->GetImagesDirectory()).keys(), ElementsAre("Portrait.png", "old.gif", "preview.png"));
}

TEST_F(OnlineScenarios, TheIconNeverComesFromOutsideTheImagesFolder)
{
    EXPECT_EQ(ScenarioPublisher::GetScenarioIconPath(ridge->path), ridge->GetImagesDirectory() + "/preview.png");
    for (const char* preview : {"../meta.json", "/etc/passwd"}) {
        ridge->meta.preview = preview;
        // The icon path is worked out from the folder alone, so the changed preview has to be
        // saved before it can count.
        ASSERT_EQ(ridge->meta.Save(ridge->path), Error::none);
        EXPECT_EQ(ScenarioPublisher::GetScenarioIconPath(ridge->path), "") << preview;
    }
}

} // namespace
} // namespace ostrel::editor
