/*
 * Decrypts a packed table, splits its text into rows of named cells and copies those cells into
 * reflected records. `Read` fetches and decrypts, `Parse` splits lines and then cells with the
 * same quote-aware splitter, and `Fill` walks the fields of a type and converts the cell of the
 * same name. The keyed readers go through `ReadKeyed`, which hands each row to a callback.
 * `tableKey` is shared by all reads, so it has to be set before the first one.
 */
#include "game/foundation/rules/tables/csv_reader.h"

#include <strings.h>

#include <cctype>
#include <utility>

#include "engine/assets/content.h"
#include "engine/core/crypto.h"
#include "engine/core/log.h"
#include "engine/core/text_util.h"

namespace lantern {
namespace {

constexpr char kQuote = '"';

/// `separatorAt` gives the length of the separator that a text begins with, or 0.
template <class SeparatorAt>
std::vector<std::string_view> SplitOutsideQuotes(std::string_view text, SeparatorAt separatorAt) {
    std::vector<std::string_view> pieces;
    auto quotesAhead = std::ranges::count(text, kQuote);
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t length = quotesAhead % 2 == 0 ? separatorAt(text.substr(at)) : 0) {
            pieces.push_back(text.substr(start, at - start));
            start = at += length;
        } else if (text[at++] == kQuote) {
            --quotesAhead;
        }
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    return SplitOutsideQuotes(text, [](std::string_view rest) {
        if (rest[0] != '\r' && rest[0] != '\n') return 0;
        // A two-character break is taken whole, otherwise its second half would count as another,
        // blank line.
        return rest.starts_with("\r\n") || rest.starts_with("\n\r") ? 2 : 1;
    });
}

std::vector<std::string_view> SplitCells(std::string_view line) {
    return SplitOutsideQuotes(line, [](std::string_view rest) { return rest[0] == ',' ? 1 : 0; });
}

// Strips every quote at both ends, so `"1,200"` becomes `1,200`; quotes further inside stay.
std::string CleanCell(std::string_view cell) {
    while (cell.starts_with(kQuote)) cell.remove_prefix(1);
    while (cell.ends_with(kQuote)) cell.remove_suffix(1);
    return ReplaceAll(cell, "\\", "");
}

std::string_view BareNumber(std::string_view value) {
    value = Trim(value);
    // A sign pair such as `+-5` keeps its plus, since dropping it would turn malformed text into a
    // valid -5.
    if (value.starts_with('+') && !value.starts_with("+-")) value.remove_prefix(1);
    return value;
}

// Checks the range before narrowing: 3000000000 gives no value instead of a wrapped one, so
// `getInt` returns 0 for it and `RequireInt` throws.
std::optional<int> ParseInt(std::string_view value) {
    const auto number = ParseInteger(BareNumber(value));
    return number && std::in_range<int>(*number) ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

// Tries the cell as written, then with its first letter in upper case, so `exactly` also finds a
// member `Exactly`. The cell must not be empty; `Fill` sees to that.
int ParseMember(const FieldInfo& field, std::string cell) {
    if (const auto value = field.type->names->Parse(cell)) return *value;
    cell[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(cell[0])));
    if (const auto value = field.type->names->Parse(cell)) return *value;
    throw Error("the column {} cannot hold \"{}\"", field.name, cell);
}

}  // namespace

std::vector<CsvReader::Row> CsvReader::Read(std::string_view file, int headerLineIdx) {
    const auto container = Content::Read(file);
    if (!container) {
        LogWarning("file not found : {}", file);
        return {};
    }
    LogInfo("Decrypt file : {}", file);
    return Parse(DecryptText(*container, tableKey), headerLineIdx);
}

