/*
 * Builds one description per type, so that code holding only a `void*` can walk, fill, copy and
 * empty values. `TypeOf` creates it on first use: it sets the key and the copier, then overload
 * resolution on a typed null pointer picks the `Describe` that fills in the rest. Containers
 * describe their element type at once, whereas records store only a function that collects their
 * fields when called. The function pointers cast back to the described type unchecked, so a value
 * must go with its own description.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/shared.h"

namespace lantern {

class DateTime;
class Json;
struct Document;
struct TypeInfo;
template <class Key, class Value>
class OrderedMap;

struct FieldInfo {
    std::string_view name;
    const TypeInfo* type;
    std::ptrdiff_t offset;

    /// The field's address inside `record`, which points at the most-derived object.
    void* In(void* record) const { return static_cast<char*>(record) + offset; }
    const void* In(const void* record) const { return static_cast<const char*>(record) + offset; }
};

/// Describes a type to the readers, writers and the cloner, which are written once for all types.
/// Only the members of its `kind` are set.
struct TypeInfo {
    enum class Kind {
        Bool,
        Char,
        Int,
        Int64,
        Float,
        Double,
        String,
        Enum,
        DateTime,
        Json,
        Vec2,
        Vec3,
        Parsed,
        Ref,
        Record,
        List,
        Map,
        Optional
    };

    Kind kind{};
    TypeKey key = nullptr;
    void (*copy)(void* to, const void* from) = nullptr;

    /// Enum.
    const EnumNames* names = nullptr;
    /// Parsed.
    void (*parse)(void* value, const Document& source) = nullptr;
    /// Ref, whose storage is a `RefBase`: what it points at.
    TypeKey target = nullptr;
    /// Record: base fields first, then its own in declaration order.
    const std::vector<FieldInfo>& (*fields)() = nullptr;

    /// List, Map and Optional: what they hold, and how to empty them. An array is reset instead.
    const TypeInfo* element = nullptr;
    void (*clear)(void* container) = nullptr;
    /// List and Optional, which counts as a list of at most one. `resize` is none for an array.
    std::size_t (*size)(const void* container) = nullptr;
    void (*resize)(void* container, std::size_t size) = nullptr;
    void* (*at)(void* container, std::size_t index) = nullptr;
    /// Map. Keys travel as text.
    void* (*insert)(void* map, std::string_view key) = nullptr;
    void (*forEach)(void* map, const std::function<void(const std::string& key, void* value)>& visit) = nullptr;

    /// None for a name that this record lacks.
    const FieldInfo* FindField(std::string_view name) const;
};

template <class T>
const TypeInfo& TypeOf();

/// Reach the value of an enumeration whose type is known only by its `TypeInfo`.
int GetEnumValue(const void* enumeration);
void SetEnumValue(void* enumeration, int value);

namespace detail {

/// Splits the text of a macro's argument list.
std::vector<std::string_view> SplitNames(std::string_view list);
/// The number that a map key spells, or names in `names`. Throws when it does neither.
std::int64_t ParseMapKey(std::string_view text, const EnumNames* names);

/// Learns the offsets of a record's fields from one default-constructed specimen.
class FieldCollector {
public:
    template <class T>
    static const std::vector<FieldInfo>& Of() {
        // The specimen dies with this lambda, but the offsets stay valid because they are relative
        // to its start. The table is built at the first call, which needs `T` to be
        // default-constructible.
        static const std::vector<FieldInfo> fields = [] {
            T specimen{};
            FieldCollector collector(&specimen);
            collector.Collect(specimen);
            return std::move(collector.fields_);
        }();
        return fields;
    }

    template <class... Fields>
    void operator()(std::string_view names, Fields&... fields) {
        // The braces keep types and addresses in argument order, which `Add` needs to match them
        // with the names.
        Add(names, {Found{&TypeOf<Fields>(), &fields}...});
    }

private:
    struct Found {
        const TypeInfo* type;
        const void* address;
    };

    explicit FieldCollector(const void* specimen) : specimen_(specimen) {}
    void Add(std::string_view names, std::initializer_list<Found> found);

    template <class T>
    void Collect(T& record) {
        // `Reflected` is inherited, so a derived class without its own macro would still name its
        // base here, and its extra fields would go missing unnoticed.
        static_assert(std::is_same_v<typename T::Reflected, T>, "this class needs its own FIELDS or RECORD");
        // The base goes first, so its fields lead the table. `specimen_` remains the start of the
        // most-derived object throughout, which makes base offsets count from there too.
        if constexpr (!std::is_void_v<typename T::ReflectedBase>) Collect<typename T::ReflectedBase>(record);
        record.VisitOwnFields(*this);
    }

    const void* specimen_;
    std::vector<FieldInfo> fields_;
};

template <class T>
void Describe(TypeInfo& info, T*) {
    using Kind = TypeInfo::Kind;
    if constexpr (std::is_same_v<T, bool>)
        info.kind = Kind::Bool;
    else if constexpr (std::is_same_v<T, char16_t>)
        info.kind = Kind::Char;
    else if constexpr (std::is_same_v<T, int>)
        info.kind = Kind::Int;
    else if constexpr (std::is_same_v<T, std::int64_t>)
        info.kind = Kind::Int64;
    else if constexpr (std::is_same_v<T, float>)
        info.kind = Kind::Float;
    else if constexpr (std::is_same_v<T, double>)
        info.kind = Kind::Double;
    else if constexpr (std::is_same_v<T, std::string>)
        info.kind = Kind::String;
    else if constexpr (std::is_same_v<T, DateTime>)
        info.kind = Kind::DateTime;
    else if constexpr (std::is_same_v<T, Json>)
        info.kind = Kind::Json;
    else if constexpr (std::is_same_v<T, Vec2>)
        info.kind = Kind::Vec2;
    else if constexpr (std::is_same_v<T, Vec3>)
        info.kind = Kind::Vec3;
    else if constexpr (NamedEnum<T>) {
        info.kind = Kind::Enum;
        info.names = &NamesOf(T{});
    } else if constexpr (requires(const Document& source) { T::FromDocument(source); }) {
        info.kind = Kind::Parsed;
        info.parse = [](void* value, const Document& source) { *static_cast<T*>(value) = T::FromDocument(source); };
    } else {
        static_assert(
            requires { typename T::Reflected; }, "this type cannot be a reflected field");
        info.kind = Kind::Record;
        // Stores the function without calling it. A record that holds a list of its own type would
        // otherwise need its own description while that is still being initialised.
        info.fields = &FieldCollector::Of<T>;
    }
}

template <class T>
void Describe(TypeInfo& info, Ref<T>*) {
    info.kind = TypeInfo::Kind::Ref;
    // A key suffices for the target, so that type may be merely declared, and two types may refer
    // to each other.
    info.target = KeyOf<T>();
}

template <class Container, class Element>
void DescribeContainer(TypeInfo& info, TypeInfo::Kind kind) {
    info.kind = kind;
    info.element = &TypeOf<Element>();
    // Assigning a fresh container empties a list or an optional; a `std::array` keeps its length
    // and gets value-initialised elements.
    info.clear = [](void* container) { *static_cast<Container*>(container) = Container{}; };
}

template <class List>
void DescribeList(TypeInfo& info) {
    DescribeContainer<List, typename List::value_type>(info, TypeInfo::Kind::List);
    info.size = [](const void* list) { return static_cast<const List*>(list)->size(); };
    // `at` checks the index and throws `std::out_of_range` past the end. Its result must be a real
    // reference, so `std::vector<bool>` cannot be described.
    info.at = [](void* list, std::size_t index) -> void* { return &static_cast<List*>(list)->at(index); };
}

template <class T>
void Describe(TypeInfo& info, std::vector<T>*) {
    DescribeList<std::vector<T>>(info);
    // Elements below the new size survive and added ones are value-initialised. Growth may move
    // the storage, so pointers obtained earlier through `at` must be fetched again.
    info.resize = [](void* list, std::size_t size) { static_cast<std::vector<T>*>(list)->resize(size); };
}

template <class T, std::size_t kSize>
void Describe(TypeInfo& info, std::array<T, kSize>*) {
    DescribeList<std::array<T, kSize>>(info);
}

template <class Holder, class T>
void DescribeOptional(TypeInfo& info) {
    DescribeContainer<Holder, T>(info, TypeInfo::Kind::Optional);
    info.size = [](const void* holder) -> std::size_t { return *static_cast<const Holder*>(holder) ? 1 : 0; };
    // The index is ignored, as there is one value at most. The inner `*` reaches the holder and
    // the outer one its content: an empty `Shared` throws here, while an empty `std::optional`
    // must be ruled out through `size` first.
    info.at = [](void* holder, std::size_t) -> void* { return &**static_cast<Holder*>(holder); };
}

template <class T>
void Describe(TypeInfo& info, std::optional<T>*) {
    DescribeOptional<std::optional<T>, T>(info);
    // Whatever size is passed, the holder ends up with a new default value in place of the old
    // one; emptying is the job of `clear`.
    info.resize = [](void* holder, std::size_t) { *static_cast<std::optional<T>*>(holder) = T{}; };
}

template <class T>
void Describe(TypeInfo& info, Shared<T>*) {
    DescribeOptional<Shared<T>, T>(info);
    info.resize = [](void* holder, std::size_t) { *static_cast<Shared<T>*>(holder) = MakeShared<T>(); };
}

template <class Key, class Value>
void Describe(TypeInfo& info, OrderedMap<Key, Value>*) {
    using Map = OrderedMap<Key, Value>;
    DescribeContainer<Map, Value>(info, TypeInfo::Kind::Map);
    // `names` is null unless the key is an enumeration, so `ParseMapKey` reads other keys as
    // integers: "7" becomes 7. The caller writes the value through the returned address.
    info.insert = [](void* map, std::string_view text) -> void* {
        if constexpr (std::is_same_v<Key, std::string>)
            return &(*static_cast<Map*>(map))[Key(text)];
        else
            return &(*static_cast<Map*>(map))[static_cast<Key>(ParseMapKey(text, TypeOf<Key>().names))];
    };
    // Keys are turned into text, enumerations by name and numbers in decimal, while values are
    // passed by address, so a visitor can change them in place.
    info.forEach = [](void* map, const std::function<void(const std::string&, void*)>& visit) {
        for (auto& [key, value] : *static_cast<Map*>(map)) {
            if constexpr (std::is_same_v<Key, std::string>)
                visit(key, &value);
            else if constexpr (NamedEnum<Key>)
                visit(EnumName(key), &value);
            else
                visit(std::to_string(key), &value);
        }
    };
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo type = [] {
        TypeInfo info;
        info.key = KeyOf<T>();
        // This is plain assignment, so copying a `Shared` leaves both sides pointing at the same
        // object.
        info.copy = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
        detail::Describe(info, static_cast<T*>(nullptr));
        return info;
    }();
    return type;
}

}  // namespace lantern
