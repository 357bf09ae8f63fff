/*
 * Wraps one SQLite connection. Table objects register their definitions, which the constructor
 * turns into tables, so they must exist before a Database is opened. Query prepares each SQL text
 * once, binds the values, and collects the rows; Transaction makes several queries succeed or fail
 * together and also undoes changes held in memory.
 */
#include "standin/server/database.h"

#include <fcntl.h>
#include <sqlite3.h>

#include <filesystem>

#include "engine/core/error.h"
#include "platform/files.h"

namespace lantern::standin {
namespace {

constexpr int kLockWaitMilliseconds = 5000;

// A static inside a function is created on first use, so Table objects in other source files can
// register during start-up in whatever order they are initialised.
std::vector<std::string>& TableDefinitions() {
    static std::vector<std::string> definitions;
    return definitions;
}

int Bind(sqlite3_stmt* statement, int position, const Json& value) {
    if (value.IsNull()) return sqlite3_bind_null(statement, position);
    // Whole numbers are tested first, so that they are stored as integers and not as floating
    // point.
    if (value.IsInteger()) return sqlite3_bind_int64(statement, position, value.AsInt64());
    if (value.IsNumber()) return sqlite3_bind_double(statement, position, value.AsDouble());
    const std::string& text = value.AsString();
    // SQLITE_STATIC makes SQLite keep the pointer without copying the text, so the value must
    // outlive the statement's run.
    return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Json Column(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return nullptr;
        case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        default:
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            // The length is asked for after the text, since fetching the text may convert the
            // value. Passing it on keeps any zero bytes inside.
            return std::string(text, sqlite3_column_bytes(statement, column));
    }
}

}  // namespace

Database::Table::Table(std::string definition) {
    TableDefinitions().push_back(std::move(definition));
}

Database::Database(const std::string& path) : connection_(nullptr, sqlite3_close) {
    // SQLite would make the file readable by all. Its journals take over the mode that the file has.
    if (!FileDescriptor(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)).IsOpen())
        throw Error("{} cannot be opened", path);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path.c_str(), &opened);
    // SQLite usually hands back a connection even when opening fails. It is stored before the
    // check so that it gets closed and its error message can be read.
    connection_.reset(opened);
    Check(status);
    // Set before the first query, so that a file locked by another connection is waited for from
    // there on.
    sqlite3_busy_timeout(opened, kLockWaitMilliseconds);
    Query("PRAGMA journal_mode = WAL");
    Query("PRAGMA synchronous = NORMAL");
    for (const std::string& definition : TableDefinitions()) Query("CREATE TABLE IF NOT EXISTS " + definition);
}

void Database::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) throw Error("database: {}", sqlite3_errmsg(connection_.get()));
}

void Database::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

sqlite3_stmt* Database::Prepare(const std::string& sql) {
    auto& kept = statements_[sql];
    if (!kept) {
        sqlite3_stmt* statement = nullptr;
        const int status = sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &statement, nullptr);
        kept.reset(statement);
        // The empty entry is dropped, after which `kept` refers to nothing; the check below throws
        // before it could be used.
        if (status != SQLITE_OK) statements_.erase(sql);
        Check(status);
    }
    return kept.get();
}

std::vector<Database::Row> Database::Query(const std::string& sql, const Row& values) {
    sqlite3_stmt* statement = Prepare(sql);
    // Left ready for the next use, with no pointer into `values`.
    const std::unique_ptr<sqlite3_stmt, void (*)(sqlite3_stmt*)> reset(statement, [](sqlite3_stmt* used) {
        sqlite3_reset(used);
        sqlite3_clear_bindings(used);
    });
    // SQLite counts parameters from 1, the row from 0.
    for (int index = 0; index < std::ssize(values); ++index) Check(Bind(statement, index + 1, values[index]));

    std::vector<Row> rows;
    int status = 0;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.push_back(Column(statement, column));
    }
    Check(status);
    return rows;
}

std::string Database::Folder() const {
    return std::filesystem::path(sqlite3_db_filename(connection_.get(), "main")).parent_path();
}

void Database::Transaction(const std::function<void()>& work) {
    // Takes the write lock at the start, so work that reads first cannot fail later when it turns
    // to writing. If this throws, no transaction has begun and there is nothing to undo.
    Query("BEGIN IMMEDIATE");
    inTransaction_ = true;
    try {
        work();
        Query("COMMIT");
    } catch (...) {
        // Called directly because Query would throw if the rollback failed, which would skip the
        // undo steps and hide the first error.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        inTransaction_ = false;
        // Newest first: if a value went from 1 to 2 to 3, the steps restore 2 and then 1.
        for (auto undo = undos_.rbegin(); undo != undos_.rend(); ++undo) (*undo)();
        undos_.clear();
        throw;
    }
    inTransaction_ = false;
    undos_.clear();
}

void Database::OnRollback(std::function<void()> undo) {
    // Outside a transaction the step is dropped, since there is no rollback that could call for
    // it.
    if (inTransaction_) undos_.push_back(std::move(undo));
}

}  // namespace lantern::standin
