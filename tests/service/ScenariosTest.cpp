/*
 * Publishes scenarios over HTTP and checks what searches, downloads and uploads make of them.
 * PostRecord creates or changes a record and yields its id, but the scenario stays an unlisted
 * draft until its archive is uploaded, which Publish includes. Both act for the account in the
 * fixture's session, so a test assigns another session to change the author. A download takes two
 * steps: LinkTo asks for a link, and a plain GET fetches the archive from it. Tests about many
 * clients at once use sockets or coroutines instead of the blocking helpers.
 */
#include "service/ServiceScenarios.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(ServiceScenarios, AreFoundByTextTagsAuthorAndPage)
{
    Publish({{"title", "Dam"}, {"tags", QJsonArray{"English", "Comedy"}}});
    Publish({{"title", "River"}, {"description", "100% below the dam"}, {"tags", QJsonArray{"French", "Comedy"}}});
    PostRecord({{"title", "Never uploaded"}});
    session = SignIn("second@example.org");
    // The author named in the record is ignored: the listing below shows "second", the account
    // that published it.
    Publish({{"title", "Pass"}, {"author", "first"}});

    EXPECT_THAT(Titles("count=25&tab=new"), ElementsAre("Pass", "River", "Dam"));
    EXPECT_THAT(Titles("count=1&from=1&tab=new"), ElementsAre("River"));
    EXPECT_THAT(Titles("count=25&search=DAM"), ElementsAre("River", "Dam"));
    // %25 is an encoded "%". It is sought as a plain character and not as a wildcard, so only the
    // description with "100%" matches.
    EXPECT_THAT(Titles("count=25&search=%25"), ElementsAre("River"));
    EXPECT_THAT(Titles("count=25&category=Comedy&language=English"), ElementsAre("Dam"));
    EXPECT_THAT(Titles("count=25&uid=2"), ElementsAre("Pass"));
    EXPECT_THAT(Titles("count=25&uid=1%20OR%201"), IsEmpty());

    // The total counts all matches, not just the one scenario on this page.
    const QJsonObject page = JsonOf(Get("/scenarios?count=1&tab=new"));
    EXPECT_EQ(page["totalResults"].toInt(), 3);
    EXPECT_EQ(page["scenarioMetaDataArray"][0]["author"].toString(), "second");
}

TEST_F(ServiceScenarios, AreCountedByTheirTagsAsTheTagsAndTheScenariosChange)
{
    const auto total = [&](const QString& query) {
        return JsonOf(Get("/scenarios?count=1&" + query)).value("totalResults").toInt();
    };
    // A tag given twice counts once, here as well as in the query further down.
    const int dam = Publish({{"title", "Dam"}, {"tags", QJsonArray{"English", "Comedy", "Comedy"}}});
    const int river = Publish({{"title", "River"}, {"tags", QJsonArray{"English", "Comedy"}}});
    Publish({{"title", "Pass"}, {"tags", QJsonArray{"French", "Comedy", "Region"}}});
    PostRecord({{"title", "Draft"}, {"tags", QJsonArray{"English", "Comedy"}}});
    EXPECT_EQ(total("category=Comedy&language=English"), 2);
    EXPECT_EQ(total("category=Comedy"), 3);

    // Posting with a uniqId changes the existing record. Dam moves from English to French and
    // River becomes private, so no English scenario is left, while French with Comedy now finds
    // Dam and Pass. Once Dam is deleted, Pass alone remains.
    ASSERT_TRUE(IsOk(PostRecord({{"uniqId", dam}, {"title", "Dam"}, {"tags", QJsonArray{"French", "Comedy"}}})));
    ASSERT_TRUE(IsOk(PostRecord({{"uniqId", river}, {"title", "River"}, {"visibility", 2}})));
    EXPECT_EQ(total("category=Comedy&language=English"), 0);
    EXPECT_EQ(total("category=Comedy&language=French"), 2);
    EXPECT_EQ(total("category=Comedy,Comedy&language=French"), 2);
    EXPECT_EQ(total("language=English"), 0);
    EXPECT_EQ(total("category=Comedy,Region&language=French"), 1);
    EXPECT_THAT(Titles("count=25&category=Comedy,Region&language=English"), IsEmpty());

    ASSERT_TRUE(
        IsOk(Send(HttpRequest::Delete(QString("%1/scenarios?sid=%2&id=%3").arg(service.Url(), session).arg(dam)))));
    EXPECT_EQ(total("category=Comedy&language=French"), 1);
    EXPECT_EQ(total("category=Comedy"), 1);
}

