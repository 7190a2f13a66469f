#include "service/ServiceScenarios.h"

#include <sqlite3.h>

namespace ostrel {
namespace {

/// A search as the service is asked for it and as a scan of the catalogue answers it.
struct Filter
{
    QString query;
    int owner = 0;
    QStringList tags;
    /// Last updated, newest or most downloaded first.
    int order = 0;
    int first = 0;
    int count = 25;
};

const Filter filters[] = {
    {},
    {.query = "&tab=new", .order = 1},
    {.query = "&tab=featured", .order = 2},
    {.query = "&tab=new&from=1&count=2", .order = 1, .first = 1, .count = 2},
    {.query = "&language=English", .tags = {"English"}},
    {.query = "&tab=new&category=Comedy&language=English", .tags = {"Comedy", "English"}, .order = 1},
    {.query = "&category=Comedy,Night&language=English", .tags = {"Comedy", "English", "Night"}},
    {.query = "&uid=1&tab=new", .owner = 1, .order = 1},
    // Deep in a catalogue where a text finds more scenarios than are sorted.
    {.query = "&from=1200&count=5", .first = 1200, .count = 5},
    {.query = "&tab=featured&from=700&count=5", .order = 2, .first = 700, .count = 5},
    {.query = "&tab=new&from=1300&count=30", .order = 1, .first = 1300, .count = 30},
    // Deep where one or two tags find more than are sorted, from either end of the tab's order.
    {.query = "&language=English&from=700&count=5", .tags = {"English"}, .first = 700, .count = 5},
    {.query = "&tab=featured&language=English&from=1400&count=30",
     .tags = {"English"},
     .order = 2,
     .first = 1400,
     .count = 30},
    {.query = "&tab=new&category=Comedy&language=English&from=300&count=5",
     .tags = {"Comedy", "English"},
     .order = 1,
     .first = 300,
     .count = 5},
    {.query = "&category=Comedy&language=English&from=1000&count=10",
     .tags = {"Comedy", "English"},
     .first = 1000,
     .count = 10},
};

// No text, which every scenario holds, and one and two characters, in and across the fields, in any case, and a
// character cut off after its first byte.
const QByteArray texts[] = {"",  "a",        "A",        "am",   "M",         "ab", "bc", "zq", "vi", "yv", "Mo",
                            "%", "\xC3\xA4", "\xC3\x84", "\xC3", "\xC3\xA4r", "e ", " d", "ll", "o",  "R"};

struct ShortSearches : ServiceScenarios
{
    HttpReply Delete(int id) const
    {
        return Send(HttpRequest::Delete(QString("%1/scenarios?sid=%2&id=%3").arg(service.Url(), session).arg(id)));
    }

