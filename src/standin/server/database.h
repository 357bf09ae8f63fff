#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/json.h"

struct sqlite3;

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

private:
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace lantern::standin
