/*
 * Checks how a scenario folder becomes requests and what is recorded on disk afterwards. Publish
 * first posts JSON that creates or updates the record, then uploads data and icon under the id it
 * got. The publication record in the folder, set up here with MarkPublished, decides whether an id
 * goes out and which one. Replies are queued before each call and consumed in the order of the
 * requests, so a failure can be placed at a chosen step. The later tests take the record file, the
 * scenario's metadata and the date text on their own, without a scripted server.
 */
#include "online/ClientTest.h"
#include "online/ServerMeta.h"
#include "scenarios/Scenario.h"
#include "support/Files.h"
#include "support/online/ScriptedServer.h"

namespace ostrel::server {
namespace {

using testing::ElementsAre;

using Publishing = SignedInClient;

TEST_F(Publishing, CreatesTheRecordThenUploadsDataAndIcon)
{
    // The first of the created ids is the one used. It does not fit in 32 bits, so a narrowing
    // anywhere would show in the upload lines.
    server.Answer(R"({"ok":true,"createdIds":[5000000000,2]})");
    server.Answer(ok);
    server.Answer(ok);
    EXPECT_EQ(client.Publish(folder).GetValue().uniqId, 5'000'000'000);

    ASSERT_THAT(server.RequestLines(),
                ElementsAre("POST /scenarios?sid=s3ssion", "POST /scenarios?type=data&sid=s3ssion&id=5000000000",
                            "POST /scenarios?type=icon&sid=s3ssion&id=5000000000"));
    const auto& sent = server.Requests();
    EXPECT_EQ(sent[0].headers["content-type"], "application/json");
    EXPECT_EQ(sent[0].body, R"({"scenarioMetaDataArray":[{"author":"","title":"Dam","description":""}]})");
    EXPECT_TRUE(
        sent[1].body.contains("name=\"data\"; filename=\"data.dat\"\r\nContent-Type: application/octet-stream"));
    // Both uploads use the form name "data"; only the file name and content type tell them apart.
    EXPECT_TRUE(sent[2].body.contains("name=\"data\"; filename=\"data.png\"\r\nContent-Type: image/png"));
    // A folder that had no publication record does not gain one by being published.
    EXPECT_FALSE(PublishItem::LoadLocalItem(folder));
    EXPECT_THAT(ReadTree(Application::TemporaryCachePath()), testing::IsEmpty());
}

TEST_F(Publishing, ChoosesTheRequestByThePublicationRecord)
{
    // An update sends the full set of fields followed by its id, whereas a creation sends only
    // author, title and description.
    const QByteArray update = R"("description":"","dateUpdated":"","iconUrl":"","score":0.0,"voteUps":0,"voteDowns":0,)"
                              R"("tags":["English"],"visibility":0,"hidden":0,"numPlayed":0,"numDownloaded":0,)";
    // The service id wins over the store id, so "42" with "7" ends in "uniqId":42, and a negative
    // service id is accepted. A store id counts only when there is no usable service id. In the
    // last row "4x" is no number and "-7" no usable store id, so the request becomes a creation.
    const struct
    {
        QString serviceId, storeId;
        QByteArray ending;
    } cases[] = {
        {"42", "7", update + R"("uniqId":42)"},
        {"-5", "", update + R"("uniqId":-5)"},
        {"", "7", update + R"("id":7)"},
        {"4x", "-7", R"("description":"")"},
    };
    for (const auto& c : cases) {
        MarkPublished(folder, c.serviceId, c.storeId);
        server.Answer(ok);
        // With true as last argument Publish stops after the metadata request. One reply per case
        // is therefore enough, and the last case succeeds although its reply names no id.
        EXPECT_TRUE(client.Publish(folder, "Dam", true).HasValue());
        EXPECT_EQ(server.Requests().last().body,
                  R"({"scenarioMetaDataArray":[{"author":"","title":"Dam",)" + c.ending + "}]}");
    }
    EXPECT_EQ(server.Requests().size(), std::ssize(cases));
}

TEST_F(Publishing, NotesTheServiceIdAndDoesWithoutAnIcon)
{
    MarkPublished(folder, "", "7");
    server.Answer(R"({"ok":true,"createdIds":[9]})");
    server.Answer(ok);
    // This reply goes to the icon upload. Its failure is only logged, and the publication still
    // succeeds.
    server.Answer("", 500);
    EXPECT_TRUE(client.Publish(folder).HasValue());
    // The new service id 9 is noted beside the store id 7, which stays.
    EXPECT_EQ(PublishItem::LoadLocalItem(folder), PublishItem("7", "9", true, PublishItem::Visibility::Private, 5));
    EXPECT_EQ(console.Count("Failed to convert server response due to exception"), 1);

    // Without the preview image only metadata and data are sent, so two replies suffice. They name
    // no id, so the 9 must come from the record written above.
    QFile::remove(folder + "/images/preview.png");
    server.Answer(ok);
    server.Answer(ok);
    EXPECT_EQ(client.Publish(folder).GetValue().uniqId, 9);
    EXPECT_EQ(console.Count("Failed to get scenario icon for upload to Ostrel server."), 1);
}

TEST_F(Publishing, NamesEachFailureAndLeavesTheFolderAlone)
{
    MarkPublished(folder, "", "7");
    // Taken after MarkPublished, so the record itself is among the files that must not change.
    const FileTree before = ReadTree(folder);
    // Lets the creation succeed so that the failure falls on the data upload. Even then the new id
    // 9 must not reach the folder.
    const auto dataGets = [&](const QByteArray& body, int status) {
        server.Answer(R"({"ok":true,"createdIds":[9]})");
        server.Answer(body, status);
    };
    // The metadata request ignores the body of a failed status, as "Unread" shows, while the data
    // upload passes on the server's words, as with "Too large". Rows that change the server or
    // clear the session stay last, since nothing restores them.
    const std::pair<std::function<void()>, QString> cases[] = {
        {[&] { server.Answer(R"({"error":"Unread"})", 500); }, "Failed to make request. Error code received: 500"},
        {[&] { server.Answer(""); }, "Exception when retrieving server response: JSON parse error at byte 1."},
        {[&] { server.Answer("[]"); },
         "Exception when retrieving server response: JSON must represent an object type."},
        {[&] { server.AnswerHalfOf(ok); },
         "Failed to make server request: the connection closed before the reply was complete."},
        {[&] { server.Answer("{}"); },
         "Failed to upload scenario data, server did not update any scenarios but no error was given."},
        {[&] { server.Answer(R"({"error":"Not for s3ssion"})"); }, "Not for ***"},
        {[&] { dataGets(R"({"error":"Too large"})", 413); }, "Too large"},
        {[&] { dataGets("", 502); }, "Failed to make server request. Error code received: 502"},
        {[&] { server.BecomeUntrusted(); }, "Failed to make request. Error code received: 0"},
        {[&] { server.RefuseConnections(); }, "Failed to make request. Error code received: 0"},
        {[&] { client.RestoreSession(""); },
         "Failed to upload scenario data: Could not obtain session authentication token, current user session is not valid."},
    };
    for (const auto& [arrange, message] : cases) {
        arrange();
        EXPECT_EQ(client.Publish(folder).GetLocalisedError(), message);
        EXPECT_EQ(ReadTree(folder), before);
    }
    EXPECT_EQ(console.Count("s3ssion"), 0);
}

TEST_F(Publishing, DeletesByEitherIdAndOnlyWithASession)
{
    server.Answer(ok);
    server.Answer(R"({"error":"Not yours"})");
    EXPECT_EQ(client.Delete("42"), Error::none);
    // Escaping turns this id into 7%26id%3D1; otherwise it would add an id parameter of its own to
    // the query.
    EXPECT_EQ(client.Delete("7&id=1", OstrelUGC::IdKind::Store), Error("Not yours"));
    client.RestoreSession("");
    EXPECT_EQ(client.Delete("42"), Error("Not logged into Ostrel Kyvex"));
    // Without a session an empty callback must be tolerated too, and neither of these last two
    // calls adds a request.
    client.ugc.DeleteScenario("42", {}, OstrelUGC::IdKind::Service);

    EXPECT_THAT(server.RequestLines(), ElementsAre("DELETE /scenarios?sid=s3ssion&id=42&sid=s3ssion",
                                                   "DELETE /scenarios?sid=s3ssion&steamId=7%26id%3D1&sid=s3ssion"));
}

TEST(PublicationRecord, IsWrittenIndentedAndReadLeniently)
{
    const QString folder = Application::PersistentDataPath() + "/new";
    const QString file = folder + "/publish.json";
    EXPECT_FALSE(PublishItem::LoadLocalItem(folder));

    // The tick count lies beyond 2^53, so passing it through a double would lose the final 1.
    const PublishItem item("", "12", true, PublishItem::Visibility::None, 638'400'000'000'000'001);
    ASSERT_EQ(PublishItem::SaveLocalItem(folder, item), Error::none);
    EXPECT_EQ(ReadFile(file), R"({
    "_visibility": 3,
    "_publishId": "",
    "_ostrelPublishId": "12",
    "_hasPublished": true,
    "_localTicksLastPublished": 638400000000000001
})");
    EXPECT_EQ(PublishItem::LoadLocalItem(folder), item);

    // Fields absent from the file take defaults: not published, public, zero ticks and an empty
    // store id.
    WriteFile(file, R"({"_ostrelPublishId":"12"})");
    EXPECT_EQ(PublishItem::LoadLocalItem(folder), PublishItem("", "12", false, PublishItem::Visibility::Public, 0));
    WriteFile(file, "{");
    EXPECT_FALSE(PublishItem::LoadLocalItem(folder));
    // A folder cannot be created below a regular file, so saving has to report an error.
    EXPECT_TRUE(PublishItem::SaveLocalItem(file + "/below a file", item).HasError());
}

TEST(ServerMeta, DescribesTheScenarioInEnglish)
{
    Client client;
    client.RestoreSession("s3ssion");
    const auto scenario = Scenario::CreateNew("draft");
    EXPECT_THAT(GetTags(*scenario), ElementsAre("English"));

    scenario->meta.title = "Dam";
    scenario->meta.category = sources::ScenarioCategory::Type::Comedy;
    scenario->overview.scenario_governor_selection = sources::Governor::Type::Banker;
    scenario->overview.scenario_map_selection = sources::Map::Type::HERAT;
    const ScenarioServerMeta meta = CreateNewServerMeta(*scenario, client.user);
    const QString region = sources::Map().GetOption(sources::Map::Type::HERAT)->title;
    // The category comes first, then the language, then each selection as a label followed by its
    // value.
    EXPECT_THAT(meta.tags, ElementsAre("Comedy", "English", "Governor", "Banker", "Region", region));
    EXPECT_EQ(meta.author + '/' + meta.title, "kept/Dam");
    EXPECT_TRUE(ParseDateText(meta.dateUpdated));
}

TEST(ServerMeta, ReadsDatesOfOneFormOnly)
{
    EXPECT_EQ(ParseDateText("12/31/2023 23:59:30"), QDateTime({2023, 12, 31}, {23, 59, 30}, Qt::UTC));
    // Rejected in turn: no text, another order of fields, a missing time, single-digit month and
    // day, and an hour past 23.
    for (const char* text : {"", "2023-12-31", "12/31/2023", "1/2/2023 03:04:05", "12/31/2023 25:00:00"})
        EXPECT_FALSE(ParseDateText(text)) << text;
}

} // namespace
} // namespace ostrel::server