    /// What the service answered to a text of one or two characters, or to tags alone, before it kept the sets of
    /// their scenarios: every listed scenario with the tags whose title, description or author holds the text, all
    /// three lower-cased by SQLite's `lower`.
    QList<int> Scanned(const QByteArray& text, const Filter& filter) const
    {
        sqlite3* database = nullptr;
        EXPECT_EQ(sqlite3_open_v2((service.DataPath() + "/service.sqlite").toUtf8().constData(), &database,
                                  SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        sqlite3_stmt* scan = nullptr;
        EXPECT_EQ(
            sqlite3_prepare_v2(database,
                               "SELECT s.id FROM scenarios AS s JOIN accounts ON accounts.id = owner"
                               " WHERE visibility = 0 AND has_archive AND (?1 = 0 OR owner = ?1)"
                               " AND (instr(lower(title), lower(?2)) OR instr(lower(description), lower(?2))"
                               "      OR instr(lower(username), lower(?2)))"
                               " AND NOT EXISTS (SELECT 1 FROM json_each(?3) AS wanted"
                               "     WHERE NOT EXISTS (SELECT 1 FROM json_each(s.tags) WHERE value = wanted.value))"
                               " ORDER BY CASE ?4 WHEN 0 THEN updated WHEN 1 THEN s.id ELSE downloads END DESC,"
                               " s.id DESC",
                               -1, &scan, nullptr),
            SQLITE_OK);
        const QByteArray tags = QJsonDocument(QJsonArray::fromStringList(filter.tags)).toJson();
        sqlite3_bind_int(scan, 1, filter.owner);
        sqlite3_bind_text(scan, 2, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(scan, 3, tags.constData(), static_cast<int>(tags.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(scan, 4, filter.order);
        QList<int> found;
        while (sqlite3_step(scan) == SQLITE_ROW)
            found << sqlite3_column_int(scan, 0);
        sqlite3_finalize(scan);
        sqlite3_close(database);
        return found;
    }

    /// Every text with every filter finds what the scan finds, page and total.
    void ExpectFoundAsByAScan() const
    {
        for (const QByteArray& text : texts)
            for (const Filter& filter : filters) {
                const QString query = "/scenarios?search=" + QString::fromLatin1(text.toPercentEncoding()) +
                                      filter.query + (filter.query.contains("count=") ? "" : "&count=25");
                const QJsonObject reply = JsonOf(Get(query));
                QList<int> page;
                for (const QJsonValue record : reply.value("scenarioMetaDataArray").toArray())
                    page << record["uniqId"].toInt();
                const QList<int> scanned = Scanned(text, filter);
                EXPECT_EQ(page, scanned.mid(filter.first, filter.count)) << query.toStdString();
                EXPECT_EQ(reply.value("totalResults").toInt(), scanned.size()) << query.toStdString();
            }
    }

    /// Scenarios by three authors, changed, made private and deleted after they were published. Each kind of text
    /// finds some, and "bc" only runs across a title and a description.
    void PublishAndChange()
    {
        Publish({{"title", "Dam"},
                 {"description", "100% below the dam"},
                 {"tags", QJsonArray{"English", "Comedy", "Night"}}});
        Publish({{"title", "Ärger am Fluss"}, {"description", "Quiet water"}, {"tags", QJsonArray{"Deutsch"}}});
        Publish({{"title", "ab"}, {"description", "cd"}, {"tags", QJsonArray{"English"}}});
        const int turned = Publish({{"title", "Glen zq"}, {"tags", QJsonArray{"English", "Comedy"}}});
        const int gone = Publish({{"title", "Moor zq"}, {"tags", QJsonArray{"English", "Comedy"}}});
        const int renamed = Publish({{"title", "Fjord"}, {"description", "all cliffs"}});
        PostRecord({{"title", "Draft zq"}});
        Publish({{"title", "Hidden zq"}, {"visibility", 2}});
        ASSERT_TRUE(IsOk(PostRecord({{"uniqId", turned}, {"title", "Glen zq"}, {"visibility", 2}})));
        ASSERT_TRUE(IsOk(Delete(gone)));
        ASSERT_TRUE(IsOk(PostRecord({{"uniqId", renamed}, {"title", "Fjörd"}, {"description", "Moräne"}})));

        session = SignIn("xavier@example.org");
        Publish({{"title", "Pass"}, {"description", "over the hills"}, {"tags", QJsonArray{"English"}}});
        session = SignIn("yvonne@example.org");
        Publish({{"title", "Yew"}, {"description", "Tree"}, {"tags", QJsonArray{"English"}}});
        ASSERT_TRUE(IsOk(Post("/account/erasure/erase?sid=" + session)));
        ASSERT_TRUE(service.FollowLink(service.LastLinkTo("yvonne@example.org")));
    }
};

TEST_F(ShortSearches, FindWhatAScanOfTheTextsFindsAsTheScenariosChange)
{
    PublishAndChange();
    ExpectFoundAsByAScan();
}

TEST_F(ShortSearches, FindWhatAScanFindsInACatalogueKeptBeforeTheirPieces)
{
    PublishAndChange();
    session = SignIn("zoe@example.org");
    const int late = Publish({{"title", "Late"}, {"tags", QJsonArray{"English"}}});
    service.Stop();
    // The catalogue as it was kept before, changed where no trigger of the service takes note, and with so many more
    // scenarios that some texts find too many to sort, many of them updated in the same second.
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((service.DataPath() + "/service.sqlite").toUtf8().constData(), &database), SQLITE_OK);
    const std::string older =
        "DROP TRIGGER IF EXISTS short_pieces_of_new; DROP TRIGGER IF EXISTS short_pieces_of_change;"
        "DROP TRIGGER IF EXISTS short_pieces_of_deleted; DROP TRIGGER IF EXISTS short_pieces_of_renamed;"
        "DROP TRIGGER IF EXISTS short_pieces_of_erased; DROP TABLE IF EXISTS short_pieces;"
        "DROP TRIGGER IF EXISTS tag_sets_of_new; DROP TRIGGER IF EXISTS tag_sets_of_change;"
        "DROP TRIGGER IF EXISTS tag_sets_of_deleted; DROP TABLE IF EXISTS tag_sets;"
        "PRAGMA user_version = 6;"
        "UPDATE accounts SET username = 'Quill' WHERE username = 'xavier';"
        "UPDATE scenarios SET visibility = 2 WHERE id = " +
        std::to_string(late) +
        ";"
        "WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500)"
        " INSERT INTO scenarios (owner, title, description, tags, visibility, updated, downloads, has_archive)"
        " SELECT 1 + i % 2, 'Sand ' || i, 'dune ' || (i * 7 % 13),"
        " CASE WHEN i % 4 THEN '[\"English\",\"Comedy\"]' ELSE '[\"English\"]' END, 0, 1700000000 + i * 37 % 1000,"
        " i % 50, 1 FROM n;";
    EXPECT_EQ(sqlite3_exec(database, older.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
    service.Start();
    // Changed after the upgrade, where the tags find more than are sorted.
    Publish({{"title", "Sandbar zq"}, {"tags", QJsonArray{"English", "Comedy"}}});
    const int retagged = Publish({{"title", "Sandbank"}, {"tags", QJsonArray{"English", "Comedy"}}});
    const int hidden = Publish({{"title", "Sandpit"}, {"tags", QJsonArray{"English", "Comedy"}}});
    const int gone = Publish({{"title", "Sandhill"}, {"tags", QJsonArray{"English"}}});
    ASSERT_TRUE(IsOk(PostRecord({{"uniqId", retagged}, {"title", "Sandbank"}, {"tags", QJsonArray{"Comedy"}}})));
    ASSERT_TRUE(IsOk(PostRecord(
        {{"uniqId", hidden}, {"title", "Sandpit"}, {"tags", QJsonArray{"English", "Comedy"}}, {"visibility", 2}})));
    ASSERT_TRUE(IsOk(Delete(gone)));

    ExpectFoundAsByAScan();
}

} // namespace
} // namespace ostrel
