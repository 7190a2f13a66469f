/*
 * Opens the SQLite database, brings its tables up to date and runs statements on it. The
 * constructor makes the basic tables and then runs the upgrade steps that the file's stored
 * version still lacks, whose triggers keep the search tables in line with the scenarios. Within a
 * Database, one connection does the writing, and each Transaction holds a mutex for its turn at
 * it. A Reading borrows a read-only connection from a small pool, and thanks to the write-ahead
 * log it need not wait for the writer. Check turns failed SQLite calls into exceptions, and the
 * destructors roll back what was left open.
 */
#include "service/Database.h"

#include "service/Names.h"
#include "service/TextPieces.h"

#include <stdexcept>

namespace ostrel::service {
namespace {

// How long a connection waits for a lock that another one holds. After that SQLite reports that it
// is busy, which Check turns into an exception.
constexpr int busyMilliseconds = 10'000;

// Ids are never used twice: a publication record on some device may still name a deleted scenario.
constexpr const char* schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA foreign_keys = ON;
    PRAGMA secure_delete = ON;

    CREATE TABLE IF NOT EXISTS accounts (
        id            INTEGER PRIMARY KEY AUTOINCREMENT,
        email         TEXT NOT NULL UNIQUE COLLATE NOCASE,
        username      TEXT NOT NULL UNIQUE COLLATE NOCASE,
        password_hash TEXT NOT NULL,
        is_confirmed  INTEGER NOT NULL);

    CREATE TABLE IF NOT EXISTS tokens (
        hash    TEXT PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        purpose TEXT NOT NULL,
        expires INTEGER NOT NULL);

