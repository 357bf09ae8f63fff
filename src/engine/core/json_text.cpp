// Reading and writing JSON text: the only file that pays for the JSON library.

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/json.h"

namespace lantern {
namespace {

/// Builds a `Json` from the parser's events.
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    Json result;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

    /// A repeated key keeps its first place and takes the last value, as `Set` would, so that an object holds
    /// each key once and what is read, compared and written again agree.
    bool key(std::string& name) override {
        Container& object = open_.back();
        auto& members = object.value.Members();
        if (members.size() == kScanned)
            for (std::size_t index = 0; index < members.size(); ++index)
                object.places.emplace(members[index].first, index);
        std::optional<std::size_t> place;
        if (members.size() < kScanned) {
            const auto found = std::ranges::find(members, name, &Json::Member::first);
            if (found != members.end()) place = found - members.begin();
        } else if (const auto found = object.places.find(name); found != object.places.end()) {
            place = found->second;
        } else {
            object.places.emplace(name, members.size());
        }
        if (!place) {
            place = members.size();
            members.emplace_back(std::move(name), Json());
        }
        object.target = *place;
        return true;
    }

private:
    /// Everything else walks a value recursively, so outside text may not nest without bound.
    static constexpr std::size_t kDeepest = 64;
    /// Up to this many members a key is looked for among them; past it, in a table, so that a hostile text of many
    /// keys costs no more than a plain one.
    static constexpr std::size_t kScanned = 16;

    /// A container being read, with where each of a large object's keys stands.
    struct Container {
        Json value;
        std::unordered_map<std::string, std::size_t> places;
        std::size_t target = 0;
    };

    bool Put(Json value) {
        if (open_.empty()) {
            result = std::move(value);
        } else if (Container& container = open_.back(); container.value.IsArray()) {
            container.value.Push(std::move(value));
        } else {
            container.value.Members().at(container.target).second = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        open_.push_back({std::move(container)});
        return open_.size() <= kDeepest;
    }

    bool Close() {
        Json finished = std::move(open_.back().value);
        open_.pop_back();
        return Put(std::move(finished));
    }

    std::vector<Container> open_;
};

void Append(std::string& out, const Json& value) {
    if (value.IsObject()) {
        out += '{';
        for (const auto& [key, member] : value.Members()) {
            if (&key != &value.Members().front().first) out += ',';
            Json::DumpTo(out, key);
            out += ':';
            Append(out, member);
        }
        out += '}';
    } else if (value.IsArray()) {
        out += '[';
        for (const Json& item : value.Items()) {
            if (&item != &value.Items().front()) out += ',';
            Append(out, item);
        }
        out += ']';
    } else if (value.IsString()) {
        Json::DumpTo(out, value.AsString());
    } else if (value.IsInteger()) {
        Json::DumpTo(out, value.AsInt64());
    } else if (value.IsNumber()) {
        Json::DumpTo(out, value.AsDouble());
    } else if (value.IsBool()) {
        out += value.AsBool() ? "true" : "false";
    } else {
        out += "null";
    }
}

}  // namespace

std::optional<Json> Json::TryParse(std::string_view text) {
    Builder builder;
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
    return std::move(builder.result);
}

std::string Json::Dump() const {
    std::string out;
    Append(out, *this);
    return out;
}

void Json::DumpTo(std::string& out) const {
    Append(out, *this);
}

void Json::DumpTo(std::string& out, std::string_view text) {
    // Printable ASCII but the quote and the backslash goes out as it is, which most texts of a record are.
    static constexpr auto kPlain = [] {
        std::array<bool, 256> plain{};
        for (int c = ' '; c <= '~'; ++c) plain[c] = c != '"' && c != '\\';
        return plain;
    }();
    if (std::ranges::all_of(text, [](char c) { return kPlain[static_cast<unsigned char>(c)]; })) {
        out += '"';
        out += text;
        out += '"';
    } else {
        out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

void Json::DumpTo(std::string& out, std::int64_t number) {
    char digits[24];
    out.append(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
}

void Json::DumpTo(std::string& out, double number) {
    if (!std::isfinite(number)) {
        out += "null";
        return;
    }
    char digits[32];
    out.append(digits, fmt::format_to(digits, "{}", number));
}

}  // namespace lantern
