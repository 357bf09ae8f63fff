/*
 * Implements the in-memory JSON value as a variant, with typed access, lookup and editing. Typed
 * access ends in `Require`, which throws when another type is held, whereas `Find` answers a
 * mismatch with null. Objects are vectors of pairs searched linearly, which keeps insertion order,
 * and `Set` keeps a key from appearing twice.
 */
#include "engine/core/json.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"

namespace lantern {

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(double value) : value_(value) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Taking `other` by value makes it independent of this tree, so a value can be replaced by one of
// its own children.
Json& Json::operator=(Json other) noexcept {
    value_ = std::move(other.value_);
    return *this;
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object;
    // Selects the object alternative even without members; a default `Json` would stay null. Going
    // through `Set` then lets a repeated key keep its first place and take its last value.
    object.value_.emplace<std::vector<Member>>();
    for (const auto& [key, value] : members) object.Set(key, value);
    return object;
}

Json Json::Array(std::vector<Json> items) {
    Json array;
    array.value_ = std::move(items);
    return array;
}

Json Json::Parse(std::string_view text) {
    auto parsed = TryParse(text);
    if (!parsed) throw Error("the text is not JSON");
    return std::move(*parsed);
}

bool Json::IsNull() const {
    return std::holds_alternative<std::monostate>(value_);
}
bool Json::IsBool() const {
    return std::holds_alternative<bool>(value_);
}
bool Json::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(value_);
}
bool Json::IsInteger() const {
    return std::holds_alternative<std::int64_t>(value_);
}
bool Json::IsString() const {
    return std::holds_alternative<std::string>(value_);
}
bool Json::IsArray() const {
    return std::holds_alternative<std::vector<Json>>(value_);
}
bool Json::IsObject() const {
    return std::holds_alternative<std::vector<Member>>(value_);
}

template <class T>
const T& Json::Require(std::string_view expected) const {
    if (const T* value = std::get_if<T>(&value_)) return *value;
    // Indexed by the variant's alternative, so the order must match the declaration of `value_`.
    // Both number types share one wording.
    constexpr std::array kNames{"null", "a boolean", "a number", "a number", "a string", "an array", "an object"};
    throw Error("expected {} but found {}", expected, kNames.at(value_.index()));
}

bool Json::AsBool() const {
    return Require<bool>("a boolean");
}

int Json::AsInt() const {
    const std::int64_t value = AsInt64();
    // A double has already lost its fraction in `AsInt64`: 2.9 arrives as 2, while 3e9 passes
    // there and is refused here.
    if (!std::in_range<int>(value)) throw Error("{} does not fit a 32-bit integer", value);
    return static_cast<int>(value);
}

std::int64_t Json::AsInt64() const {
    if (IsInteger()) return std::get<std::int64_t>(value_);
    const double value = AsDouble();
    // The upper bound is exclusive because 2^63 is one more than the largest 64-bit integer. The
    // negated form also refuses NaN, for which both comparisons are false.
    if (!(value >= -0x1p63 && value < 0x1p63)) throw Error("{} does not fit a 64-bit integer", value);
    return static_cast<std::int64_t>(value);
}

double Json::AsDouble() const {
    return IsInteger() ? static_cast<double>(std::get<std::int64_t>(value_)) : Require<double>("a number");
}

const std::string& Json::AsString() const {
    return Require<std::string>("a string");
}
const std::vector<Json>& Json::Items() const {
    return Require<std::vector<Json>>("an array");
}
const std::vector<Json::Member>& Json::Members() const {
    return Require<std::vector<Member>>("an object");
}
std::vector<Json>& Json::Items() {
    // Casting const away is allowed here, as this overload is only called on a value that is not
    // const.
    return const_cast<std::vector<Json>&>(std::as_const(*this).Items());
}
std::vector<Json::Member>& Json::Members() {
    return const_cast<std::vector<Member>&>(std::as_const(*this).Members());
}

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    const auto& members = Members();
    const auto found = std::ranges::find(members, key, &Member::first);
    return found == members.end() ? nullptr : &found->second;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

// A value that is not an object gives the same error as an absent key, since `Find` returns null
// for both.
const Json& Json::At(std::string_view key) const {
    if (const Json* value = Find(key)) return *value;
    throw Error("the field \"{}\" is missing", key);
}

// Only null is converted. On a string or an array, `Find` gives null and `Members` then throws,
// leaving the value as it was.
Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) *this = Object();
    if (Json* existing = Find(key)) {
        *existing = std::move(value);
    } else {
        Members().emplace_back(key, std::move(value));
    }
    return *this;
}

void Json::Erase(std::string_view key) {
    // `key` may view a name inside this very object, which erasing moves or destroys, so it is
    // compared through a copy.
    const std::string doomed(key);
    if (IsObject()) std::erase_if(Members(), [&](const Member& member) { return member.first == doomed; });
}

void Json::Push(Json item) {
    if (IsNull()) *this = Array();
    Items().push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
    // Only a mix of integer and double is compared as double, so 1 equals 1.0; two integers are
    // compared exactly below.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
    if (!IsObject() || !other.IsObject()) return value_ == other.value_;
    // Equal sizes plus a match for each member suffice because keys are unique. Arrays compare
    // item by item through this operator, so objects inside them ignore order too.
    return Members().size() == other.Members().size() && std::ranges::all_of(Members(), [&](const Member& member) {
               const Json* counterpart = other.Find(member.first);
               return counterpart && *counterpart == member.second;
           });
}

}  // namespace lantern