TEST_F(ServiceScenarios, AreFoundByManyTagsAndOnLaterPagesAsTheTabsOrderThem)
{
    Publish({{"title", "Delta"}, {"tags", QJsonArray{"English", "Campaign", "Region"}}});
    Publish({{"title", "Basin"}, {"tags", QJsonArray{"English", "Campaign"}}});
    Publish({{"title", "Cape"}, {"tags", QJsonArray{"Night", "English", "Region", "Campaign"}}});
    Publish({{"title", "Dune"}, {"tags", QJsonArray{"French", "Campaign", "Region"}}});
    Publish({{"title", "Fjord"}, {"tags", QJsonArray{"English", "Region"}}});
    PostRecord({{"title", "Draft"}, {"tags", QJsonArray{"English", "Campaign", "Region"}}});
    session = SignIn("second@example.org");
    Publish({{"title", "Glen"}, {"description", "A quiet one"}, {"tags", QJsonArray{"Region", "English", "Campaign"}}});

    // A scenario must carry all the tags of a query, in whatever order. Newest first, Region alone
    // matches Glen, Fjord, Dune, Cape and Delta, so from=2 with count=2 gives Dune and Cape with a
    // total of 5. A page beyond the end is empty but keeps its total. Searches work with one or
    // two letters, and "first" finds scenarios by their author's name.
    const struct
    {
        QString query;
        QStringList titles;
        int total;
    } cases[] = {
        {"count=25&language=English&category=Campaign,Region", {"Glen", "Cape", "Delta"}, 3},
        {"language=English&category=Region,Campaign&tab=featured&from=1&count=1", {"Cape"}, 3},
        {"count=25&language=English&category=Campaign,Region&from=3", {}, 3},
        {"count=25&language=English&category=Campaign,Region,Night", {"Cape"}, 1},
        {"count=25&language=French&category=Campaign,Region,Night", {}, 0},
        {"count=25&language=English&category=Campaign,Region&search=qu", {"Glen"}, 1},
        {"count=25&language=English&category=Campaign,Region&search=e", {"Glen", "Cape", "Delta"}, 3},
        {"count=25&language=English&category=Campaign,Region&search=first", {"Cape", "Delta"}, 2},
        {"count=25&language=English&category=Campaign,Region&uid=2", {"Glen"}, 1},
        {"category=Region&tab=new&from=2&count=2", {"Dune", "Cape"}, 5},
        {"tab=new&from=4&count=2", {"Basin", "Delta"}, 6},
        {"count=25&tab=featured&from=6", {}, 6},
    };
    for (const auto& c : cases) {
        const QJsonObject reply = JsonOf(Get("/scenarios?" + c.query));
        EXPECT_EQ(Titles(c.query), c.titles) << c.query.toStdString();
        EXPECT_EQ(reply.value("totalResults").toInt(), c.total) << c.query.toStdString();
    }
}

