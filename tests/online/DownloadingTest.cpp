/*
 * Tests OstrelUGC against a scripted server: downloading and unpacking a scenario, and also
 * listing, searching, rating, reporting and caching icons. A download first asks for a link and
 * then fetches the archive from it, so Link and Serve queue the replies in that order. Most
 * download tests compare whole folder trees, which reveals both a damaged scenario and a working
 * file that was left behind.
 */
#include "online/ClientTest.h"
#include "support/online/ScriptedServer.h"

#include <QTimer>

namespace ostrel::server {
namespace {

using testing::ElementsAre;

struct Downloading : testing::Test
{
    // Format turns the doubled braces into single ones, so the reply reads {"downloadUrl":"..."}
    // with the address in place of {0}.
    void Link(const QString& url) { server.Answer(Format(R"({{"downloadUrl":"{0}"}})", url).toUtf8()); }
    void Link() { Link(server.Url() + "/file"); }
    void Serve(const QByteArray& archive, int status = 200)
    {
        Link();
        server.Answer(archive, status);
    }

    ScriptedServer server;
    Client client;
    const QString target = OstrelUGC::GetScenarioRoot(7);
    // Only what lies under "scenario/" is installed, and without that prefix; beside.txt must not
    // turn up anywhere.
    const QByteArray archive = ZipOf({{"scenario/meta.json", "new"}, {"beside.txt", "dropped"}});
};

TEST_F(Downloading, ReplacesTheFolderAndLeavesNothingElse)
{
    client.RestoreSession("s3ssion");
    WriteTree(OstrelUGC::GetScenarioRoot(), {{"scenario_7/old.json", "old"}});
    Link();
    server.Redirect(server.Url() + "/moved");
    server.Answer(archive);

    EXPECT_EQ(client.Download(7), Error::none);
    // Compares all of the persistent data, not just the target: old.json must be gone, and no
    // archive or unpacking folder may remain.
    EXPECT_EQ(ReadTree(Application::PersistentDataPath()),
              FileTree({{"custom_scenarios/scenario_7/meta.json", "new"}}));
    EXPECT_THAT(server.RequestLines(), ElementsAre("POST /scenarios_download?id=7", "GET /file", "GET /moved"));
    EXPECT_EQ(server.Requests()[0].body, "sid=s3ssion");
    EXPECT_EQ(server.Requests()[0].headers["accept"], "application/json");

    EXPECT_EQ(OstrelUGC::GetNumDownloadedScenarios(), 1);
    EXPECT_TRUE(OstrelUGC::DeleteDownloadedScenario(7));
    // The first call removed the folder, so the second finds nothing to delete and says so.
    EXPECT_FALSE(OstrelUGC::DeleteDownloadedScenario(7));
}

TEST_F(Downloading, NamesEachFailureAndKeepsTheCopyThatIsThere)
{
    WriteTree(target, {{"meta.json", "precious"}});
    const FileTree before = ReadTree(Application::PersistentDataPath());
    // The number that ends a message shows which step failed: 1 in the cases where the request for
    // the link fails, 2 where the link's target is refused or fails, and 3 where the server's
    // reply names an error itself. Faults found in the archive after it has arrived carry no
    // number and are told apart by their text.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { server.Answer("{}", 500); }, R"(^HTTP/1.1 500 Scripted \(1\)$)"},
        {[&] { server.Answer(""); }, R"(^Exception when retrieving server response: .* \(1\)$)"},
        {[&] { server.Answer("<html>"); }, R"(^Exception when retrieving server response: .* \(1\)$)"},
        {[&] { server.Answer(R"({"error":"Gone"})"); }, R"(^Gone \(3\)$)"},
        {[&] { server.Answer("{}"); }, "^The server returned an empty download URL. Sorry.$"},
        {[&] { Link("http://127.0.0.1/file"); }, R"(not HTTPS \(2\)$)"},
        {[&] { Link("file:///etc/hostname"); }, R"(not HTTPS \(2\)$)"},
        {[&] { Link(), server.Redirect("http://127.0.0.1/file"); }, R"(not HTTPS \(2\)$)"},
        {[&] { Link(), server.Redirect("file:///etc/hostname"); }, R"( \(2\)$)"},
        {[&] { Link(), server.AnswerHalfOf(archive); }, R"(^Connection closed \(2\)$)"},
        {[&] { Serve(archive, 404); }, R"(^HTTP/1.1 404 Scripted \(2\)$)"},
        {[&] { Serve(""); }, "^Failed to decompress temporary scenario zip file at"},
        {[&] { Serve(archive.chopped(30)); }, "^Failed to decompress"},
        {[&] {
             // The first entry is ordinary and the second climbs out towards the very folder being
             // replaced, so one bad path has to reject the whole archive.
             Serve(ZipOf({{"scenario/a", "x"}, {"scenario/../../scenario_7/b", "x"}}));
         },
         "^Failed to decompress"},
        {[&] {
             Serve(ZipOf({{"meta.json", "no folder"}}));
         },
         "^Failed to move file from .*/unpacked/scenario, "},
        {[&] {
             Serve(ZipOf({{"scenario", "a file"}}));
         },
         "^Failed to move file from"},
        {[&] { server.BecomeUntrusted(); }, R"(^SSL handshake failed.* \(1\)$)"},
        {[&] { server.RefuseConnections(); }, R"(^Connection refused \(1\)$)"},
    };
    for (const auto& [arrange, pattern] : cases) {
        arrange();
        EXPECT_THAT(client.Download(7).GetLocalisedError().toStdString(), testing::ContainsRegex(pattern));
        EXPECT_EQ(ReadTree(Application::PersistentDataPath()), before) << pattern;
        EXPECT_EQ(OstrelUGC::GetNumDownloadedScenarios(), 1) << pattern;
    }
}

/// Folders of any name are the user's scenarios, also those that a download might once have used for itself.
TEST_F(Downloading, KeepsEveryFolderBesideItsTarget)
{
    const FileTree others{{"temp/meta.json", "mine"},
                          {"temp/scenario/meta.json", "mine too"},
                          {"7.zip/meta.json", "a folder"},
                          {"scenario_7_replaced/meta.json", "kept"},
                          {"unpacked/scenario/meta.json", "kept"}};
    WriteTree(OstrelUGC::GetScenarioRoot(), others);
    // One download succeeds and one fails, and neither may touch the other folders. The result is
    // ignored because only the files count. The first round's meta.json is still there in the
    // second, so it is taken out of the comparison both times.
    for (const QByteArray& served : {archive, QByteArray("not an archive")}) {
        Serve(served);
        std::ignore = client.Download(7);
        FileTree after = ReadTree(OstrelUGC::GetScenarioRoot());
        after.remove("scenario_7/meta.json");
        EXPECT_EQ(after, others);
        EXPECT_EQ(QDir(Application::PersistentDataPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList("custom_scenarios"));
    }
}

/// An archive of many files takes a while to unpack, and the window must go on drawing meanwhile: the event loop keeps
/// running and so sees the download's own files, which an unpacking on the main thread would create and remove unseen.
TEST_F(Downloading, UnpacksWhileTheEventLoopRuns)
{
    FileTree files{{"scenario/meta.json", "new"}};
    // The number of files makes the unpacking last long enough for the probe to fire in the middle
    // of it.
    for (int index = 0; index < 3000; ++index)
        files[Format("scenario/images/{0}.png", index)] = "x";
    Serve(ZipOf(files));
    const QDir data(Application::PersistentDataPath());
    bool hasSeenUnpacking = false;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const QStringList scenarios =
            QDir(OstrelUGC::GetScenarioRoot()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QStringList beside = data.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // The data folder normally holds custom_scenarios alone, and that holds scenario_7 alone
        // at the end, so anything more is a working file. The result is accumulated with |=
        // because these files have vanished again by the time the download returns.
        hasSeenUnpacking |= beside.size() > 1 || (!scenarios.isEmpty() && scenarios != QStringList("scenario_7"));
    });
    // An interval of 0 makes the timer fire whenever the event loop has dealt with its other
    // events.
    probe.start(0);

    EXPECT_EQ(client.Download(7), Error::none);
    EXPECT_TRUE(hasSeenUnpacking);
    EXPECT_EQ(ReadTree(target).value("meta.json"), "new");
}

TEST_F(Downloading, GoesOnWithoutItsClient)
{
    Serve(archive);
    auto brief = std::make_unique<Client>();
    Routine download = brief->ugc.DownloadScenario(7, {}, target + "_elsewhere");
    // The client is destroyed before the routine is awaited, so the routine must not depend on the
    // client or its user for the rest of the download.
    brief.reset();
    Await(std::move(download));
    EXPECT_TRUE(OstrelUGC::IsInstalled(target + "_elsewhere"));
}

TEST_F(Downloading, BuildsQueriesInTheAgreedOrder)
{
    // A reply that holds a list counts as a success even with an "error" beside it. The id is the
    // largest unsigned 64-bit number, which neither a signed integer of that size nor a double can
    // hold exactly.
    server.Answer(
        R"({"error":"unread","scenarioMetaDataArray":[{"title":"Dam","uniqId":3,"id":18446744073709551615}]})");
    server.Answer("{}", 503);
    const ScenarioServerMeta listed = client.List().GetValue().at(0);
    EXPECT_EQ(listed.uniqId, 3);
    EXPECT_TRUE(listed.FromSteamWorkshop());
    EXPECT_EQ(client.List().GetLocalisedError(), "HTTP/1.1 503 Scripted");

    // Page 3 with 10 entries a page starts at (3 - 1) * 10, hence from=20, and the empty tag is
    // dropped, which leaves a,b. The second query is for page 1 and sends no "from" at all.
    const ScenarioQuery search{ScenarioListType::New, "big dam", 3, 10, "", {"a", "", "b"}, false, "17"};
    Await(client.ugc.QueryFilteredScenarios(search, {}));
    Await(client.ugc.QueryFilteredScenarios({.listType = ScenarioListType::Recent, .pageNumber = 1}, {}));
    EXPECT_THAT(
        server.RequestLines().mid(1),
        ElementsAre("GET /scenarios?count=25&full=1&uid=0&tab=all",
                    "GET /scenarios?count=10&full=0&search=big%20dam&from=20&uid=17&tab=new&category=a%2Cb&language=",
                    "GET /scenarios?count=25&full=1"));
}

TEST_F(Downloading, PlaysRatesAndReports)
{
    server.Answer(R"({"updateUrl":"newer"})");
    const auto update = AwaitRoutine<ErrorOr<ScenarioUpdateRequestMeta>>(
        [&](auto done) { return client.ugc.PlayUpdateScenario(7, "12/31/2023 23:59:30", done); });
    Await(client.ugc.RateScenario(7, -1));
    Await(client.ugc.ReportScenario(7));

    EXPECT_EQ(update.GetValue().updateUrl, "newer");
    // The space in the date is escaped as %20, while slashes and colons stay as they are.
    ASSERT_THAT(server.RequestLines(), ElementsAre("POST /scenarios_play?id=7&dateUpdated=12/31/2023%2023:59:30",
                                                   "POST /scenarios_rate", "POST /scenarios_report"));
    EXPECT_EQ(server.Requests()[1].body, "id=7&rating=-1");
    EXPECT_FALSE(server.Requests()[1].headers["user-agent"].contains("brask"));
    EXPECT_EQ(server.Requests()[2].body, "id=7");
}

TEST_F(Downloading, CachesAnIconForHalfAnHourInsideTheCacheFolder)
{
    // Used as a plain file name this id would lead out of the cache folder. Its slashes are
    // escaped to %2F, so the picture stays inside.
    const QString id = "../data/7";
    const auto iconWidth = [&] {
        return AwaitRoutine<ErrorOr<Sprite>>([&](auto done) { return OstrelUGC::GetIcon(server.Url(), id, done); })
            .GetValue()
            .Size()
            .width();
    };
    const auto minutesAgo = [](int minutes) {
        return ToDateText(QDateTime::currentDateTimeUtc().addSecs(-60 * minutes));
    };
    server.Answer(Png(8));

    // The width tells where a picture came from: 4 is the cached one, 8 the one the server sends.
    // At 20 minutes the cached copy is used; at 31 it is too old and is fetched anew. The third
    // call finds that fresh copy, which is why there is one request in all.
    ASSERT_TRUE(OstrelUGC::CacheIconFile(id, Png(4), minutesAgo(20)));
    EXPECT_EQ(iconWidth(), 4);
    ASSERT_TRUE(OstrelUGC::CacheIconFile(id, Png(4), minutesAgo(31)));
    EXPECT_EQ(iconWidth(), 8);
    EXPECT_EQ(iconWidth(), 8);
    EXPECT_EQ(server.Requests().size(), 1);
    EXPECT_THAT(ReadTree(Application::TemporaryCachePath()).keys(), ElementsAre("..%2Fdata%2F7_preview.png"));

    const auto missing = AwaitRoutine<ErrorOr<Sprite>>(
        [&](auto done) { return OstrelUGC::GetIcon(server.Url() + "/?sid=s3ssion", done); });
    // The message quotes the address but masks the value of sid, so that a session id does not end
    // up in an error text.
    EXPECT_EQ(missing.GetLocalisedError(), "Was unable to get preview image at url " + server.Url() + "/?sid=***");
}

} // namespace
} // namespace ostrel::server
