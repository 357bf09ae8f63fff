/*
 * Converts values to and from JSON by walking their `TypeInfo` at run time. `ReadJson`,
 * `WriteJson` and `WriteJsonText` each switch on the kind and call themselves for fields and
 * elements, so nesting follows the type. Reading fills the target in place: after a throw, the
 * parts read before it keep their new values. `WriteJson` builds a tree and `WriteJsonText`
 * appends to a string, and their switches must agree kind by kind. `Parsed` and `Ref` throw in
 * both directions.
 */
#include "engine/core/record_json.h"

#include "engine/core/date_time.h"
#include "engine/core/error.h"
#include "engine/core/text_util.h"

namespace lantern {
namespace {

using Kind = TypeInfo::Kind;

// The cast is unchecked: the caller must have matched `T` to the type's kind first.
template <class T>
T& As(void* value) {
    return *static_cast<T*>(value);
}

[[noreturn]] void ThrowUnsupported(const TypeInfo& type) {
    throw Error("a {} does not travel as JSON", type.key->name);
}

int ReadEnum(const Json& json, const TypeInfo& type) {
    // A number is taken as the value itself, without checking that a name exists for it; a text
    // must be a known name.
    if (json.IsNumber()) return json.AsInt();
    if (const auto value = type.names->Parse(json.AsString())) return *value;
    throw Error("\"{}\" is not a {}", json.AsString(), type.key->name);
}

char16_t ReadChar(const Json& json) {
    const auto decoded = DecodeUtf8(json.AsString());
    // The target holds one UTF-16 unit. An empty text, a longer one, or a character above 0xFFFF,
    // which would need two units, is refused.
    if (decoded.size() != 1 || decoded[0] > 0xFFFF) throw Error("expected one character");
    return static_cast<char16_t>(decoded[0]);
}

void ReadRecord(const Json& json, const TypeInfo& type, void* record) {
    // Walks the members of the JSON, not the fields of the type, so a field that the JSON leaves
    // out is never touched.
    for (const auto& [key, member] : json.Members()) {
        const FieldInfo* field = type.FindField(key);
        if (!field) continue;
        try {
            ReadJson(member, *field->type, field->In(record));
        } catch (const Error& error) {
            // Each level of nesting puts its key in front, so a failure in `b` inside `a` reads
            // "a: b: ...".
            throw Error("{}: {}", key, error.what());
        }
    }
}

void ReadList(const Json& json, const TypeInfo& type, void* list) {
    const auto& items = json.Items();
    // A type without `resize` has a fixed length, and the check below then demands exactly that
    // many items: 2 items for a length of 3 throw "expected 3 items but found 2".
    if (type.resize) type.resize(list, items.size());
    if (type.size(list) != items.size()) throw Error("expected {} items but found {}", type.size(list), items.size());
    for (std::size_t index = 0; index < items.size(); ++index)
        ReadJson(items[index], *type.element, type.at(list, index));
}

void ReadContainer(const Json& json, const TypeInfo& type, void* container) {
    // Clearing comes before the null check, so a null leaves the container cleared, and map
    // entries from before do not mix with the new ones.
    type.clear(container);
    if (json.IsNull()) return;
    if (type.kind == Kind::List) {
        ReadList(json, type, container);
    } else if (type.kind == Kind::Map) {
        // `insert` returns the address of the element for `key`, and the member is read straight
        // into it.
        for (const auto& [key, member] : json.Members()) ReadJson(member, *type.element, type.insert(container, key));
    } else {
        // An optional is handled as a list of at most one element: this creates the value, which
        // is then read in place at index 0.
        type.resize(container, 1);
        ReadJson(json, *type.element, type.at(container, 0));
    }
}

/// The double that prints as the float does: 0.1, not 0.10000000149.
double Widen(float value) {
    // fmt prints the shortest text that still reads back as the same float, and parsing that as a
    // double keeps those digits. Should the parse give nothing, the float is converted directly.
    return ParseNumber(fmt::format("{}", value)).value_or(value);
}

}  // namespace

// `value` must point at a live object of exactly the type that `type` describes, as nothing here
// can check it.
void ReadJson(const Json& json, const TypeInfo& type, void* value) {
    switch (type.kind) {
        case Kind::Bool: As<bool>(value) = json.AsBool(); break;
        case Kind::Char: As<char16_t>(value) = ReadChar(json); break;
        case Kind::Int: As<int>(value) = json.AsInt(); break;
        case Kind::Int64: As<std::int64_t>(value) = json.AsInt64(); break;
        case Kind::Float: As<float>(value) = static_cast<float>(json.AsDouble()); break;
        case Kind::Double: As<double>(value) = json.AsDouble(); break;
        case Kind::String: As<std::string>(value) = json.IsNull() ? std::string() : json.AsString(); break;
        case Kind::Enum: SetEnumValue(value, ReadEnum(json, type)); break;
        case Kind::DateTime: As<DateTime>(value) = DateTime::Parse(json.AsString()); break;
        case Kind::Json: As<Json>(value) = json; break;
        case Kind::Vec2: As<Vec2>(value) = Vec2(json.At("x").AsDouble(), json.At("y").AsDouble()); break;
        case Kind::Vec3:
            As<Vec3>(value) = Vec3(json.At("x").AsDouble(), json.At("y").AsDouble(), json.At("z").AsDouble());
            break;
        case Kind::Record:
            // Unlike a container, a record keeps its present values on null.
            if (!json.IsNull()) ReadRecord(json, type, value);
            break;
        case Kind::List:
        case Kind::Map:
        case Kind::Optional: ReadContainer(json, type, value); break;
        case Kind::Parsed:
        case Kind::Ref: ThrowUnsupported(type);
    }
}

std::string WriteDate(const DateTime& date, DateStyle dates) {
    return dates == DateStyle::Plain ? date.Format("yyyy-MM-dd HH:mm:ss") : date.ToIso();
}

Json WriteJson(const TypeInfo& type, const void* source, DateStyle dates) {
    // The accessors serve readers and writers alike; nothing is changed through this pointer.
    void* value = const_cast<void*>(source);
    // Returned untouched for an optional that holds nothing.
    Json json;
    switch (type.kind) {
        case Kind::Bool: return As<bool>(value);
        // Widens the single UTF-16 unit to a one-character string, the counterpart of `ReadChar`.
        case Kind::Char: return EncodeUtf8(std::u32string(1, As<char16_t>(value)));
        case Kind::Int: return As<int>(value);
        case Kind::Int64: return As<std::int64_t>(value);
        case Kind::Float: return Widen(As<float>(value));
        case Kind::Double: return As<double>(value);
        case Kind::String: return As<std::string>(value);
        case Kind::Enum: return type.names->Name(GetEnumValue(value));
        case Kind::DateTime: return WriteDate(As<DateTime>(value), dates);
        case Kind::Json: return As<Json>(value);
        case Kind::Vec3:
            return Json::Object(
                {{"x", Widen(As<Vec3>(value).x)}, {"y", Widen(As<Vec3>(value).y)}, {"z", Widen(As<Vec3>(value).z)}});
        case Kind::Vec2: return Json::Object({{"x", Widen(As<Vec2>(value).x)}, {"y", Widen(As<Vec2>(value).y)}});
        case Kind::Record:
            json = Json::Object();
            json.Members().reserve(type.fields().size());
            for (const FieldInfo& field : type.fields()) {
                // Members are appended in the order of `type.fields()`, the same order that
                // `WriteJsonText` uses.
                json.Members().emplace_back(field.name, WriteJson(*field.type, field.In(value), dates));
            }
            return json;
        case Kind::List:
            json = Json::Array();
            for (std::size_t index = 0; index < type.size(value); ++index) {
                json.Push(WriteJson(*type.element, type.at(value, index), dates));
            }
            return json;
        case Kind::Map:
            json = Json::Object();
            type.forEach(value, [&](const std::string& key, void* member) {
                json.Members().emplace_back(key, WriteJson(*type.element, member, dates));
            });
            return json;
        case Kind::Optional: return type.size(value) ? WriteJson(*type.element, type.at(value, 0), dates) : json;
        case Kind::Parsed:
        case Kind::Ref: break;
    }
    // Only `Parsed` and `Ref` get here, as the other cases return.
    ThrowUnsupported(type);
}

// Appends to `out` without clearing it. When a nested value throws, `out` keeps the text written
// so far, so the caller must discard it.
void WriteJsonText(std::string& out, const TypeInfo& type, const void* source, DateStyle dates) {
    void* value = const_cast<void*>(source);
    // Between the members of a record, list or map.
    auto separate = [&out, first = true]() mutable {
        // The first call finds `first` true and adds nothing; later ones add a comma. Each call of
        // `WriteJsonText` has its own flag, so a nested list starts afresh without disturbing the
        // one around it.
        if (!std::exchange(first, false)) out += ',';
    };
    switch (type.kind) {
        case Kind::Bool: out += As<bool>(value) ? "true" : "false"; return;
        case Kind::Int: Json::DumpTo(out, std::int64_t{As<int>(value)}); return;
        case Kind::Int64: Json::DumpTo(out, As<std::int64_t>(value)); return;
        // Widened as in `WriteJson`; without it the two would print different digits for the same
        // float.
        case Kind::Float: Json::DumpTo(out, Widen(As<float>(value))); return;
        case Kind::Double: Json::DumpTo(out, As<double>(value)); return;
        case Kind::String: Json::DumpTo(out, As<std::string>(value)); return;
        case Kind::Enum: Json::DumpTo(out, type.names->Name(GetEnumValue(value))); return;
        case Kind::DateTime: Json::DumpTo(out, WriteDate(As<DateTime>(value), dates)); return;
        case Kind::Json: As<Json>(value).DumpTo(out); return;
        case Kind::Record:
            out += '{';
            for (const FieldInfo& field : type.fields()) {
                separate();
                Json::DumpTo(out, field.name);
                out += ':';
                WriteJsonText(out, *field.type, field.In(value), dates);
            }
            out += '}';
            return;
        case Kind::List:
            out += '[';
            for (std::size_t index = 0; index < type.size(value); ++index) {
                separate();
                WriteJsonText(out, *type.element, type.at(value, index), dates);
            }
            out += ']';
            return;
        case Kind::Map:
            out += '{';
            // Captures `separate` by reference, so that its flag carries over from one member to
            // the next.
            type.forEach(value, [&](const std::string& key, void* member) {
                separate();
                Json::DumpTo(out, key);
                out += ':';
                WriteJsonText(out, *type.element, member, dates);
            });
            out += '}';
            return;
        case Kind::Optional:
            if (type.size(value))
                WriteJsonText(out, *type.element, type.at(value, 0), dates);
            else
                out += "null";
            return;
        // Rare enough to go the long way.
        case Kind::Char:
        case Kind::Vec2:
        // Builds the small tree and dumps it, which leaves a single definition of how these kinds
        // look.
        case Kind::Vec3: WriteJson(type, source, dates).DumpTo(out); return;
        case Kind::Parsed:
        case Kind::Ref: break;
    }
    // Reached by `Parsed` and `Ref` alone.
    ThrowUnsupported(type);
}

}  // namespace lantern