TEST_F(ServiceScenarios, AreFoundByTheirWordsInAnyCaseAndAsTheyAreWritten)
{
    Publish({{"title", "Ärger am Fluss"}, {"tags", QJsonArray{"Deutsch"}}});
    Publish({{"title", "Say \"when\" OR never"}, {"description", "title:x*"}});
    Publish({{"title", "Dam"}, {"tags", QJsonArray{"Deutschland"}}});

    // Case is ignored for "Ä" as well, and "am" is found inside "Dam". A category has to equal the
    // whole tag, so Deutsch does not find Deutschland. Quotes, OR, the colon and the asterisk are
    // ordinary text: "OR Dam" finds nothing, because no scenario contains these words in a row.
    const struct
    {
        QString query;
        QStringList titles;
    } cases[] = {
        {"search=%C3%A4RGER", {"Ärger am Fluss"}},
        {"search=fluss&category=Deutsch", {"Ärger am Fluss"}},
        {"search=am&tab=new", {"Dam", "Ärger am Fluss"}},
        {"category=Deutsch", {"Ärger am Fluss"}},
        {"search=%22when%22%20OR", {"Say \"when\" OR never"}},
        {"search=OR%20Dam", {}},
        {"search=title%3Ax*", {"Say \"when\" OR never"}},
        {"search=first&tab=new", {"Dam", "Say \"when\" OR never", "Ärger am Fluss"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Titles("count=25&" + c.query), c.titles) << c.query.toStdString();
    EXPECT_EQ(JsonOf(Get("/scenarios?count=1&search=first")).value("totalResults").toInt(), 3);
    // A negative count gives an empty page, not an unlimited one.
    EXPECT_THAT(Titles("count=-1&tab=new"), IsEmpty());
}

TEST_F(ServiceScenarios, CountADownloadOncePerAccountAndOnlyWhenItIsFetched)
{
    const int id = Publish({{"title", "Dam"}});
    // Asking for a link is not a download, so the count stays at 0.
    for (int request = 0; request < 5; ++request)
        LinkTo(id);
    EXPECT_EQ(ListingOf(id)["numDownloaded"].toInt(), 0);

    for (const QString& sid : {QString(), QString(), session, session, SignIn("second@example.org")})
        EXPECT_EQ(Send(HttpRequest::Get(LinkTo(id, sid))).status, 200);
    // Once for everybody without an account on this address today, and once for each account.
    EXPECT_EQ(ListingOf(id)["numDownloaded"].toInt(), 3);
}

TEST_F(ServiceScenarios, ShowNoDraftAndHonourNoLinkToWhatHasBecomePrivate)
{
    const QByteArray icon = "\x89PNG\r\n\x1A\nicon";
    const int draft = JsonOf(PostRecord({{"title", "Draft"}})).value("createdIds")[0].toInt();
    ASSERT_TRUE(IsOk(Upload("icon", draft, icon)));
    // The icon is stored but stays hidden until the archive turns the draft into a published
    // scenario.
    EXPECT_EQ(Get(QString("/icon?id=%1").arg(draft)).status, 404);
    ASSERT_TRUE(IsOk(Upload("data", draft, ZipOf({{"meta.json", "first version"}}))));
    EXPECT_EQ(Get(QString("/icon?id=%1").arg(draft)).body, icon);

    // Both links are made while the scenario is public. Access is judged again when a link is
    // fetched, and the owner's link still works because it was made for the owner's session.
    const QString anonymous = LinkTo(draft);
    const QString owners = LinkTo(draft, session);
    ASSERT_TRUE(IsOk(PostRecord({{"uniqId", draft}, {"title", "Draft"}, {"visibility", 2}})));
    EXPECT_EQ(Send(HttpRequest::Get(anonymous)).status, 404);
    EXPECT_EQ(Send(HttpRequest::Get(owners)).status, 200);
    EXPECT_EQ(Get(QString("/icon?id=%1").arg(draft)).status, 404);
}

TEST_F(ServiceScenarios, HoldLittleMemoryForClientsThatTakeAnArchiveSlowly)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "A sanitizer keeps freed memory for a while, so the service's size says little of what it holds.";
#endif
    constexpr int readers = 32;
    // If each of the 32 answers were held whole, the service would grow by 32 * 8 = 256 MiB. The
    // test allows a quarter of that, 64 MiB.
    constexpr qsizetype archiveBytes = 8 << 20;
    const auto residentBytes = [&] {
        QFile status(QString("/proc/%1/status").arg(service.ProcessId()));
        EXPECT_TRUE(status.open(QFile::ReadOnly));
        const QByteArray text = status.readAll();
        // The kernel gives this value in units of 1024 bytes, hence the shift by 10.
        return text.mid(text.indexOf("VmRSS:") + 6).simplified().split(' ').value(0).toLongLong() << 10;
    };
    QByteArray content(archiveBytes, Qt::Uninitialized);
    // Random bytes cannot be compressed, so the archive really has this size.
    std::ranges::generate(content, [] { return static_cast<char>(QRandomGenerator::global()->generate()); });
    const int id = JsonOf(PostRecord({{"title", "Large"}})).value("createdIds")[0].toInt();
    ASSERT_TRUE(IsOk(Upload("data", id, ZipOf({{"meta.json", "{}"}, {"map.bin", content}}))));
    const QByteArray link = QUrl(LinkTo(id)).toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).toUtf8();

    // Measured after the upload, so that memory taken for it does not count as growth.
    const qint64 before = residentBytes();
    std::vector<std::unique_ptr<QSslSocket>> slow;
    for (int index = 0; index < readers; ++index) {
        // With a full read buffer the socket stops reading, the network buffers fill up and the
        // service has to wait with the rest. The vector keeps the connections open while the
        // memory is measured.
        slow.push_back(Encrypted());
        // They take the first bytes and then nothing more.
        slow.back()->setReadBufferSize(4096);
        slow.back()->write("GET " + link + " HTTP/1.1\r\nHost: localhost\r\n\r\n");
        ASSERT_TRUE(slow.back()->waitForReadyRead());
    }
    // The workers pass the answers on as fast as they can, so the growth shows within moments if it comes.
    qint64 most = 0;
    for (int look = 0; look < 20; ++look, QThread::msleep(100))
        most = std::max(most, residentBytes() - before);
    EXPECT_LT(most, readers * archiveBytes / 4);
}

