#pragma once

#include <list>
#include <map>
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
};

}  // namespace lantern
