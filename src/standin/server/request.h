#pragma once

#include <limits>

#include "engine/core/json.h"
#include "standin/server/refusal.h"

namespace lantern::standin {

/// The body of a request. A field that is missing, wrongly typed or out of range refuses the action.
class Request {
public:
    explicit Request(Json body = Json::Object()) : body_(std::move(body)) {}

    bool Has(std::string_view key) const { return body_.Has(key); }
    const Json& Field(std::string_view key) const;

    /// Both bounds are allowed.
    int Int(std::string_view key, int least = std::numeric_limits<int>::min(),
            int most = std::numeric_limits<int>::max()) const;
    std::int64_t Int64(std::string_view key) const;
    double Number(std::string_view key) const;
    bool Bool(std::string_view key) const;
    const std::string& Text(std::string_view key, std::size_t mostBytes = 256) const;
    std::vector<std::int64_t> Int64List(std::string_view key) const;

    /// The element of `list` at the position that the field gives.
    template <class List>
    auto& Pick(std::string_view key, List& list) const {
        return list[Int(key, 0, static_cast<int>(list.size()) - 1)];
    }

    /// The row of `table` that the field names.
    template <class Table>
    auto& Lookup(std::string_view key, Table& table) const {
        auto* row = table.Find(Text(key));
        Check(row != nullptr, key);
        return *row;  // NOLINT(clang-analyzer-core.uninitialized.UndefReturn): Check throws for none.
    }

private:
    static void Check(bool condition, std::string_view key);
    static std::int64_t Whole(const Json& value, std::string_view key);

    Json body_;
};

}  // namespace lantern::standin
