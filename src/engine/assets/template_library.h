#pragma once

#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/variables.h"

namespace lantern {

/// Knows every template and scene by its path, and flattens one into a plain description of objects: with
/// inheritance merged, repetitions written out and variables filled in.
class TemplateLibrary {
public:
    TemplateLibrary();
    TemplateLibrary(const TemplateLibrary&) = delete;
    TemplateLibrary& operator=(const TemplateLibrary&) = delete;

    /// Takes the place of whatever `path` held, a packed scene as well, for as long as the library lives.
    void Define(std::string_view path, Document definition);

    /// Scenes are flattened once, when they are opened, so their sources need not be kept after that. Once let go,
    /// the scenes are not defined until they are held again, which reads them again.
    void HoldScenes();
    void LetGoOfScenes();
    bool Has(std::string_view path) const { return definitions_.contains(path); }
    std::vector<std::string> List(std::string_view prefix) const;

    /// The template at `path`, which must exist, with its default parameters.
    Document Flatten(std::string_view path) const;
    Document Flatten(const Document& definition) const;
    /// The same, with the paths of the templates that went into it, itself first.
    Document Flatten(std::string_view path, std::vector<std::string>& sources) const;

    /// The scene at `path` as it was flattened when the content was packed; none where the content holds none, or
    /// where `Define` took the place of anything that it was flattened from.
    std::optional<Document> PackedScene(std::string_view path) const;
    /// Flattens each scene of the content, a file directly in its scenes folder, for `PackedScene`, and keeps those
    /// that no other is made of. A mistake in one or in a template that it is made of throws, as it would when the
    /// scene is opened.
    static void PackScenes();

private:
    struct Definition {
        const Document* source;
        Variables variables;
    };

    /// Where a definition comes from: the packed templates and models, the packed scenes, or `Define`.
    enum class Origin { Packed, Scenes, Defined };

    void AddFile(const std::string& path, const Document& file, Origin origin = Origin::Packed);
    void Add(const std::string& path, Definition definition, Origin origin);

    Document Apply(const Definition& definition, const Document& arguments, int depth) const;
    Document FlattenObject(const Document& source, const Variables& variables, int depth) const;
    void Overlay(Document& object, const Document& source, const Variables& variables, int depth) const;
    void OverlayChild(Document& object, const Document& source, const Variables& variables, int depth) const;

    Variables theme_;
    std::map<std::string, Definition, std::less<>> definitions_;
    std::list<Document> defined_;
    std::map<std::string, Document, std::less<>> scenes_;
    bool scenesHeld_ = false;
    /// What the held scenes define, but for what `Define` put in its place.
    std::vector<std::string> fromScenes_;
    std::set<std::string, std::less<>> definedPaths_;
    /// Where `Flatten` notes the templates that it reads, while it is asked to.
    mutable std::vector<std::string>* sources_ = nullptr;
};

}  // namespace lantern
