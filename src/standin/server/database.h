#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/json.h"

struct sqlite3;
struct sqlite3_stmt;

namespace lantern::standin {

/// One SQLite file that only its owner can read. Values go in and come out as JSON numbers, texts and nulls.
class Database {
public:
    using Row = std::vector<Json>;

    /// At file scope, adds a family's own table: `const Database::Table kChat("chat (key TEXT, record TEXT)");`
    struct Table {
        explicit Table(std::string definition);
    };

    /// Opens or creates the file and all its tables.
    explicit Database(const std::string& path);

    /// The one that holds its file.
    std::string Folder() const;

    /// Runs one statement, with a value for each "?".
    std::vector<Row> Query(const std::string& sql, const Row& values = {});

    /// Keeps all that `work` did, or nothing if it throws. What is kept survives the death of the process.
    void Transaction(const std::function<void()>& work);
    /// Runs `undo` if the transaction under way is given up, the latest first, so that what is kept beside the file
    /// goes back with it. Outside a transaction nothing can be given up, and `undo` is dropped.
    void OnRollback(std::function<void()> undo);

private:
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

    void Check(int status) const;
    /// Prepared once for each text, and kept.
    sqlite3_stmt* Prepare(const std::string& sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    // Finalised before the connection closes.
    std::unordered_map<std::string, Statement> statements_;
    bool inTransaction_ = false;
    std::vector<std::function<void()>> undos_;
};

}  // namespace lantern::standin