TEST_F(ServiceScenarios, RefuseAnArchiveThatUnpacksToFarMoreThanItsSize)
{
    QByteArray text(4 << 20, Qt::Uninitialized);
    std::ranges::generate(text, [] { return static_cast<char>('a' + QRandomGenerator::global()->bounded(26)); });
    // One repeated letter deflates about a thousandfold, so 40 MiB become some 40 KiB. Random
    // letters out of 26 carry about 4.7 bits each and shrink by less than half, and such an
    // archive has to be accepted.
    const QByteArray bomb = ZipOf({{"meta.json", QByteArray(40 << 20, 'a')}}, Packing::Deflated);
    const QByteArray sound = ZipOf({{"meta.json", "{}"}, {"text.json", text}}, Packing::Deflated);

    const int id = Publish({{"title", "Dam"}});
    EXPECT_EQ(ErrorOf(Upload("data", id, bomb)), "The scenario is too large.");
    EXPECT_EQ(ErrorOf(Upload("data", id, sound)), "");
}

TEST_F(ServiceScenarios, ThatArePrivateGoToTheirOwnerAlone)
{
    const int open = Publish({{"title", "Open"}});
    const int secret = Publish({{"title", "Secret"}, {"visibility", 2}});

    EXPECT_THAT(Titles(), ElementsAre("Open"));
    EXPECT_EQ(LinkTo(secret), "");
    EXPECT_EQ(LinkTo(secret, SignIn("second@example.org")), "");
    // A link holds only for the id it was made for, so exchanging the id in a valid one gives no
    // access.
    const QString forged = LinkTo(open).replace(QString("id=%1").arg(open), QString("id=%1").arg(secret));
    EXPECT_EQ(Send(HttpRequest::Get(forged)).status, 403);
    EXPECT_EQ(Send(HttpRequest::Get(LinkTo(secret, session))).status, 200);
}

// Takes the request by value, since the coroutine goes on after the caller's temporary is gone.
// The reply and the counter are references and must outlive it. Counting comes last, so a counted
// reply is complete.
Routine Collect(HttpRequest request, HttpReply& reply, int& answered)
{
    reply = co_await Http::Send(request);
    ++answered;
}

