/*
 * Parses YAML with yaml-cpp and copies its nodes into a tree of `Document`s, each with its file
 * and line. The typed readers then check a node's kind and text when asked, and report a mismatch
 * through `Fail`, which puts the place in front. Nothing refers back to the parser's nodes
 * afterwards.
 */
#include "engine/core/document.h"

#include <yaml-cpp/yaml.h>

#include <mutex>
#include <set>

#include "engine/core/text_util.h"

namespace lantern {
namespace {

int LineOf(const YAML::Mark& mark) {
    // yaml-cpp counts lines from 0.
    return mark.line + 1;
}

Document Convert(const YAML::Node& node, const std::string* file) {
    // A null node matches none of the branches below and keeps the default kind, `Null`, with no
    // children.
    Document document{.line = LineOf(node.Mark()), .file = file};
    if (node.IsScalar()) {
        document.kind = Document::Kind::Scalar;
        document.text = node.Scalar();
    } else if (node.IsSequence()) {
        document.kind = Document::Kind::List;
        for (const auto& item : node) document.children.push_back(Convert(item, file));
    } else if (node.IsMap()) {
        document.kind = Document::Kind::Map;
        for (const auto& member : node) {
            Document child = Convert(member.second, file);
            // The key's line replaces the value's, which may start further down. It is set before
            // the checks, so that their errors name the key.
            child.line = LineOf(member.first.Mark());
            if (!member.first.IsScalar()) child.Fail("a key must be a plain text");
            child.key = member.first.Scalar();
            if (document.Find(child.key)) child.Fail(fmt::format("\"{}\" is given twice", child.key));
            document.children.push_back(std::move(child));
        }
    }
    return document;
}

}  // namespace

Document Document::ParseYaml(const std::string& yaml, std::string_view fileName) {
    try {
        return Convert(YAML::Load(yaml), InternFileName(fileName));
    } catch (const YAML::Exception& error) {
        throw DocumentError("{}:{}: {}", fileName, LineOf(error.mark), error.msg);
    }
}

const std::string* Document::InternFileName(std::string_view name) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> names;
    const std::scoped_lock lock(mutex);
    // A set's elements stay where they are and none is erased here, so the pointer remains valid,
    // and equal names share one. The lock covers threads that parse at the same time.
    return &*names.emplace(name).first;
}

const Document* Document::Find(std::string_view childKey) const {
    if (!IsMap()) return nullptr;
    // The pointer returned leads into `children` and is lost when that vector reallocates.
    const auto found = std::ranges::find(children, childKey, &Document::key);
    return found == children.end() ? nullptr : &*found;
}

Document* Document::Find(std::string_view childKey) {
    return const_cast<Document*>(std::as_const(*this).Find(childKey));
}

const Document& Document::At(std::string_view childKey) const {
    if (const Document* child = Find(childKey)) return *child;
    Fail(fmt::format("\"{}\" is missing", childKey));
}

const std::vector<Document>& Document::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return children;
}

const std::vector<Document>& Document::Members() const {
    if (!IsMap() && !IsNull()) Fail("expected keys with values");
    return children;
}

const std::string& Document::AsString() const {
    if (!IsScalar() && !IsNull()) Fail("expected a plain value");
    return text;
}

bool Document::AsBool() const {
    // `AsString` has to come first, as it rejects lists and maps before `text` is read. A null,
    // being empty, fails as well.
    if (AsString() != "true" && text != "false") Fail(fmt::format("expected true or false, not \"{}\"", text));
    return text == "true";
}

std::int64_t Document::AsInt64() const {
    if (const auto value = ParseInteger(AsString())) return *value;
    Fail(fmt::format("expected a whole number, not \"{}\"", text));
}

int Document::AsInt() const {
    const std::int64_t value = AsInt64();
    // 3000000000 fits 64 bits but not an `int`, so it throws here and is not cut off by the cast.
    if (!std::in_range<int>(value)) Fail(fmt::format("{} is out of range", value));
    return static_cast<int>(value);
}

double Document::AsDouble() const {
    if (const auto value = ParseNumber(AsString())) return *value;
    if (text == "inf") return kInfinity;
    if (text == "-inf") return -kInfinity;
    // The limit of a float, not of a double, so that `AsFloat` can hold it.
    if (text == "max") return std::numeric_limits<float>::max();
    Fail(fmt::format("expected a number, not \"{}\"", text));
}

void Document::Fail(std::string_view message) const {
    // A document that was not parsed from a file may have no name, and "?" stands in.
    throw DocumentError("{}:{}: {}", file ? *file : "?", line, message);
}

}  // namespace lantern