std::vector<CsvReader::Row> CsvReader::Parse(std::string_view text, int headerLineIdx) {
    std::vector<Row> rows;
    const auto lines = SplitLines(text);
    // Without a line break there is no data below a header. Past this check, a `headerLineIdx`
    // beyond the last line makes `at` throw.
    if (lines.size() < 2) return rows;
    const auto header = SplitCells(lines.at(headerLineIdx));
    for (std::size_t line = headerLineIdx + 1; line < lines.size(); ++line) {
        const auto cells = SplitCells(lines[line]);
        Row& row = rows.emplace_back();
        // A line shorter than the header leaves its last columns out of the row, and surplus cells
        // are dropped. A blank line still yields a row, because it splits into one empty cell.
        for (std::size_t column = 0; column < std::min(header.size(), cells.size()); ++column) {
            if (!header[column].empty()) row[std::string(header[column])] = CleanCell(cells[column]);
        }
    }
    return rows;
}

float CsvReader::getFloat(std::string_view value) {
    const auto number = static_cast<float>(getDouble(value));
    // A number such as 1e39 fits a double but not a float, so it is checked again after narrowing.
    return std::isfinite(number) ? number : 0;
}

double CsvReader::getDouble(std::string_view value) {
    // Thousands separators are removed here, so `1,200` reads as 1200; the integer readers pass
    // commas on to `ParseInteger`.
    const double number = ParseNumber(ReplaceAll(BareNumber(value), ",", "")).value_or(0);
    return std::isfinite(number) ? number : 0;
}

int CsvReader::getInt(std::string_view value) {
    return ParseInt(value).value_or(0);
}

std::int64_t CsvReader::getInt64(std::string_view value) {
    return ParseInteger(BareNumber(value)).value_or(0);
}

char16_t CsvReader::getChar(std::string_view value) {
    // Counts UTF-16 units, so empty text, longer text and a character that needs a surrogate pair
    // all give `u'\0'`. Blanks count too, as nothing is trimmed.
    return Utf16Length(value) == 1 ? static_cast<char16_t>(DecodeUtf8(value).front()) : u'\0';
}

bool CsvReader::getBool(std::string_view value) {
    // `true` may have any case and blanks around it, but `1` must stand alone.
    return value == "1" || strcasecmp(std::string(Trim(value)).c_str(), "true") == 0;
}

int CsvReader::RequireInt(std::string_view value) {
    if (const auto number = ParseInt(value)) return *number;
    throw Error("\"{}\" is not an integer", value);
}

void CsvReader::Fill(const Row& row, const TypeInfo& type, void* record) {
    using Kind = TypeInfo::Kind;
    for (const FieldInfo& field : type.fields()) {
        const auto column = row.find(field.name);
        // A field without a column keeps the value it already had, which is its default when
        // called from `GetData`.
        if (column == row.end()) continue;
        const std::string& cell = column->second;
        // Writes through an untyped pointer, so the type each reader returns must be exactly the
        // field's own type. A new kind needs a matching reader.
        const auto store = [&]<class T>(T value) { *static_cast<T*>(field.In(record)) = std::move(value); };
        switch (field.type->kind) {
            case Kind::Float: store(getFloat(cell)); break;
            case Kind::Double: store(getDouble(cell)); break;
            case Kind::Int: store(getInt(cell)); break;
            case Kind::Int64: store(getInt64(cell)); break;
            case Kind::Char: store(getChar(cell)); break;
            case Kind::Bool: store(getBool(cell)); break;
            case Kind::String: store(cell); break;
            case Kind::Enum:
                // An empty cell keeps the default member, while an unknown name throws.
                if (!cell.empty()) SetEnumValue(field.In(record), ParseMember(field, cell));
                break;
            case Kind::List: break;
            default: LogError("Not support type : {}", field.type->key->name);
        }
    }
}

bool CsvReader::ReadKeyed(std::string_view keyHeader, std::string_view file, int headerLineIdx,
                          const std::function<void(const std::string&, const Row&)>& store) {
    const auto rows = Read(file, headerLineIdx);
    for (const Row& row : rows) {
        const auto key = row.find(keyHeader);
        // This also catches a line too short to reach the key column. Rows handed to `store`
        // before it stay in the collection even though the result is false.
        if (key == row.end()) {
            LogWarning("CSV Reader keyHeader not found : {}", keyHeader);
            return false;
        }
        store(key->second, row);
    }
    return !rows.empty();
}

}  // namespace lantern
