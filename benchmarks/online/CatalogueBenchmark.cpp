/*
 * Measures a scenario service that holds 100,000 scenarios: its start, single requests, and
 * requests under a crowd of clients. The benchmark publishes one scenario through the service,
 * stops it, writes the rest straight into its database and starts it again. Crowd then runs this
 * same executable as child processes, and an environment variable makes them act as clients
 * instead of measuring. Parent and children talk through pipes: a child writes a line when ready,
 * starts when its input is closed, and ends with a line of counts.
 */
#include "platform/http/Http.h"
#include "support/Figures.h"
#include "support/online/Archives.h"
#include "support/online/Await.h"
#include "support/online/RunningService.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>

#include <sqlite3.h>

#include <iostream>

namespace ostrel::server {
namespace {

// Includes the one scenario that is published through the service; Seed adds the other 99,999.
constexpr int scenarioCount = 100'000;
constexpr int authorCount = 1'000;
// Texts and searches draw on the same words, so searches find something. With 33 words in a title
// and description, a given word occurs about 100,000 * 33 / 5,000 = 660 times.
constexpr int vocabularySize = 5'000;
constexpr int searcherCount = 16;
constexpr int playerCount = 32;
// Odd, so that the sorted times have a true middle, the seventh of 13.
constexpr int forgottenRuns = 13;
constexpr auto crowdTime = std::chrono::seconds(10);
// Set only in the environment of child processes, where its value is the client's name, such as
// player3 or searcher0.
constexpr const char* roleVariable = "CATALOGUE_CLIENT";
constexpr const char* password = "catalogue horse";
// Random(5) and Random(6) below pick from these two lists by literal bounds, which must change
// along with the lengths.
const QStringList languages{"English", "French", "German", "Spanish", "Russian"};
const QStringList categories{"Campaign", "Skirmish", "Tutorial", "Comedy", "Historical", "Sandbox"};
// Neither third tag is among the categories, so only the rules in Seed decide how many scenarios
// carry it.
const QString commonThirdTag = "Region";
const QString rareThirdTag = "Night";

/// A word of a made-up language, of four to nine letters, the same for the same number in every process.
QString Word(int number)
{
    QRandomGenerator letters(number);
    QString word;
    // The length is drawn once, before the first letter: a draw of 3 makes a word of seven
    // letters.
    for (int length = 4 + letters.bounded(6); word.size() < length;)
        word += QChar('a' + letters.bounded(26));
    return word;
}

// Gives 0 to bound - 1. Unlike Word, it uses the global generator, which is seeded differently in
// each process, so the clients of a crowd do not all send the same requests.
int Random(int bound)
{
    return static_cast<int>(QRandomGenerator::global()->bounded(bound));
}

QString Words(int count)
{
    QStringList words;
    for (int index = 0; index < count; ++index)
        words << Word(Random(vocabularySize));
    return words.join(' ');
}

// A blocking client of the service that counts what it sends and what fails. The address is read
// from the environment when the object is made; children find it there because Crowd passes them a
// copy of the parent's environment. SignIn must come before Publish, whose two requests carry the
// session.
struct Client
{
    QString url = qEnvironmentVariable("SCENARIO_CREATOR_SCENARIO_URL");
    QString session;
    int requests = 0;
    int failures = 0;

    HttpReply Send(const HttpRequest& request)
    {
        HttpReply reply = Await(Http::Send(request));
        ++requests;
        // The service can also report a failure in the body of a reply with status 200, so both
        // are looked at. A failed reply is still returned, and callers go on with whatever it
        // holds.
        if (reply.status != 200 || reply.body.contains(R"("ok":false)")) {
            ++failures;
            // Goes to the error stream because Crowd reads the counts from standard output. The
            // query is cut off, which keeps the session out of the message: "/scenarios?sid=..."
            // is written as "/scenarios".
            std::cerr << "failed: " << request.method.constData() << ' ' << request.url.section('?', 0, 0).toStdString()
                      << ' ' << reply.status << ' ' << reply.body.left(200).toStdString() << '\n';
        }
        return reply;
    }
    // A body that is not a JSON object gives an empty object, so values read from it become empty
    // strings or zeros instead of errors.
    static QJsonObject JsonOf(const HttpReply& reply) { return QJsonDocument::fromJson(reply.body).object(); }

