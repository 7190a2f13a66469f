#pragma once

#include "service/Handle.h"

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace ostrel::service {

/// Bytes to be stored as they are, and not as text.
struct Blob
{
    std::string_view bytes;
};

/// A statement that stands at the first row of its result. It is false when no row is left.
class Rows
{
public:
    explicit operator bool() const { return hasRow; }
    void Next();

    std::int64_t Number(int column) const;
    /// A text or a blob; empty for null.
    std::string Bytes(int column) const;

private:
    friend class Transaction;

    Rows(sqlite3* connection, const char* sql);
    void Bind(int index, std::int64_t number);
    void Bind(int index, std::string_view text);
    void Bind(int index, Blob blob);

    Handle<sqlite3_stmt, sqlite3_finalize> statement;
    bool hasRow = false;
};

/// All that the service keeps, uploads included, so that a change is made whole or not at all.
class Database
{
public:
    /// Creates the file and its tables if they are missing.
    explicit Database(const std::filesystem::path& file);

private:
    friend class Transaction;

    Handle<sqlite3, sqlite3_close> connection;
    std::mutex mutex;
};

/// A thread's turn at the database. What it has not committed is undone when it ends.
class Transaction
{
public:
    explicit Transaction(Database& database);
    ~Transaction();

    /// Runs a statement. Its text is a literal, so values can only reach it as parameters.
    template <std::size_t length>
    Rows Run(const char (&sql)[length], const auto&... parameters)
    {
        Rows rows(connection, sql);
        [[maybe_unused]] int index = 0;
        (rows.Bind(++index, parameters), ...);
        rows.Next();
        return rows;
    }

    std::int64_t LastInsertedId() const;
    void Commit();

private:
    std::scoped_lock<std::mutex> turn;
    sqlite3* connection;
};

} // namespace ostrel::service