    CREATE TABLE IF NOT EXISTS scenarios (
        id          INTEGER PRIMARY KEY AUTOINCREMENT,
        owner       INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        title       TEXT NOT NULL,
        description TEXT NOT NULL,
        tags        TEXT NOT NULL,
        visibility  INTEGER NOT NULL,
        updated     INTEGER NOT NULL,
        downloads   INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX IF NOT EXISTS scenarios_by_owner ON scenarios (owner);

    CREATE TABLE IF NOT EXISTS files (
        scenario INTEGER NOT NULL REFERENCES scenarios ON DELETE CASCADE,
        kind     TEXT NOT NULL,
        content  BLOB NOT NULL,
        PRIMARY KEY (scenario, kind));
)";

// What a database of an older version lacks, one step for each version. The step that made the database of a
// version is never changed, only followed by another.
struct Step
{
    // May hold several statements, which run in their order. They run inside the transaction of
    // Upgrade, so a step must not begin or commit one of its own.
    const char* sql;
    /// What the step's statements leave to be filled, if anything.
    void (*fill)(sqlite3*) = nullptr;
};

// A step's place in the list is the version it starts from: a new file at version 0 runs them all,
// one at version 7 only the last two. A step may rest on earlier ones, as tag_sets is filled from
// scenario_tags. A derived table is filled once by its step and from then on by triggers, in the
// same transaction as the change itself. In the tables of sets, scenario 5000 belongs to chunk 1,
// as 5000 >> 12 is 1, and is number 904 of the ids there.
constexpr Step upgrades[] = {
    // A search finds its words in an index of three-letter pieces, and each tab's order has an index of the listed
    // scenarios, that is the public ones with an archive.
    {R"(
    ALTER TABLE scenarios ADD COLUMN has_archive INTEGER NOT NULL DEFAULT 0;
    UPDATE scenarios SET has_archive = EXISTS (SELECT 1 FROM files WHERE scenario = id AND kind = 'archive');
    CREATE INDEX scenarios_by_update ON scenarios (updated DESC, id DESC) WHERE visibility = 0 AND has_archive;
    CREATE INDEX scenarios_by_id ON scenarios (id DESC) WHERE visibility = 0 AND has_archive;
    CREATE INDEX scenarios_by_downloads ON scenarios (downloads DESC, id DESC) WHERE visibility = 0 AND has_archive;

    CREATE VIRTUAL TABLE scenario_words USING fts5 (title, description, author, tags, tokenize = 'trigram');
    INSERT INTO scenario_words (rowid, title, description, author, tags)
        SELECT scenarios.id, title, description, username, tags FROM scenarios JOIN accounts ON accounts.id = owner;
    CREATE TRIGGER scenario_words_of_new AFTER INSERT ON scenarios BEGIN
        INSERT INTO scenario_words (rowid, title, description, author, tags)
            VALUES (new.id, new.title, new.description, (SELECT username FROM accounts WHERE id = new.owner), new.tags);
    END;
    CREATE TRIGGER scenario_words_of_change AFTER UPDATE OF title, description, tags ON scenarios BEGIN
        UPDATE scenario_words SET title = new.title, description = new.description, tags = new.tags
            WHERE rowid = new.id;
    END;
    CREATE TRIGGER scenario_words_of_deleted AFTER DELETE ON scenarios BEGIN
        DELETE FROM scenario_words WHERE rowid = old.id;
    END;

    -- Who has downloaded a scenario: an account once for all, an address without one on a day.
    CREATE TABLE downloaders (
        scenario   INTEGER NOT NULL REFERENCES scenarios ON DELETE CASCADE,
        downloader TEXT NOT NULL,
        day        INTEGER NOT NULL,
        PRIMARY KEY (scenario, downloader, day)) WITHOUT ROWID;
    CREATE INDEX downloaders_by_day ON downloaders (day) WHERE day > 0;
    )"},
    // A search for tags finds the scenarios that have one in an index.
    {R"(
    CREATE TABLE scenario_tags (
        tag      TEXT NOT NULL,
        scenario INTEGER NOT NULL REFERENCES scenarios ON DELETE CASCADE,
        PRIMARY KEY (tag, scenario)) WITHOUT ROWID;
    CREATE INDEX scenario_tags_by_scenario ON scenario_tags (scenario);
    INSERT OR IGNORE INTO scenario_tags SELECT value, scenarios.id FROM scenarios, json_each(tags);
    CREATE TRIGGER scenario_tags_of_new AFTER INSERT ON scenarios BEGIN
        INSERT OR IGNORE INTO scenario_tags SELECT value, new.id FROM json_each(new.tags);
    END;
    CREATE TRIGGER scenario_tags_of_change AFTER UPDATE OF tags ON scenarios BEGIN
        DELETE FROM scenario_tags WHERE scenario = new.id;
        INSERT OR IGNORE INTO scenario_tags SELECT value, new.id FROM json_each(new.tags);
    END;

    -- The number of listed scenarios, which every tab shows and counting would take long.
    CREATE TABLE catalogue (listed INTEGER NOT NULL);
    INSERT INTO catalogue SELECT count(*) FROM scenarios WHERE visibility = 0 AND has_archive;
    CREATE TRIGGER catalogue_of_new AFTER INSERT ON scenarios BEGIN
        UPDATE catalogue SET listed = listed + (new.visibility = 0 AND new.has_archive);
    END;
    CREATE TRIGGER catalogue_of_change AFTER UPDATE OF visibility, has_archive ON scenarios BEGIN
        UPDATE catalogue SET listed = listed + (new.visibility = 0 AND new.has_archive)
                                             - (old.visibility = 0 AND old.has_archive);
    END;
    CREATE TRIGGER catalogue_of_deleted AFTER DELETE ON scenarios BEGIN
        UPDATE catalogue SET listed = listed - (old.visibility = 0 AND old.has_archive);
    END;
    )"},
    // An account that nobody can sign in to or sign up as, in whose name the mails that must not be sent are
    // rehearsed, so that a request for one takes as long whether the address has an account or not.
    {R"(
    INSERT INTO accounts (id, email, username, password_hash, is_confirmed) VALUES (0, '', '', '', 1);
    )"},
    // User names that differ only in case or in how their characters are composed are one name.
    {R"(
    ALTER TABLE accounts ADD COLUMN username_key TEXT;
    UPDATE accounts SET username_key = folded_name(username);
    CREATE INDEX accounts_by_username_key ON accounts (username_key);
    )"},
    // How many listed scenarios have a tag, or two tags together, so that a search for them need not count them.
    // Each is kept under its two tags in their order, and a tag alone under itself twice.
    {R"(
    CREATE TABLE tag_counts (
        first  TEXT NOT NULL,
        second TEXT NOT NULL,
        listed INTEGER NOT NULL,
        PRIMARY KEY (first, second)) WITHOUT ROWID;
    INSERT INTO tag_counts
        SELECT a.value, b.value, count(DISTINCT s.id) FROM scenarios AS s, json_each(s.tags) AS a, json_each(s.tags) AS b
            WHERE a.value <= b.value AND visibility = 0 AND has_archive GROUP BY a.value, b.value;
    CREATE TRIGGER tag_counts_of_new AFTER INSERT ON scenarios WHEN new.visibility = 0 AND new.has_archive BEGIN
        INSERT INTO tag_counts SELECT DISTINCT a.value, b.value, 1 FROM json_each(new.tags) AS a, json_each(new.tags) AS b
            WHERE a.value <= b.value ON CONFLICT DO UPDATE SET listed = listed + 1;
    END;
    CREATE TRIGGER tag_counts_of_change AFTER UPDATE OF tags, visibility, has_archive ON scenarios BEGIN
        UPDATE tag_counts SET listed = listed - 1 WHERE old.visibility = 0 AND old.has_archive AND (first, second) IN
            (SELECT a.value, b.value FROM json_each(old.tags) AS a, json_each(old.tags) AS b WHERE a.value <= b.value);
        INSERT INTO tag_counts SELECT DISTINCT a.value, b.value, 1 FROM json_each(new.tags) AS a, json_each(new.tags) AS b
            WHERE a.value <= b.value AND new.visibility = 0 AND new.has_archive
            ON CONFLICT DO UPDATE SET listed = listed + 1;
    END;
    CREATE TRIGGER tag_counts_of_deleted AFTER DELETE ON scenarios WHEN old.visibility = 0 AND old.has_archive BEGIN
        UPDATE tag_counts SET listed = listed - 1 WHERE (first, second) IN
            (SELECT a.value, b.value FROM json_each(old.tags) AS a, json_each(old.tags) AS b WHERE a.value <= b.value);
    END;
    )"},
    // The scenarios of each tag and of each two tags together, kept like their counts, so that a search for several
    // tags starts from the scenarios of its rarest two.
    {R"(
    CREATE TABLE tag_pairs (
        first    TEXT NOT NULL,
        second   TEXT NOT NULL,
        scenario INTEGER NOT NULL,
        PRIMARY KEY (first, second, scenario)) WITHOUT ROWID;
    INSERT OR IGNORE INTO tag_pairs
        SELECT a.value, b.value, s.id FROM scenarios AS s, json_each(s.tags) AS a, json_each(s.tags) AS b
            WHERE a.value <= b.value;
    CREATE TRIGGER tag_pairs_of_new AFTER INSERT ON scenarios BEGIN
        INSERT OR IGNORE INTO tag_pairs SELECT a.value, b.value, new.id FROM json_each(new.tags) AS a, json_each(new.tags) AS b
            WHERE a.value <= b.value;
    END;
    CREATE TRIGGER tag_pairs_of_change AFTER UPDATE OF tags ON scenarios BEGIN
        DELETE FROM tag_pairs WHERE (first, second, scenario) IN
            (SELECT a.value, b.value, old.id FROM json_each(old.tags) AS a, json_each(old.tags) AS b);
        INSERT OR IGNORE INTO tag_pairs SELECT a.value, b.value, new.id FROM json_each(new.tags) AS a, json_each(new.tags) AS b
            WHERE a.value <= b.value;
    END;
    CREATE TRIGGER tag_pairs_of_deleted AFTER DELETE ON scenarios BEGIN
        DELETE FROM tag_pairs WHERE (first, second, scenario) IN
            (SELECT a.value, b.value, old.id FROM json_each(old.tags) AS a, json_each(old.tags) AS b);
    END;
    )"},
    // A text of one or two characters is too short for the word index. For each such piece of the lower-cased title,
    // description or author of a listed scenario, as a search compares them, the scenarios that hold it are kept in
    // sets of 4,096 ids (chunk = id >> 12). A scenario counts only while its author's account is there, as a search's
    // join with the accounts does; an account that goes first takes its scenarios' pieces with it.
    {R"(
    CREATE TABLE short_pieces (
        piece     TEXT NOT NULL,
        chunk     INTEGER NOT NULL,
        scenarios BLOB NOT NULL,
        PRIMARY KEY (piece, chunk)) WITHOUT ROWID;
    CREATE INDEX short_pieces_emptied ON short_pieces (chunk) WHERE scenarios = x'';
    CREATE TRIGGER short_pieces_of_new AFTER INSERT ON scenarios WHEN new.visibility = 0 AND new.has_archive BEGIN
        INSERT INTO short_pieces
            SELECT piece, new.id >> 12, id_set(new.id)
                FROM accounts, text_pieces(lower(new.title), lower(new.description), lower(username))
                WHERE accounts.id = new.owner GROUP BY piece
            ON CONFLICT DO UPDATE SET scenarios = set_union(scenarios, excluded.scenarios);
    END;
    -- Only the pieces that an edit takes away or adds are changed.
    CREATE TRIGGER short_pieces_of_change AFTER UPDATE OF title, description, owner, visibility, has_archive ON scenarios
        WHEN old.title IS NOT new.title OR old.description IS NOT new.description OR old.owner IS NOT new.owner
            OR (old.visibility = 0 AND old.has_archive) IS NOT (new.visibility = 0 AND new.has_archive) BEGIN
        UPDATE short_pieces SET scenarios = set_minus(scenarios, gone.ids)
            FROM (SELECT piece, id_set(old.id) AS ids
                      FROM accounts, text_pieces(lower(old.title), lower(old.description), lower(username))
                      WHERE accounts.id = old.owner AND old.visibility = 0 AND old.has_archive
                          AND piece NOT IN (SELECT piece FROM accounts AS author,
                                                text_pieces(lower(new.title), lower(new.description), lower(author.username))
                                            WHERE author.id = new.owner AND new.visibility = 0 AND new.has_archive)
                      GROUP BY piece) AS gone
            WHERE short_pieces.piece = gone.piece AND chunk = old.id >> 12;
        INSERT INTO short_pieces
            SELECT piece, new.id >> 12, id_set(new.id)
                FROM accounts, text_pieces(lower(new.title), lower(new.description), lower(username))
                WHERE accounts.id = new.owner AND new.visibility = 0 AND new.has_archive
                    AND piece NOT IN (SELECT piece FROM accounts AS author,
                                          text_pieces(lower(old.title), lower(old.description), lower(author.username))
                                      WHERE author.id = old.owner AND old.visibility = 0 AND old.has_archive)
                GROUP BY piece
            ON CONFLICT DO UPDATE SET scenarios = set_union(scenarios, excluded.scenarios);
        DELETE FROM short_pieces WHERE scenarios = x'';
    END;
    CREATE TRIGGER short_pieces_of_deleted AFTER DELETE ON scenarios WHEN old.visibility = 0 AND old.has_archive BEGIN
        UPDATE short_pieces SET scenarios = set_minus(scenarios, gone.ids)
            FROM (SELECT piece, id_set(old.id) AS ids
                      FROM accounts, text_pieces(lower(old.title), lower(old.description), lower(username))
                      WHERE accounts.id = old.owner GROUP BY piece) AS gone
            WHERE short_pieces.piece = gone.piece AND chunk = old.id >> 12;
        DELETE FROM short_pieces WHERE scenarios = x'';
    END;
    -- A piece of the old name stays where the title or the description holds it, found as a search finds it.
    CREATE TRIGGER short_pieces_of_renamed AFTER UPDATE OF username ON accounts WHEN old.username IS NOT new.username
    BEGIN
        UPDATE short_pieces SET scenarios = set_minus(scenarios, gone.ids)
            FROM (SELECT piece, s.id >> 12 AS chunk, id_set(s.id) AS ids
                      FROM scenarios AS s, text_pieces(lower(old.username), NULL, NULL)
                      WHERE owner = old.id AND visibility = 0 AND has_archive
                          AND NOT instr(lower(title), piece) AND NOT instr(lower(description), piece)
                      GROUP BY piece, s.id >> 12) AS gone
            WHERE short_pieces.piece = gone.piece AND short_pieces.chunk = gone.chunk;
        INSERT INTO short_pieces
            SELECT piece, s.id >> 12, id_set(s.id) FROM scenarios AS s, text_pieces(lower(new.username), NULL, NULL)
                WHERE owner = new.id AND visibility = 0 AND has_archive GROUP BY piece, s.id >> 12
            ON CONFLICT DO UPDATE SET scenarios = set_union(scenarios, excluded.scenarios);
        DELETE FROM short_pieces WHERE scenarios = x'';
    END;
    CREATE TRIGGER short_pieces_of_erased BEFORE DELETE ON accounts BEGIN
        UPDATE short_pieces SET scenarios = set_minus(scenarios, gone.ids)
            FROM (SELECT piece, s.id >> 12 AS chunk, id_set(s.id) AS ids
                      FROM scenarios AS s, text_pieces(lower(s.title), lower(s.description), lower(old.username))
                      WHERE owner = old.id AND visibility = 0 AND has_archive GROUP BY piece, s.id >> 12) AS gone
            WHERE short_pieces.piece = gone.piece AND short_pieces.chunk = gone.chunk;
        DELETE FROM short_pieces WHERE scenarios = x'';
    END;
    )",
     FillPieces},
    // The listed scenarios of each tag, kept in sets of 4,096 ids like the pieces of short texts, so that a search
    // for tags that many scenarios have picks them out of a tab's order by a bit test, with no row of theirs read.
    {R"(
    CREATE TABLE tag_sets (
        tag       TEXT NOT NULL,
        chunk     INTEGER NOT NULL,
        scenarios BLOB NOT NULL,
        PRIMARY KEY (tag, chunk)) WITHOUT ROWID;
    INSERT INTO tag_sets
        SELECT tag, scenario >> 12, id_set(scenario) FROM scenario_tags JOIN scenarios ON id = scenario
            WHERE visibility = 0 AND has_archive GROUP BY tag, scenario >> 12;
    CREATE TRIGGER tag_sets_of_new AFTER INSERT ON scenarios WHEN new.visibility = 0 AND new.has_archive BEGIN
        INSERT INTO tag_sets SELECT value, new.id >> 12, id_set(new.id) FROM json_each(new.tags) WHERE true GROUP BY value
            ON CONFLICT DO UPDATE SET scenarios = set_union(scenarios, excluded.scenarios);
    END;
    CREATE TRIGGER tag_sets_of_change AFTER UPDATE OF tags, visibility, has_archive ON scenarios
        WHEN old.tags IS NOT new.tags
            OR (old.visibility = 0 AND old.has_archive) IS NOT (new.visibility = 0 AND new.has_archive) BEGIN
        UPDATE tag_sets SET scenarios = set_minus(scenarios, (SELECT id_set(old.id)))
            WHERE old.visibility = 0 AND old.has_archive AND chunk = old.id >> 12
                AND tag IN (SELECT value FROM json_each(old.tags));
        INSERT INTO tag_sets SELECT value, new.id >> 12, id_set(new.id) FROM json_each(new.tags)
            WHERE new.visibility = 0 AND new.has_archive GROUP BY value
            ON CONFLICT DO UPDATE SET scenarios = set_union(scenarios, excluded.scenarios);
        DELETE FROM tag_sets WHERE chunk = old.id >> 12 AND tag IN (SELECT value FROM json_each(old.tags))
            AND scenarios = x'';
    END;
    CREATE TRIGGER tag_sets_of_deleted AFTER DELETE ON scenarios WHEN old.visibility = 0 AND old.has_archive BEGIN
        UPDATE tag_sets SET scenarios = set_minus(scenarios, (SELECT id_set(old.id)))
            WHERE chunk = old.id >> 12 AND tag IN (SELECT value FROM json_each(old.tags));
        DELETE FROM tag_sets WHERE chunk = old.id >> 12 AND tag IN (SELECT value FROM json_each(old.tags))
            AND scenarios = x'';
    END;
    )"},
    // The sets of the tags tell what the counts and the scenarios of their pairs told.
    {R"(
    DROP TRIGGER IF EXISTS tag_counts_of_new;
    DROP TRIGGER IF EXISTS tag_counts_of_change;
    DROP TRIGGER IF EXISTS tag_counts_of_deleted;
    DROP TABLE IF EXISTS tag_counts;
    DROP TRIGGER IF EXISTS tag_pairs_of_new;
    DROP TRIGGER IF EXISTS tag_pairs_of_change;
    DROP TRIGGER IF EXISTS tag_pairs_of_deleted;
    DROP TABLE IF EXISTS tag_pairs;
    )"},
};

/// Readers beyond the workers would only wait for a core.
constexpr std::size_t maxSpareReaders = 16;

// The three results let through are those of success: OK from most calls, ROW and DONE from
// sqlite3_step. The message is SQLite's general text for the code and does not name the statement.
void Check(int result)
{
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw std::runtime_error(std::string("database: ") + sqlite3_errstr(result));
}

// Serves the one writing connection as well as the readers, which differ only in their flags.
Connection Open(const std::filesystem::path& file, int flags)
{
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
    // Taken over before the result is checked, because SQLite usually hands out a connection even
    // when opening fails, and that one has to be closed too.
    Connection connection(opened);
    Check(result);
    // Two editors that are started side by side each run a service on the same folder.
    Check(sqlite3_busy_timeout(opened, busyMilliseconds));
    // Has to come before the connection is used: the upgrade steps and the triggers call functions
    // that SQLite does not have of its own, such as id_set and set_union.
    AddPieceFunctions(opened);
    return connection;
}

// The SQL function folded_name, by which an upgrade step gives the existing accounts the same key
// that Register computes with FoldedForm for new ones.
void FoldedName(sqlite3_context* context, int, sqlite3_value** arguments)
{
    // SQLite calls this from C code, through which no exception may pass. A fault becomes an error
    // of the statement instead, which fails the upgrade by way of Check.
    try {
        // Null for an SQL NULL, which is folded like an empty name.
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
        const std::string folded = FoldedForm(text ? text : "");
        // SQLITE_TRANSIENT makes SQLite copy the text at once, as `folded` is gone when the block
        // ends.
        sqlite3_result_text(context, folded.c_str(), static_cast<int>(folded.size()), SQLITE_TRANSIENT);
    } catch (const std::exception& fault) {
        sqlite3_result_error(context, fault.what(), -1);
    }
}

// Runs the lacking steps and stores the new version in a single transaction. If a step throws,
// COMMIT is not reached and closing the connection undoes everything, so the next start finds the
// old version and tries again from there.
void Upgrade(sqlite3* connection)
{
    // Registered before the steps run, and only on this connection, so no trigger or index that
    // outlives the upgrade may use it.
    Check(sqlite3_create_function_v2(connection, "folded_name", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                     FoldedName, nullptr, nullptr, nullptr));
    // IMMEDIATE takes the write lock before the version is read. Of two services that start on the
    // same file, the second waits here and then sees the version that the first has stored,
    // instead of running the same steps again.
    Check(sqlite3_exec(connection, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
    // A file in which no version was ever set gives 0. The statement is finished by the end of
    // this line, well before the commit.
    const std::int64_t version = Rows::Of(connection, "PRAGMA user_version").Number(0);
    // The smaller of the two numbers keeps the start within the list. With nine steps, version 4
    // starts at the fifth, while 9 or more starts at the end and runs none.
    for (auto step = std::begin(upgrades) + std::min<std::int64_t>(version, std::size(upgrades));
         step != std::end(upgrades); ++step) {
        // Comes before the step's `fill`, which needs the tables that the statements make.
        Check(sqlite3_exec(connection, step->sql, nullptr, nullptr, nullptr));
        if (step->fill)
            step->fill(connection);
    }
    const std::string setVersion = "PRAGMA user_version = " + std::to_string(std::size(upgrades));
    Check(sqlite3_exec(connection, setVersion.c_str(), nullptr, nullptr, nullptr));
    Check(sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr));
}

} // namespace

// Only compiles the statement. Values are bound next, and the work is done by the first call of
// Next.
Rows::Rows(sqlite3* connection, const char* sql)
{
    sqlite3_stmt* prepared = nullptr;
    // Compiles no more than the first statement of the text, so several in one string need
    // sqlite3_exec, as in the schema.
    Check(sqlite3_prepare_v2(connection, sql, -1, &prepared, nullptr));
    // Taking it over after the check loses nothing, since SQLite leaves the pointer null when it
    // fails.
    statement.reset(prepared);
}

// Indexes of bound values start at 1, while the columns read by Number and Bytes start at 0.
void Rows::Bind(int index, std::int64_t number)
{
    Check(sqlite3_bind_int64(statement.get(), index, number));
}

void Rows::Bind(int index, std::string_view text)
{
    // An empty view may have a null pointer, which SQLite would bind as NULL, and the NOT NULL
    // columns would refuse it. The literal makes it an empty text instead.
    const char* characters = text.empty() ? "" : text.data();
    // SQLite copies the characters, so the caller's text may go before the statement runs.
    Check(sqlite3_bind_text64(statement.get(), index, characters, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Rows::Bind(int index, Blob blob)
{
    // Bound as a BLOB, since SQLite holds a text and a blob to be different values even if their
    // bytes are equal. The bytes are copied here too.
    Check(sqlite3_bind_blob64(statement.get(), index, blob.bytes.data(), blob.bytes.size(), SQLITE_TRANSIENT));
}

// Moves to the first or the next row. A statement that yields no rows, such as a plain INSERT,
// does all its work in the first call and leaves hasRow false.
void Rows::Next()
{
    const int result = sqlite3_step(statement.get());
    // Throws before hasRow is set, so a failure is not mistaken for the end of the rows.
    Check(result);
    // Once this is false, the statement must not be stepped again, as SQLite would then run it
    // from the start.
    hasRow = result == SQLITE_ROW;
}

// Valid only while there is a row. A NULL reads as 0, so a caller that has to tell the two apart
// must do so in the SQL.
std::int64_t Rows::Number(int column) const
{
    return sqlite3_column_int64(statement.get(), column);
}

std::string Rows::Bytes(int column) const
{
    // The pointer is asked for before the length, the order that SQLite wants, since fetching the
    // value may convert it and change its size.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
    // A NULL and a blob without bytes both give a null pointer and become an empty string.
    // Otherwise the length decides, so zero bytes inside the content are kept.
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

Database::Database(const std::filesystem::path& file)
    : file(file), connection(Open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE))
{
    // Run at every start. The tables are left alone if they exist, but foreign_keys and
    // secure_delete hold only for the connection that sets them, and without the first no deletion
    // would cascade. It runs outside a transaction, in which SQLite could neither change to the
    // write-ahead log nor switch the foreign keys on.
    Check(sqlite3_exec(connection.get(), schema, nullptr, nullptr, nullptr));
    // New files take this way too, so the schema above stays as version 0 knew it. A column added
    // there would not reach existing files, and a step that adds it as well would fail on new
    // ones.
    Upgrade(connection.get());
}

// Holds the mutex for its whole life, so the transactions of one Database follow one another. Slow
// work that needs no database belongs outside, as with the passwords in Accounts.
Transaction::Transaction(Database& database) : turn(database.mutex), connection(database.connection.get())
{
    // Takes the write lock at once, waiting for another process if need be. A plain BEGIN would
    // take it at the first change, which could then fail because someone else had written since
    // the first read.
    Run("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    // Autocommit is off just while a transaction is open. It is on again after a commit, and also
    // if SQLite has already rolled back by itself after an error, and a ROLLBACK would then fail.
    // The result is not checked, as a destructor should not throw.
    if (!sqlite3_get_autocommit(connection))
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

// Tells of the latest INSERT on this connection, so it has to be asked before the next one. Other
// threads cannot insert in between, as this transaction holds the mutex.
std::int64_t Transaction::LastInsertedId() const
{
    return sqlite3_last_insert_rowid(connection);
}

void Transaction::Commit()
{
    // Makes the changes last and turns autocommit on again, so the destructor has nothing left to
    // undo. If it fails while the transaction is still open, the destructor rolls back.
    Run("COMMIT");
}

Reading::Reading(Database& database) : database(database)
{
    {
        // Guards only the list of spare connections and is let go before a new one is opened, so
        // opening a file holds up no other reader.
        const std::scoped_lock guard(database.readersMutex);
        if (!database.readers.empty()) {
            // The connection that came back last goes out first.
            connection = std::move(database.readers.back());
            database.readers.pop_back();
        }
    }
    // With no spare connection a new one is opened, however many are in use, so a Reading does not
    // wait for another to end. Being read-only, it refuses any statement that would write.
    if (!connection)
        connection = Open(database.file, SQLITE_OPEN_READONLY);
    // A plain BEGIN takes no write lock. The first SELECT then fixes what this Reading sees, and
    // later ones see the same state even if a writer commits meanwhile.
    Run("BEGIN");
}

Reading::~Reading()
{
    // Must come before the connection goes back, or the BEGIN of its next user would fail inside
    // the open transaction. An open one would also keep the write-ahead log from being cleared.
    // There is nothing to commit, so a rollback is enough.
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    const std::scoped_lock guard(database.readersMutex);
    // Up to 16 spare connections are kept. One that comes back to a full pool stays in this object
    // and is closed with it.
    if (database.readers.size() < maxSpareReaders)
        database.readers.push_back(std::move(connection));
}

} // namespace ostrel::service