    HttpReply Search()
    {
        // Words consist of the letters a to z alone, so they need no escaping in an address.
        return Send(HttpRequest::Get(url + "/scenarios?count=25&search=" + Word(Random(vocabularySize))));
    }
    HttpReply Tab(const char* tab) { return Send(HttpRequest::Get(url + "/scenarios?count=25&tab=" + tab)); }
    // Gives an empty string if the reply names no address, which PlayTheEditor takes as nothing to
    // download.
    QString Link(int id)
    {
        const HttpReply reply =
            Send(HttpRequest::PostForm(url + "/scenarios_download?id=" + QString::number(id), {{"sid", session}}));
        return JsonOf(reply).value("downloadUrl").toString();
    }
    // The login follows the registration at once, which works because the service runs without
    // confirmation of addresses. If the login yields no sid, the session stays empty and the
    // failure shows in the counts.
    void SignIn(const QString& name)
    {
        const QString accounts = url + "/account";
        const QString email = name + "@example.org";
        Send(HttpRequest::PostForm(accounts + "/register",
                                   {{"email", email}, {"username", name}, {"password", password}}));
        session = JsonOf(Send(HttpRequest::PostForm(accounts + "/login", {{"email", email}, {"password", password}})))
                      .value("sid")
                      .toString();
    }
    // Publishing takes two steps: the first request creates the record and returns its id, the
    // second uploads the archive under that id. Without an id in the first reply, the second is
    // sent with id 0.
    void Publish(const QByteArray& archive)
    {
        const QJsonObject record{{"title", Words(3)}, {"description", Words(12)}, {"tags", QJsonArray{"English"}}};
        const QByteArray body = QJsonDocument(QJsonObject{{"scenarioMetaDataArray", QJsonArray{record}}}).toJson();
        const HttpReply created = Send(HttpRequest::Post(url + "/scenarios?sid=" + session, body, "application/json"));
        const int id = JsonOf(created).value("createdIds")[0].toInt();
        Send(HttpRequest::PostFile(url + QString("/scenarios?type=data&sid=%1&id=%2").arg(session).arg(id), "data",
                                   archive));
    }
};

/// What the editor of one player sends while the player browses: mostly lists and searches, some downloads, now and
/// then a publication.
void PlayTheEditor(Client& client, const QByteArray& archive)
{
    client.Tab("featured");
    client.Search();
    client.Tab("new");
    // Ids run from 1 to 100,000, hence the 1 added to a draw that starts at 0.
    if (const QString link = client.Link(1 + Random(scenarioCount)); !link.isEmpty()) {
        HttpRequest download = HttpRequest::Get(link);
        // Allows a reply of up to 16 MiB.
        download.maxReplyBytes = 16 << 20;
        client.Send(download);
    }
    // True for one draw in ten, so about every tenth round publishes.
    if (Random(10) == 0)
        client.Publish(archive);
}

// The life of a child process. Signing in and packing the archive come before "ready", so that all
// of a crowd's clients are prepared when the shared time begins. Names that start with "player"
// browse as editors with an account; others only search, without one.
void PlayClient(const QString& role)
{
    Client client;
    if (role.startsWith("player"))
        client.SignIn(role);
    const QByteArray archive = ZipOf({{"meta.json", "{}"}, {"description.txt", Words(200).toUtf8()}});
    // std::endl flushes, which a pipe needs: a line left in the buffer would keep the parent
    // waiting in NextLine while this process waits for the parent.
    std::cout << "ready" << std::endl;
    // Returns when the parent closes the channel, as the end of input also ends the wait.
    std::cin.get();

    QElapsedTimer timer;
    timer.start();
    // The time is checked between rounds, so a round begun before the end is still finished and
    // counted.
    while (std::chrono::milliseconds(timer.elapsed()) < crowdTime) {
        if (role.startsWith("player"))
            PlayTheEditor(client, archive);
        else
            client.Search();
    }
    // Requests first, then failures, as Crowd::Totals expects them. A player's two requests for
    // signing in are included.
    std::cout << client.requests << ' ' << client.failures << std::endl;
}

// Accepts the three codes that mean success: OK from most calls, ROW and DONE from a step.
// Anything else ends the process, so no figures are taken from a half-filled catalogue.
void Check(int result)
{
    if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW)
        qFatal("Seeding failed: %s", sqlite3_errstr(result));
}

/// Fills the catalogue of a stopped service directly, much faster than its requests could. Every scenario gets the
/// archive that the service made of the first one. The service keeps the sets of the scenarios of short texts and of
/// tags through triggers that call its own functions, which this connection lacks, so the catalogue is seeded as it
/// was kept before them, and the service brings it up to date when it starts.
void Seed(const QString& file)
{
    sqlite3* database = nullptr;
    Check(sqlite3_open(file.toUtf8().constData(), &database));
    // Has to come before the inserts, since a trigger still in place would run for the first new
    // scenario and fail on a function that this connection does not know.
    Check(sqlite3_exec(
        database,
        "DROP TRIGGER IF EXISTS short_pieces_of_new; DROP TRIGGER IF EXISTS short_pieces_of_change;"
        "DROP TRIGGER IF EXISTS short_pieces_of_deleted; DROP TRIGGER IF EXISTS short_pieces_of_renamed;"
        "DROP TRIGGER IF EXISTS short_pieces_of_erased; DROP TABLE IF EXISTS short_pieces;"
        "DROP TRIGGER IF EXISTS tag_sets_of_new; DROP TRIGGER IF EXISTS tag_sets_of_change;"
        "DROP TRIGGER IF EXISTS tag_sets_of_deleted; DROP TABLE IF EXISTS tag_sets; PRAGMA user_version = 6",
        nullptr, nullptr, nullptr));
    // One transaction spans all the inserts up to the COMMIT at the end. Without it SQLite would
    // commit each row by itself, which is far slower.
    Check(sqlite3_exec(database, "BEGIN", nullptr, nullptr, nullptr));
    sqlite3_stmt* account = nullptr;
    // These accounts have an empty password hash because nobody signs in to them; they only own
    // scenarios.
    Check(sqlite3_prepare_v2(database,
                             "INSERT INTO accounts (email, username, password_hash, is_confirmed) VALUES (?, ?, '', 1)",
                             -1, &account, nullptr));
    for (int index = 0; index < authorCount; ++index) {
        const QByteArray name = ("author" + QString::number(index)).toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because the temporary
        // string is gone before the statement runs.
        Check(sqlite3_bind_text(account, 1, name + "@example.org", -1, SQLITE_TRANSIENT));
        Check(sqlite3_bind_text(account, 2, name, -1, SQLITE_TRANSIENT));
        Check(sqlite3_step(account));
        // A statement must be reset before it can be bound and run again; the next round then
        // overwrites both parameters.
        Check(sqlite3_reset(account));
    }
    sqlite3_finalize(account);

    sqlite3_stmt* scenario = nullptr;
    // The owners take turns through all accounts. With "first" and 1,000 authors there are 1,001,
    // so index 1 goes to account 2, index 1,000 to account 1,001 and index 1,001 to account 1,
    // about 100 scenarios each.
    Check(sqlite3_prepare_v2(database,
                             "INSERT INTO scenarios (owner, title, description, tags, visibility, updated, downloads,"
                             " has_archive) VALUES (1 + ? % (SELECT count(*) FROM accounts), ?, ?, ?, 0, ?, ?, 1)",
                             -1, &scenario, nullptr));
    // Starts at 1 because the published scenario is already there, which makes 100,000 in all.
    for (int index = 1; index < scenarioCount; ++index) {
        // A third of the scenarios have a third tag that many share, and one in 25 one that fewer share.
        QJsonArray tagList{languages[Random(5)], categories[Random(6)]};
        // The order of the tests matters: 26 gets the rare tag, but 51 is also a multiple of three
        // and gets the common one. That leaves the rare tag about 100,000 / 25 * 2/3 = 2,667
        // scenarios.
        if (index % 3 == 0)
            tagList.append(commonThirdTag);
        else if (index % 25 == 1)
            tagList.append(rareThirdTag);
        const QByteArray tags = QJsonDocument(tagList).toJson(QJsonDocument::Compact);
        Check(sqlite3_bind_int(scenario, 1, index));
        Check(sqlite3_bind_text(scenario, 2, Words(3).toUtf8(), -1, SQLITE_TRANSIENT));
        Check(sqlite3_bind_text(scenario, 3, Words(30).toUtf8(), -1, SQLITE_TRANSIENT));
        Check(sqlite3_bind_text(scenario, 4, tags, -1, SQLITE_TRANSIENT));
        // The times are drawn at random, so the order of the last update differs from the order of
        // the ids. The largest, just below 1,750,000,000, still fits an int.
        Check(sqlite3_bind_int(scenario, 5, 1'700'000'000 + Random(50'000'000)));
        Check(sqlite3_bind_int(scenario, 6, Random(10'000)));
        Check(sqlite3_step(scenario));
        Check(sqlite3_reset(scenario));
    }
    sqlite3_finalize(scenario);
    // Copies the archive of scenario 1, which must have been published before. Scenario 1 itself
    // is left out, as it has its file already.
    Check(sqlite3_exec(database,
                       "INSERT INTO files (scenario, kind, content) SELECT id, 'archive', (SELECT content FROM files"
                       " WHERE scenario = 1 AND kind = 'archive') FROM scenarios WHERE id > 1;"
                       "COMMIT",
                       nullptr, nullptr, nullptr));
    sqlite3_close(database);
}

// Waits without a time limit for a full line. If the child ends first, waitForReadyRead returns
// false and the result is whatever is left, possibly nothing.
QByteArray NextLine(QProcess& client)
{
    while (!client.canReadLine() && client.waitForReadyRead(-1)) {
    }
    return client.readLine().trimmed();
}

/// Starts the clients, lets them go at once, and gives the requests and failures that each reports at its end.
class Crowd
{
public:
    // Works in three passes over the clients: start all, wait until all are ready, release all.
    // Joining the passes would let the first clients run while later ones are still starting.
    Crowd(const QString& role, int size) : clients(size)
    {
        for (int index = 0; QProcess & client : clients) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // The number makes the names unique, and with them the accounts that players register.
            environment.insert(roleVariable, role + QString::number(index++));
            client.setProcessEnvironment(environment);
            client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            // The filter restricts the child to the Catalogue benchmark, which finds the role in
            // its environment and becomes a client.
            client.start(QCoreApplication::applicationFilePath(), {"--benchmark_filter=^Catalogue/"});
        }
        for (QProcess& client : clients)
            NextLine(client);
        for (QProcess& client : clients)
            client.closeWriteChannel();
    }

    // Waits for the clients to end, so it also marks the end of their load. It consumes the lines
    // with the counts and is therefore called once for a crowd. A line of "340 1" adds 340
    // requests and one failure; a missing line adds zeros.
    std::pair<int, int> Totals()
    {
        std::pair<int, int> totals;
        for (QProcess& client : clients) {
            const QList<QByteArray> counts = NextLine(client).split(' ');
            totals.first += counts.value(0).toInt();
            totals.second += counts.value(1).toInt();
            // The destructor of QProcess kills a process that still runs, so each gets the time to
            // end by itself.
            client.waitForFinished();
        }
        return totals;
    }

private:
    // Sized once in the constructor and never grown, because a QProcess can be neither copied nor
    // moved.
    std::vector<QProcess> clients;
};

FIGURES(Catalogue)
{
    // Must stay first: a child that got past it would set up a service and a crowd of its own.
    if (qEnvironmentVariableIsSet(roleVariable))
        return PlayClient(qEnvironmentVariable(roleVariable));

    RunningService service(RunningService::Confirmation::None);
    Client client;
    client.SignIn("first");
    // Gives Seed the archive that it copies. The service is then stopped so that the database can
    // be written directly.
    client.Publish(ZipOf({{"meta.json", "{}"}}));
    service.Stop();
    Seed(service.DataPath() + "/service.sqlite");
    const auto startTime = [&] {
        QElapsedTimer timer;
        timer.start();
        service.Start();
        return static_cast<double>(timer.elapsed());
    };
    // The first start after seeding has the upgrade to do, the second does not, so the difference
    // between them is what the upgrade costs.
    const double upgrading = startTime();
    service.Stop();
    const double plain = startTime();
    figures::AtMost("100,000 scenarios: a start that upgrades them, keeping the sets of their short texts and tags",
                    upgrading, 5'000, "ms");
    figures::AtMost("100,000 scenarios: a start with nothing to upgrade, for reference", plain, 5'000, "ms");

    // Runs the request 41 times. The lambdas below draw their words and tags inside the request,
    // so the runs differ and the median does not hang on a single query.
    const auto median = [&](const std::function<void()>& request) { return figures::MedianMilliseconds(41, request); };
    // What a request costs that reads next to nothing, on this machine at this moment.
    const double floor = median([&] { Await(Http::Send(HttpRequest::Get(client.url + "/icon?id=0"))); });
    // That request bypasses client.Send, so its reply cannot add to client.failures, which the
    // last figures expect to be 0.
    figures::AtMost("100,000 scenarios: a request for a missing icon, for reference", floor, 5, "ms");
    figures::AtMost("100,000 scenarios: a search for a word", median([&] { client.Search(); }), 20, "ms");
    figures::AtMost("100,000 scenarios: the featured tab", median([&] { client.Tab("featured"); }), 20, "ms");
    figures::AtMost("100,000 scenarios: a language and a category", median([&] {
                        client.Send(HttpRequest::Get(client.url + "/scenarios?count=25&tab=new&language=" +
                                                     languages[Random(5)] + "&category=" + categories[Random(6)]));
                    }),
                    20, "ms");
    // What a player's first letters in the search box send.
    const auto letters = [] {
        QString letters(QChar('a' + Random(26)));
        // Half the time a second letter is added, so one and two letters are equally frequent.
        if (Random(2) == 0)
            letters += QChar('a' + Random(26));
        return letters;
    };
    figures::AtMost("100,000 scenarios: a search for one or two letters", median([&] {
                        client.Send(HttpRequest::Get(client.url + "/scenarios?count=25&search=" + letters()));
                    }),
                    20, "ms");
    // from counts scenarios, not pages: 5,000 / 25 = 200 pages are skipped.
    figures::AtMost("100,000 scenarios: the 201st page of a search for one or two letters", median([&] {
                        client.Send(HttpRequest::Get(client.url + "/scenarios?count=25&from=5000&search=" + letters()));
                    }),
                    20, "ms");
    figures::AtMost("100,000 scenarios: the 201st page of the last updated",
                    median([&] { client.Send(HttpRequest::Get(client.url + "/scenarios?count=25&from=5000")); }), 20,
                    "ms");
    // A player far down a language's list, in each tab's order, and in the middle of a tag that a third have.
    const auto deepPage = [&](const QString& query) {
        // The query is appended as it stands, so it must begin with '&'. A language has about
        // 20,000 scenarios, so even from=9975, the 400th page, lies only near the middle of its
        // list.
        return median([&] {
            client.Send(HttpRequest::Get(client.url + "/scenarios?count=25&language=" + languages[Random(5)] + query));
        });
    };
    figures::AtMost("100,000 scenarios: the 201st page of a language, last updated first", deepPage("&from=5000"), 20,
                    "ms");
    figures::AtMost("100,000 scenarios: the 201st page of a language, featured", deepPage("&from=5000&tab=featured"),
                    20, "ms");
    figures::AtMost("100,000 scenarios: the 201st page of a language, newest first", deepPage("&from=5000&tab=new"), 20,
                    "ms");
    figures::AtMost("100,000 scenarios: the 400th page of a language, featured", deepPage("&from=9975&tab=featured"),
                    20, "ms");
    // About 33,333 / 5 = 6,667 scenarios have both, which puts the middle near 3,300.
    figures::AtMost("100,000 scenarios: the middle page of a language and a tag that a third have, featured",
                    deepPage("&from=3300&tab=featured&category=" + commonThirdTag), 20, "ms");
    figures::AtMost("100,000 scenarios: the 400th page of a language and one or two letters", median([&] {
                        client.Send(HttpRequest::Get(client.url + "/scenarios?count=25&from=9975&search=" + letters() +
                                                     "&language=" + languages[Random(5)]));
                    }),
                    20, "ms");
    figures::AtMost("100,000 scenarios: the middle page of the featured tab", median([&] {
                        client.Send(HttpRequest::Get(client.url + "/scenarios?count=25&from=50000&tab=featured"));
                    }),
                    20, "ms");
    // The count follows from Seed: 33,333 with the common tag, divided by 5 languages and 6
    // categories, is about 1,111.
    figures::AtMost("100,000 scenarios: three tags that 1,100 scenarios have", median([&] {
                        client.Send(HttpRequest::Get(client.url +
                                                     "/scenarios?count=25&tab=new&language=" + languages[Random(5)] +
                                                     "&category=" + categories[Random(6)] + ',' + commonThirdTag));
                    }),
                    20, "ms");
    // Likewise, about 2,667 scenarios with the rare tag, divided by 5 languages, is about 533.
    figures::AtMost("100,000 scenarios: a language and a tag that 530 scenarios have both", median([&] {
                        client.Send(HttpRequest::Get(client.url + "/scenarios?count=25&tab=new&language=" +
                                                     languages[Random(5)] + "&category=" + rareThirdTag));
                    }),
                    20, "ms");
    figures::AtMost("100,000 scenarios: a word in one language", median([&] {
                        client.Send(HttpRequest::Get(client.url +
                                                     "/scenarios?count=25&search=" + Word(Random(vocabularySize)) +
                                                     "&language=" + languages[Random(5)]));
                    }),
                    20, "ms");
    // What the editor asks for on its publishing page: the player's own scenarios.
    figures::AtMost("100,000 scenarios: an author's own list", median([&] {
                        // Gives 2 to 1,001, the accounts that Seed added; account 1 is "first".
                        client.Send(HttpRequest::Get(client.url + "/scenarios?count=25&full=1&uid=" +
                                                     QString::number(2 + Random(authorCount)) + "&tab=all"));
                    }),
                    20, "ms");

    // Each account gets three mails an hour, and each address thirty, so these few runs stay below both; the
    // sign-ups of all accounts here stay below the sixty of an address.
    const auto forgot = [&](const QString& email) {
        // Sent past client.Send as well, so the answer for an unknown address is not counted as a
        // failure, whatever its status.
        return Await(Http::Send(HttpRequest::Get(client.url + "/account/forgot?email=" + EscapeUrl(email))));
    };
    // These 13 accounts, the 32 players and "first" make 46 sign-ups, and each of the 13 is asked
    // for one mail.
    for (int index = 0; index < forgottenRuns; ++index)
        Client().SignIn(QString("forgetful%1").arg(index));
    // Alternated, and each first in every other pair, so that a change in the machine's load weighs on both alike.
    std::vector<double> forKnown;
    std::vector<double> forUnknown;
    for (int index = 0; index < forgottenRuns; ++index) {
        const auto time = [&](std::vector<double>& times, const QString& email) {
            // A median of one run is that run itself; repeating it would send further mails to the
            // same account.
            times.push_back(figures::MedianMilliseconds(1, [&] { forgot(email); }));
        };
        const QString knownEmail = QString("forgetful%1@example.org").arg(index);
        const QString unknownEmail = QString("nobody%1@example.org").arg(index);
        // Round 0 asks for the known address and then the unknown one, round 1 the other way
        // round; exactly one of the two tests holds in each round.
        if (index % 2 == 0)
            time(forKnown, knownEmail);
        time(forUnknown, unknownEmail);
        if (index % 2 == 1)
            time(forKnown, knownEmail);
    }
    // Partly sorts the given times in place, just enough to bring the middle one to its position,
    // index 6 of 13. The list must not be empty.
    const auto middleOf = [](std::vector<double>& times) {
        std::ranges::nth_element(times, times.begin() + times.size() / 2);
        return times[times.size() / 2];
    };
    // A quicker answer for an unknown address would tell which addresses have accounts. Times of
    // 18 ms for unknown and 20 ms for known ones just meet the limit.
    figures::AtLeast("forgotten password: the time for an unknown address over that for a known one",
                     middleOf(forUnknown) / middleOf(forKnown), 0.9, "");

    {
        // Returns once all searchers have been released, so the links are requested while they
        // search. The block and the call of Totals make sure that they have ended before the
        // players start.
        Crowd searchers("searcher", searcherCount);
        figures::AtMost("100,000 scenarios: a download link while 16 clients search",
                        median([&] { client.Link(1 + Random(scenarioCount)); }), 50, "ms");
        searchers.Totals();
    }

    Crowd players("player", playerCount);
    const auto [requests, failures] = players.Totals();
    // Over ten seconds, the limit of 200 a second means 2,000 requests from all the players
    // together.
    const double perSecond = requests / std::chrono::duration<double>(crowdTime).count();
    // Adds the failures of this process's own client, so a failed request in the figures above
    // shows here too.
    figures::AtMost("32 editors browsing at once: requests failed", failures + client.failures, 0, "");
    figures::AtLeast("32 editors browsing at once: requests answered a second", perSecond, 200, "");
}

} // namespace
} // namespace ostrel::server
