/*
 * Reads typed values out of a JSON body and refuses the action, naming the field, when one does
 * not fit. Field checks presence for the typed getters, and Whole decides for single numbers and
 * lists alike what counts as an integer.
 */
#include "standin/server/request.h"

#include <cmath>

namespace lantern::standin {

void Request::Check(bool condition, std::string_view key) {
    if (!condition) throw Refusal(fmt::format("{} ({})", kBadRequest, key));
}

std::int64_t Request::Whole(const Json& value, std::string_view key) {
    // A client may write 3 as 3.0.
    constexpr double kExactLimit = 0x1p53;
    // 3.0 passes as 3, while 3.5 is refused. Above 2^53 a double can no longer tell neighbouring
    // integers apart, so only values stored as integers may be larger.
    Check(value.IsInteger() || (value.IsNumber() && std::abs(value.AsDouble()) <= kExactLimit &&
                                value.AsDouble() == std::trunc(value.AsDouble())),
          key);
    return value.AsInt64();
}

const Json& Request::Field(std::string_view key) const {
    Check(Has(key), key);
    return body_.At(key);
}

int Request::Int(std::string_view key, int least, int most) const {
    const std::int64_t value = Int64(key);
    // Compared in 64 bits before narrowing, or 4294967296 would turn into 0. For an empty list
    // Pick asks for 0 to -1, which no value meets.
    Check(value >= least && value <= most, key);
    return static_cast<int>(value);
}

std::int64_t Request::Int64(std::string_view key) const {
    return Whole(Field(key), key);
}

double Request::Number(std::string_view key) const {
    Check(Field(key).IsNumber(), key);
    return Field(key).AsDouble();
}

bool Request::Bool(std::string_view key) const {
    Check(Field(key).IsBool(), key);
    return Field(key).AsBool();
}

const std::string& Request::Text(std::string_view key, std::size_t mostBytes) const {
    const Json& value = Field(key);
    // The limit counts bytes, and a Hangul syllable takes three in UTF-8.
    Check(value.IsString() && value.AsString().size() <= mostBytes, key);
    return value.AsString();
}

std::vector<std::int64_t> Request::Int64List(std::string_view key) const {
    Check(Field(key).IsArray(), key);
    std::vector<std::int64_t> values;
    for (const Json& item : Field(key).Items()) values.push_back(Whole(item, key));
    return values;
}

}  // namespace lantern::standin
