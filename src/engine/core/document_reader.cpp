// Fills reflected values from documents.

#include <span>

#include "engine/core/date_time.h"
#include "engine/core/document.h"
#include "engine/core/json.h"
#include "engine/core/text_util.h"

namespace lantern {
namespace {

using Kind = TypeInfo::Kind;

// A scalar goes to the one-argument constructor and skips the count check. Any other source must
// hold exactly as many numbers as the vector has axes, and it is checked before `children` is
// indexed.
template <class Vector>
Vector ReadVector(const Document& source) {
    if (source.IsScalar()) return Vector(source.AsFloat());
    if (std::ssize(source.Items()) != Vector::length())
        source.Fail(fmt::format("expected {} numbers", Vector::length()));
    Vector vector;
    for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = source.children[axis].AsFloat();
    return vector;
}

// Accepts whatever `EnumNames::Parse` does, so a decimal number passes even when no member has
// that value.
int ReadEnum(const Document& source, const TypeInfo& type) {
    if (const auto value = type.names->Parse(source.AsString())) return *value;
    // Each name brings its own leading space, which is why the message has none after the colon:
    // `"Sea" is none of: Ground Air`.
    std::string choices;
    for (const auto& member : type.names->Members()) choices.append(" ").append(member.name);
    source.Fail(fmt::format("\"{}\" is none of:{}", source.text, choices));
}

// Converts a source without a declared type, one level per call. Scalar text that parses as JSON
// takes that type, so 12 becomes a number and true a boolean, while text that does not parse, such
// as abc, is kept as a string.
Json ReadFreeForm(const Document& source) {
    if (source.IsScalar()) return Json::TryParse(source.text).value_or(Json(source.text));
    // The container is made before its children are read, so an empty map or list stays an empty
    // object or array instead of turning into null.
    Json json = source.IsMap() ? Json::Object() : source.IsList() ? Json::Array() : Json();
    for (const Document& child : source.children) {
        if (source.IsMap()) {
            json.Set(child.key, ReadFreeForm(child));
        } else {
            json.Push(ReadFreeForm(child));
        }
    }
    return json;
}

// Empty text yields one default `RefBase` rather than no result, so it satisfies a single
// reference and fills one place in a list. It is tested before the resolver, so it also works
// where no resolver was given.
std::vector<RefBase> Resolve(const Document& source, const TypeInfo& type, const RefResolver& resolver) {
    if (source.AsString().empty()) return {RefBase()};
    if (!resolver) source.Fail("an object cannot be named here");
    return resolver(source, type.target);
}

// A type without `resize` has a fixed size, so after clearing, its own size must already equal
// `length`. Three entries for an array of four fail here, before anything is written by index.
void SetLength(const Document& source, const TypeInfo& type, void* list, std::size_t length) {
    type.clear(list);
    if (type.resize) type.resize(list, length);
    if (type.size(list) != length) source.Fail(fmt::format("expected {} entries, not {}", type.size(list), length));
}

/// One entry may stand for several references, and a lone entry needs no brackets.
void ReadRefList(const Document& source, const TypeInfo& type, void* list, const RefResolver& resolver) {
    // The references are gathered first because the final length is known only after resolving:
    // two entries that resolve to three objects and one give a list of four. A fixed-size list is
    // therefore checked against the references, not the entries.
    std::vector<RefBase> refs;
    for (const Document& entry : source.IsScalar() ? std::span(&source, 1) : std::span(source.Items())) {
        std::ranges::move(Resolve(entry, *type.element, resolver), std::back_inserter(refs));
    }
    SetLength(source, type, list, refs.size());
    for (std::size_t index = 0; index < refs.size(); ++index)
        *static_cast<RefBase*>(type.at(list, index)) = refs[index];
}

// Writes through an untyped pointer, so `value` must point to an object of exactly the type that
// `type` describes. Containers recurse through `ReadDocument`, not this function, so that an error
// is tied to the nested source that caused it.
void Read(const Document& source, const TypeInfo& type, void* value, const RefResolver& resolver) {
    switch (type.kind) {
        case Kind::Bool: *static_cast<bool*>(value) = source.AsBool(); break;
        // Only the first decoded character is kept; further text is ignored.
        case Kind::Char:
            *static_cast<char16_t*>(value) = static_cast<char16_t>(DecodeUtf8(source.AsString()).at(0));
            break;
        case Kind::Int: *static_cast<int*>(value) = source.AsInt(); break;
        case Kind::Int64: *static_cast<std::int64_t*>(value) = source.AsInt64(); break;
        case Kind::Float: *static_cast<float*>(value) = source.AsFloat(); break;
        case Kind::Double: *static_cast<double*>(value) = source.AsDouble(); break;
        case Kind::String: *static_cast<std::string*>(value) = source.AsString(); break;
        case Kind::Enum: SetEnumValue(value, ReadEnum(source, type)); break;
        case Kind::DateTime: *static_cast<DateTime*>(value) = DateTime::Parse(source.AsString()); break;
        case Kind::Json: *static_cast<Json*>(value) = ReadFreeForm(source); break;
        case Kind::Vec2: *static_cast<Vec2*>(value) = ReadVector<Vec2>(source); break;
        case Kind::Vec3: *static_cast<Vec3*>(value) = ReadVector<Vec3>(source); break;
        case Kind::Parsed: type.parse(value, source); break;
        case Kind::Ref: {
            // A resolver may return none or several, but a single field has room for exactly one.
            const auto refs = Resolve(source, type, resolver);
            if (refs.size() != 1) source.Fail(fmt::format("\"{}\" names {} things, not one", source.text, refs.size()));
            *static_cast<RefBase*>(value) = refs.front();
            break;
        }
        // Only the members present in the source are written, so a field that is not mentioned
        // keeps its current value. An unknown key fails on the member itself.
        case Kind::Record:
            for (const Document& member : source.Members()) {
                const FieldInfo* field = type.FindField(member.key);
                if (!field) member.Fail(fmt::format("{} has no field \"{}\"", type.key->name, member.key));
                ReadDocument(member, *field->type, field->In(value), resolver);
            }
            break;
        case Kind::List:
            // References branch off before `SetLength`, since their number may differ from the
            // number of entries.
            if (type.element->kind == Kind::Ref) return ReadRefList(source, type, value, resolver);
            SetLength(source, type, value, source.Items().size());
            for (std::size_t index = 0; index < source.children.size(); ++index) {
                ReadDocument(source.children[index], *type.element, type.at(value, index), resolver);
            }
            break;
        // Unlike a list, the map is not cleared first.
        case Kind::Map:
            for (const Document& member : source.Members()) {
                ReadDocument(member, *type.element, type.insert(value, member.key), resolver);
            }
            break;
        // Clearing comes first, so a null source leaves the optional empty and a former value does
        // not shine through a partly filled record.
        case Kind::Optional:
            type.clear(value);
            if (source.IsNull()) break;
            type.resize(value, 1);
            ReadDocument(source, *type.element, type.at(value, 0), resolver);
            break;
    }
}

}  // namespace

void ReadDocument(const Document& source, const TypeInfo& type, void* value, const RefResolver& resolver) {
    try {
        Read(source, type, value, resolver);
    } catch (const DocumentError&) {
        // Already tied to a source by a deeper call, so it passes unchanged; otherwise each outer
        // level would wrap it again. This handler has to stand before the general one.
        throw;
    } catch (const std::exception& error) {
        source.Fail(error.what());
    }
}

}  // namespace lantern
