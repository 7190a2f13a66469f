/*
 * Runs clients against a running service to check that both sides agree on whole journeys, not
 * just on single messages. One test follows an account from registration through publishing,
 * listing, downloading and deleting to its erasure; each step relies on the state the service kept
 * from those before. The other signs in two accounts and checks that neither an update nor a
 * deletion crosses between them.
 */
#include "online/ClientTest.h"
#include "support/online/RunningService.h"

namespace ostrel::server {
namespace {

struct RealService : testing::Test
{
    // The plus sign here, and the umlaut, spaces, & and = in the password, must all survive form
    // encoding for a login to match the registration.
    static constexpr const char* email = "first+tag@example.org";
    static constexpr const char* password = "pässword & =more";

    RunningService service;
    Client client;
    QString folder = MakeFolder();
};

TEST_F(RealService, CarriesAScenarioFromSignUpToErasure)
{
    const ConsoleCapture console;
    ASSERT_EQ(Await<Error>([&](auto done) { client.user.Register(email, "first", password, done); }), Error::none);
    // The account cannot be used until the link mailed to it has been followed.
    EXPECT_EQ(client.Login(email, password).httpCode, 400);
    ASSERT_TRUE(service.FollowLink(service.LastLinkTo(email)));
    ASSERT_EQ(client.Login(email, password), Error::none);
    const QString session = client.user.SessionId();

    // Stands for the program after a restart: it knows only the saved settings, and Extend shows
    // that the saved session still works.
    Client restarted;
    restarted.user.LoadFromUserSettings();
    ASSERT_EQ(restarted.Extend(), Error::none);
    EXPECT_EQ(restarted.user.Username(), "first");

    const qint64 id = restarted.Publish(folder).GetValue().uniqId;
    ASSERT_NE(id, 0);
    // With the id recorded, the next Publish is an update, so it must return the same id instead
    // of a new one.
    MarkPublished(folder, QString::number(id));
    WriteTree(folder, {{"meta.json", R"({"changed":true})"}});
    EXPECT_EQ(restarted.Publish(folder, "Dämm").GetValue().uniqId, id);

    const std::vector<ScenarioServerMeta> listed = restarted.List().GetValue();
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].title, "Dämm");
    EXPECT_EQ(listed[0].author, "first");
    EXPECT_EQ(listed[0].tags, QStringList{"English"});
    EXPECT_TRUE(ParseDateText(listed[0].dateUpdated));
    const auto icon =
        AwaitRoutine<ErrorOr<Sprite>>([&](auto done) { return OstrelUGC::GetIcon(listed[0].iconUrl, done); });
    EXPECT_EQ(icon.GetValue().Size(), QSize(8, 8));

    // Taken before the local folder is removed, so the comparison below rests on what the service
    // stored.
    const FileTree published = ReadTree(folder);
    QDir(folder).removeRecursively();
    ASSERT_EQ(restarted.Download(id), Error::none);
    EXPECT_EQ(ReadTree(OstrelUGC::GetScenarioRoot(id)), published);
    EXPECT_EQ(OstrelUGC::GetDownloadScenarioFolders(), QStringList{OstrelUGC::GetScenarioRoot(id)});

    EXPECT_EQ(restarted.Delete(QString::number(id)), Error::none);
    EXPECT_THAT(restarted.List().GetValue(), testing::IsEmpty());
    EXPECT_EQ(restarted.Download(id), Error("The scenario was not found on the server. (3)"));
    // Deleting a scenario that is already gone counts as success.
    EXPECT_EQ(restarted.Delete(QString::number(id)), Error::none);

    ASSERT_TRUE(restarted.Publish(MakeFolder("another")).HasValue());
    ASSERT_EQ(Await<Error>([&](auto done) { restarted.user.DeleteAccount(done); }), Error::none);
    EXPECT_EQ(restarted.Logout(), Error::none);
    // Erasure takes effect through this second link. After it the older session, the login and the
    // remaining scenario must all be gone.
    ASSERT_TRUE(service.FollowLink(service.LastLinkTo(email)));
    EXPECT_EQ(client.Extend(), Error("Bad session token"));
    EXPECT_EQ(client.Login(email, password).httpCode, 400);
    EXPECT_THAT(client.List().GetValue(), testing::IsEmpty());

    // Shows that replies were logged at all; otherwise the search for secrets in the next line
    // would prove nothing.
    EXPECT_GT(console.Count("Server response"), 0);
    EXPECT_EQ(console.Count(session) + console.Count(password), 0);
}

TEST_F(RealService, LetsNobodyTouchAnothersScenario)
{
    service.AddAccount(email, "first", password);
    service.AddAccount("second@example.org", "second", password);
    ASSERT_EQ(client.Login(email, password), Error::none);
    // Taken before MarkPublished adds the record, so it matches what the owner uploads.
    const FileTree original = ReadTree(folder);
    const qint64 id = client.Publish(folder).GetValue().uniqId;

    Client intruder;
    ASSERT_EQ(intruder.Login("second@example.org", password), Error::none);
    // Puts the owner's id into the folder, which turns the second account's Publish into an update
    // of a scenario it does not own.
    MarkPublished(folder, QString::number(id));
    const Error refusal("This scenario was published by another account.");
    EXPECT_EQ(intruder.Publish(folder, "Mine now").Demote(), refusal);
    EXPECT_EQ(intruder.Delete(QString::number(id)), refusal);
    EXPECT_THAT(intruder.List().GetValue(), testing::IsEmpty());

    // Title and content are both checked, since a refusal must leave neither of them changed.
    EXPECT_EQ(client.List().GetValue().at(0).title, "Dam");
    ASSERT_EQ(client.Download(id), Error::none);
    EXPECT_EQ(ReadTree(OstrelUGC::GetScenarioRoot(id)), original);
}

} // namespace
} // namespace ostrel::server
