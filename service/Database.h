#pragma once

#include "service/Handle.h"

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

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
    /// Runs a statement. Its text is a literal, so values can only reach it as parameters.
    template <std::size_t length>
    static Rows Of(sqlite3* connection, const char (&sql)[length], const auto&... parameters)
    {
        Rows rows(connection, sql);
        [[maybe_unused]] int index = 0;
        (rows.Bind(++index, parameters), ...);
        rows.Next();
        return rows;
    }

    explicit operator bool() const { return hasRow; }
    void Next();

    std::int64_t Number(int column) const;
    /// A text or a blob; empty for null.
    std::string Bytes(int column) const;

private:
    Rows(sqlite3* connection, const char* sql);
    void Bind(int index, std::int64_t number);
    void Bind(int index, std::string_view text);
    void Bind(int index, Blob blob);

    Handle<sqlite3_stmt, sqlite3_finalize> statement;
    bool hasRow = false;
};

using Connection = Handle<sqlite3, sqlite3_close>;

/// All that the service keeps, uploads included, so that a change is made whole or not at all.
class Database
{
public:
    /// Creates the file and its tables if they are missing, and brings those of an older version up to date.
    explicit Database(const std::filesystem::path& file);

private:
    friend class Transaction;
    friend class Reading;

    std::filesystem::path file;
    Connection connection;
    std::mutex mutex;
    /// Connections that only read, each taken by one thread at a time. They read beside the writer.
    std::vector<Connection> readers;
    std::mutex readersMutex;
};

/// A thread's turn at the database. What it has not committed is undone when it ends.
class Transaction
{
public:
    explicit Transaction(Database& database);
    ~Transaction();

    template <std::size_t length>
    Rows Run(const char (&sql)[length], const auto&... parameters)
    {
        return Rows::Of(connection, sql, parameters...);
    }

    std::int64_t LastInsertedId() const;
    void Commit();

private:
    std::scoped_lock<std::mutex> turn;
    sqlite3* connection;
};

/// A consistent view of the database, which neither waits for the writer nor makes it wait.
class Reading
{
public:
    explicit Reading(Database& database);
    ~Reading();
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

    template <std::size_t length>
    Rows Run(const char (&sql)[length], const auto&... parameters)
    {
        return Rows::Of(connection.get(), sql, parameters...);
    }

private:
    Database& database;
    Connection connection;
};

} // namespace ostrel::service
