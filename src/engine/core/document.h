#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/reflection.h"

namespace lantern {

/// An error whose message already begins with a file and a line.
class DocumentError : public Error {
public:
    using Error::Error;
};

/// One node of a YAML file. It remembers where it was written, so that every complaint names the place.
struct Document {
    enum class Kind : std::uint8_t { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    int line = 0;
    /// Interned by `InternFileName`.
    const std::string* file = nullptr;
    /// This node's key when its parent is a map.
    std::string key;
    std::string text;
    std::vector<Document> children;

    /// `fileName` is what errors call the text.
    static Document ParseYaml(const std::string& yaml, std::string_view fileName);
    static const std::string* InternFileName(std::string_view name);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const Document* Find(std::string_view childKey) const;
    Document* Find(std::string_view childKey);
    const Document& At(std::string_view childKey) const;

    /// The children of a list or of a map. A null counts as an empty one.
    const std::vector<Document>& Items() const;
    const std::vector<Document>& Members() const;

    /// A null reads as the empty text.
    const std::string& AsString() const;
    bool AsBool() const;
    std::int64_t AsInt64() const;
    int AsInt() const;
    /// Also "inf", "-inf" and, for the largest float, "max".
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }

    /// Reads any reflected type. An unknown field is an error.
    template <class T>
    T As() const;

    /// Throws "file:line: message".
    [[noreturn]] void Fail(std::string_view message) const;
};

/// Finds what a `Ref` field's text names: the objects or components of the wanted type.
using RefResolver = std::function<std::vector<RefBase>(const Document& source, TypeKey wanted)>;

/// Fills `value` from `source`; what the source leaves out keeps its current value. Vectors are written
/// as lists of numbers, or as one number for all axes.
void ReadDocument(const Document& source, const TypeInfo& type, void* value, const RefResolver& resolver = {});

template <class T>
T Document::As() const {
    T value{};
    ReadDocument(*this, TypeOf<T>(), &value);
    return value;
}

}  // namespace lantern