TEST_F(ServiceScenarios, TakeArchivesSideBySide)
{
    // Each archive's dates are read in local time by the worker that takes it. In the thread-sanitized build the
    // service fails the test when it ends if two workers' readings of the zone raced.
    std::vector<int> ids;
    for (const QString title : {"Mill", "Weir", "Ford", "Lock", "Quay", "Pier"})
        ids.push_back(Publish({{"title", title}}));
    // Sized before the start, because growing the vector later would move the replies that the
    // routines refer to.
    std::vector<HttpReply> replies(ids.size());
    int answered = 0;
    QObject owner;
    for (std::size_t index = 0; index < ids.size(); ++index)
        StartRoutine(owner, Collect(UploadRequest("data", ids[index], ZipOf({{"meta.json", "second version"}})),
                                    replies[index], answered));
    // Runs the event loop, without which the routines would not get on. All six uploads are under
    // way before this wait begins.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered == int(ids.size()); }, 60'000));
    for (const HttpReply& reply : replies)
        EXPECT_TRUE(IsOk(reply));
}

TEST_F(ServiceScenarios, KeepTheirArchiveWhenAnUploadIsRefused)
{
    const int id = Publish({{"title", "Dam"}});
    const QByteArray sound = ZipOf({{"meta.json", "second version"}});
    // The cut removes the record at the end of the archive by which a reader finds its contents.
    // "broken" is as long as "second", so sizes and offsets still fit but the checksum does not.
    // The next three name files outside the target folder: by "..", by an absolute path and by
    // backslashes.
    const QByteArray uploads[] = {
        {},
        "not an archive",
        sound.chopped(30),
        QByteArray(sound).replace("second", "broken"),
        ZipOf({{"../escape", "x"}}),
        ZipOf({{"/etc/escape", "x"}}),
        ZipOf({{"images\\..\\..\\escape", "x"}}),
        QByteArray(65 << 20, 'x'),
    };
    for (const QByteArray& upload : uploads)
        EXPECT_NE(ErrorOf(Upload("data", id, upload)), "") << upload.left(60).toStdString();
    EXPECT_NE(ErrorOf(Upload("icon", id, "<script>")), "");

    session = SignIn("second@example.org");
    EXPECT_EQ(ErrorOf(Upload("data", id, sound)), "This scenario was published by another account.");
    // These bytes begin a JPEG, so the refusal is due to the account and not to the content.
    EXPECT_EQ(ErrorOf(Upload("icon", id, "\xFF\xD8\xFF")), "This scenario was published by another account.");

    const QByteArray archive = Send(HttpRequest::Get(LinkTo(id))).body;
    EXPECT_TRUE(archive.contains("scenario/meta.json"));
    // PK\1\2 opens an entry in a ZIP directory, so one match means one file: nothing from the
    // refused archives was added.
    EXPECT_EQ(QByteArray(archive).count("PK\1\2"), 1);
}

TEST_F(ServiceScenarios, RefuseMalformedAndUnboundedRequests)
{
    // Nested far deeper than Qt's JSON parser accepts, so it must end in an error and not in
    // exhausted recursion.
    const QByteArray deep = QByteArray(30'000, '[') + QByteArray(30'000, ']');
    const QByteArray bodies[] = {"",
                                 "[]",
                                 "{}",
                                 R"({"scenarioMetaDataArray":[7]})",
                                 R"({"scenarioMetaDataArray":[{"title":7}]})",
                                 R"({"scenarioMetaDataArray":[{"visibility":9}]})",
                                 R"({"scenarioMetaDataArray":[{"tags":)" + deep + "}]}"};
    for (const QByteArray& body : bodies) {
        const HttpReply reply = PostBody(body);
        EXPECT_EQ(reply.status, 200);
        EXPECT_NE(ErrorOf(reply), "") << body.left(60).toStdString();
    }

    HttpRequest compressed = HttpRequest::PostForm(service.Url() + "/account/login");
    // A body announced as compressed is refused by its status, whereas the faulty records above
    // get a 200 with an error text.
    compressed.headers["Content-Encoding"] = "gzip";
    EXPECT_EQ(Send(compressed).status, 411);
    EXPECT_NE(ErrorOf(Get("/elsewhere")), "");
}

} // namespace
} // namespace ostrel
