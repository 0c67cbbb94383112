/*
 * Puts an SQLite file behind a queue, so that changes reach the disk on the file writer's thread.
 * Queue gathers statements in the Database, Commit moves them to the connection's unwritten list
 * and posts a job, and the job runs that list as one transaction. The posted jobs share ownership
 * of the connection, so it lives until they are done even if the Database goes first. One mutex
 * guards the SQLite handle, the other the unwritten list.
 */
#include "engine/storage/Database.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/storage/FileWriter.h"

#include <sqlite3.h>

#include <mutex>
#include <utility>

namespace engine
{

namespace
{

/// How long to wait for another process that holds the file.
constexpr int BusyMilliseconds = 5000;

// Told apart from other errors because it alone makes OpenOrBeginAnew replace the file. A file
// that is merely locked stays where it is.
struct Damaged : DataError
{
    using DataError::DataError;
};

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value)
{
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *whole);
    if (const auto* number = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *number);
    const auto& text = std::get<std::string>(value);
    // SQLITE_STATIC means that SQLite does not copy the text, so the parameters must outlive the
    // statement. In Run they do.
    return sqlite3_bind_text(statement, index, text.data(), int(text.size()), SQLITE_STATIC);
}

Database::Value Column(sqlite3_stmt* statement, int index)
{
    const int type = sqlite3_column_type(statement, index);
    if (type == SQLITE_INTEGER)
        return std::int64_t(sqlite3_column_int64(statement, index));
    if (type == SQLITE_FLOAT)
        return sqlite3_column_double(statement, index);
    // The text is asked for before its size, since the call may convert the value and so change
    // the byte count. NULL comes back as an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return text ? std::string(text, sqlite3_column_bytes(statement, index)) : std::string();
}

}

struct Database::Connection
{
    std::filesystem::path file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle{nullptr, sqlite3_close};
    std::mutex handleMutex;
    /// Committed by the game but not on the disk yet. Its mutex is never held while the disk is waited for.
    std::vector<Statement> unwritten;
    // May be taken while handleMutex is held, as WriteUnwritten does after a failure. The reverse
    // order could deadlock.
    std::mutex unwrittenMutex;

    void Check(int result) const
    {
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB)
            throw Damaged(sqlite3_errstr(result));
        if (result != SQLITE_OK && result != SQLITE_DONE)
            throw DataError(sqlite3_errstr(result));
    }

    void Open(const char* schema)
    {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(file.c_str(), &opened);
        // SQLite usually hands out a handle even when opening fails, so it gets its owner before
        // Check can throw.
        handle.reset(opened);
        Check(result);
        sqlite3_busy_timeout(opened, BusyMilliseconds);
        // sqlite3_open hardly looks at the content, so damage tends to show here first. A sound
        // file gives one row, "ok".
        if (Run("PRAGMA quick_check") != std::vector<Row>{{"ok"}})
            throw Damaged("the integrity check failed");
        Check(sqlite3_exec(opened, schema, nullptr, nullptr, nullptr));
    }

    void OpenOrBeginAnew(const char* schema)
    {
        try
        {
            Open(schema);
        }
        catch (const Damaged& error)
        {
            Log::Error("{} is damaged ({}); starting a new one", file.string(), error.what());
            // Closes the damaged file before it is renamed.
            handle.reset();
            FileWriter::SetAside(file);
            Open(schema);
        }
    }

    std::vector<Row> Run(const char* sql, const Row& parameters = {}) const
    {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(handle.get(), sql, -1, &statement, nullptr));
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
        // SQLite counts parameters from 1 but columns from 0.
        for (size_t i = 0; i < parameters.size(); ++i)
            Check(Bind(statement, int(i) + 1, parameters[i]));

        std::vector<Row> rows;
        int result;
        while ((result = sqlite3_step(statement)) == SQLITE_ROW)
        {
            Row& row = rows.emplace_back();
            for (int i = 0; i < sqlite3_column_count(statement); ++i)
                row.push_back(Column(statement, i));
        }
        Check(result);
        return rows;
    }

    void WriteUnwritten()
    {
        std::vector<Statement> batch;
        {
            const std::lock_guard lock(unwrittenMutex);
            // The batch may be empty if an earlier job already took these statements. The
            // transaction then changes nothing.
            batch.swap(unwritten);
        }
        const std::lock_guard lock(handleMutex);
        try
        {
            // IMMEDIATE asks for the write lock right away, so a wait for another process comes
            // before the first statement and not halfway through.
            Run("BEGIN IMMEDIATE");
            for (const Statement& statement : batch)
                Run(statement.sql, statement.parameters);
            Run("COMMIT");
        }
        catch (const DataError&)
        {
            // Not through Run, which would throw if BEGIN had failed and there were nothing to
            // roll back.
            sqlite3_exec(handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            const std::lock_guard putBack(unwrittenMutex);
            // The failed batch goes back first and newer statements are appended to it. With a1
            // and b1 in the batch and a2 queued since for a1's subject, the list becomes b1, a2.
            for (Statement& newer : std::exchange(unwritten, std::move(batch)))
                Append(unwritten, std::move(newer));
            throw;
        }
    }
};

Database::Database(const std::filesystem::path& file, const char* schema) : _connection(std::make_shared<Connection>())
{
    App().OnMustPersist.Subscribe(this, [this] {
        // The commit has to come before the drain, which then waits for the job just posted.
        Commit();
        FileWriter::Drain();
    });
    _connection->file = file;
    try
    {
        create_directories(absolute(file).parent_path());
        _connection->OpenOrBeginAnew(schema);
    }
    catch (const std::runtime_error& error)
    {
        Log::Error("Could not open {}: {}", file.string(), error.what());
    }
}

std::vector<Database::Row> Database::Query(const char* sql, const Row& parameters) const
{
    // May wait for a transaction on the writer's thread. Changes still queued or unwritten do not
    // show in the result.
    const std::lock_guard lock(_connection->handleMutex);
    return _connection->Run(sql, parameters);
}

// Only the pointer to the SQL is kept, so the text must last until it has been written, as a
// literal does.
void Database::Queue(std::string subject, const char* sql, Row parameters)
{
    Append(_queued, {std::move(subject), sql, std::move(parameters)});
}

void Database::Commit()
{
    const std::lock_guard lock(_connection->unwrittenMutex);
    for (Statement& statement : std::exchange(_queued, {}))
        Append(_connection->unwritten, std::move(statement));
    // Statements put back by a failed write are reason enough for a new job, even if nothing was
    // queued since.
    if (!_connection->unwritten.empty())
        FileWriter::Post(_connection->file.string(), [connection = _connection] { connection->WriteUnwritten(); });
}

void Database::Append(std::vector<Statement>& statements, Statement statement)
{
    // The replaced statement will not run, so the new one must carry the subject's whole state. It
    // also moves to the end of the order.
    std::erase_if(statements, [&](const Statement& older) { return older.subject == statement.subject; });
    statements.push_back(std::move(statement));
}

}
