#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine
{

/// An SQLite file that is read when the game starts and changed through the file writer's thread.
/// Its owner keeps the rows in memory, and queues each change here.
class Database : public Object
{
public:
    using Value = std::variant<std::int64_t, double, std::string>;
    using Row = std::vector<Value>;

    /// Opens or creates the file and runs `schema`. A damaged file is set aside and a new one begun.
    Database(const std::filesystem::path& file, const char* schema);

    /// Waits for the disk. A failure is a DataError.
    std::vector<Row> Query(const char* sql, const Row& parameters = {}) const;
    /// Adds a statement to the next commit, and drops an uncommitted one that was queued for the same `subject`.
    void Queue(std::string subject, const char* sql, Row parameters = {});
    /// Hands the queued statements to the writer as one transaction. If that fails, the next commit has them too.
    /// Quitting and going to the background commit as well.
    void Commit();

private:
    struct Statement
    {
        std::string subject;
        const char* sql;
        Row parameters;
    };
    struct Connection;

    static void Append(std::vector<Statement>& statements, Statement statement);

    std::shared_ptr<Connection> _connection;
    std::vector<Statement> _queued;
};

}
