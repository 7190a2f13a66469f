#include "service/Database.h"

#include <stdexcept>

namespace ostrel::service {
namespace {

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

void Check(int result)
{
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw std::runtime_error(std::string("database: ") + sqlite3_errstr(result));
}

} // namespace

Rows::Rows(sqlite3* connection, const char* sql)
{
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection, sql, -1, &prepared, nullptr));
    statement.reset(prepared);
}

void Rows::Bind(int index, std::int64_t number)
{
    Check(sqlite3_bind_int64(statement.get(), index, number));
}

void Rows::Bind(int index, std::string_view text)
{
    const char* characters = text.empty() ? "" : text.data();
    Check(sqlite3_bind_text64(statement.get(), index, characters, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Rows::Bind(int index, Blob blob)
{
    Check(sqlite3_bind_blob64(statement.get(), index, blob.bytes.data(), blob.bytes.size(), SQLITE_TRANSIENT));
}

void Rows::Next()
{
    const int result = sqlite3_step(statement.get());
    Check(result);
    hasRow = result == SQLITE_ROW;
}

std::int64_t Rows::Number(int column) const
{
    return sqlite3_column_int64(statement.get(), column);
}

std::string Rows::Bytes(int column) const
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

Database::Database(const std::filesystem::path& file)
{
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    connection.reset(opened);
    Check(result);
    // Two editors that are started side by side each run a service on the same folder.
    Check(sqlite3_busy_timeout(opened, busyMilliseconds));
    Check(sqlite3_exec(opened, schema, nullptr, nullptr, nullptr));
}

Transaction::Transaction(Database& database) : turn(database.mutex), connection(database.connection.get())
{
    Run("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    if (!sqlite3_get_autocommit(connection))
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

std::int64_t Transaction::LastInsertedId() const
{
    return sqlite3_last_insert_rowid(connection);
}

void Transaction::Commit()
{
    Run("COMMIT");
}

} // namespace ostrel::service
