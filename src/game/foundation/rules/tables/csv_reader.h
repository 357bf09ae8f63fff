#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/reflection.h"

namespace lantern {

/// Turns an encrypted table into rows, and rows into records whose fields are named like the columns.
/// The typed readers add to the collection they are given. They return false for a table without rows or
/// without its key column, and throw for one that is damaged.
class CsvReader {
public:
    using Row = std::map<std::string, std::string, std::less<>>;
    template <class T>
    using GetKeyDelgate = std::function<std::string(const T&)>;

    /// The key that the tables were packed with. The program sets it from its settings.
    static inline std::string tableKey;

    /// No rows for a missing table.
    static std::vector<Row> Read(std::string_view file, int headerLineIdx = 0);
    /// The rows of a plain text. A separator counts only when an even number of quotes follows it.
    static std::vector<Row> Parse(std::string_view text, int headerLineIdx = 0);

    /// A cell that does not convert gives zero.
    static float getFloat(std::string_view value);
    static double getDouble(std::string_view value);
    static int getInt(std::string_view value);
    static std::int64_t getInt64(std::string_view value);
    static char16_t getChar(std::string_view value);
    static bool getBool(std::string_view value);
    /// Throws instead.
    static int RequireInt(std::string_view value);

    template <class T>
    static T GetData(const Row& data) {
        T record{};
        Fill(data, TypeOf<T>(), &record);
        return record;
    }

    template <class T>
    static bool ReadList(std::vector<T>& list, std::string_view file, int headerLineIdx = 0) {
        const auto rows = Read(file, headerLineIdx);
        for (const Row& row : rows) list.push_back(GetData<T>(row));
        return !rows.empty();
    }

    /// Skips rows with an empty key. A repeated key replaces its record in place.
    template <class T>
    static bool ReadObject(OrderedMap<std::string, T>& dict, std::string_view keyHeader, std::string_view file,
                           int headerLineIdx = 0) {
        return ReadKeyed(keyHeader, file, headerLineIdx, [&](const std::string& key, const Row& row) {
            if (!key.empty()) dict[key] = GetData<T>(row);
        });
    }

    template <class T>
    static bool ReadObject(OrderedMap<std::string, T>& dict, const std::type_identity_t<GetKeyDelgate<T>>& getKeyDel,
                           std::string_view file, int headerLineIdx = 0) {
        std::vector<T> records;
        const bool read = ReadList(records, file, headerLineIdx);
        for (const T& record : records) dict[getKeyDel(record)] = record;
        return read;
    }

    template <class T>
    static bool ReadIntObject(OrderedMap<int, T>& dict, std::string_view keyHeader, std::string_view file,
                              int headerLineIdx = 0) {
        return ReadKeyed(keyHeader, file, headerLineIdx, [&](const std::string& key, const Row& row) {
            if (!key.empty()) dict[RequireInt(key)] = GetData<T>(row);
        });
    }

    /// Groups the rows by key, the empty key included.
    template <class T>
    static bool ReadListObject(OrderedMap<std::string, std::vector<T>>& dict, std::string_view keyHeader,
                               std::string_view file, int headerLineIdx = 0) {
        return ReadKeyed(keyHeader, file, headerLineIdx, [&](const std::string& key, const Row& row) {
            T record = GetData<T>(row);
            dict[key].push_back(std::move(record));
        });
    }

private:
    static void Fill(const Row& row, const TypeInfo& type, void* record);
    static bool ReadKeyed(std::string_view keyHeader, std::string_view file, int headerLineIdx,
                          const std::function<void(const std::string& key, const Row& row)>& store);
};

}  // namespace lantern
