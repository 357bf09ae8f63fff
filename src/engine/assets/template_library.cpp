/*
 * Maps each path to a definition, which is a pointer to a source document with the variables
 * around it, and resolves one on request into a plain tree of objects. `Apply` binds the
 * parameters, `FlattenObject` fetches the base through `Apply` again, and `Overlay` and
 * `OverlayChild` lay the object's own members and children over that base. Definitions do not own
 * their documents, so `scenes_` and `defined_` must keep theirs for as long as an entry points to
 * them.
 */
#include "engine/assets/template_library.h"

#include "engine/assets/content.h"
#include "engine/core/text_util.h"

namespace lantern {
namespace {

constexpr int kDeepestInheritance = 40;
constexpr std::string_view kScenes = "Scenes/";

bool IsDirective(std::string_view key) {
    return key == "extends" || key == "with" || key == "params" || key == "repeat" || key == "each";
}

// Values are filled before this test, so a variable that holds "remove" removes as well.
bool IsRemoval(const Document& value) {
    return value.IsScalar() && value.text == "remove";
}

Document EmptyMap(std::string key, const Document& place) {
    return {Document::Kind::Map, place.line, place.file, std::move(key)};
}

bool EraseMember(Document& map, std::string_view key) {
    return std::erase_if(map.children, [&](const Document& member) { return member.key == key; }) > 0;
}

// The reference holds only until `object` gains or loses a member, since its members lie in one
// vector.
Document& ChildrenOf(Document& object) {
    if (Document* children = object.Find("children")) return *children;
    return object.children.emplace_back(EmptyMap("children", object));
}

// Maps merge member by member and anything else is replaced whole: `size: {y: 5}` over `size: {x:
// 1, y: 2}` gives x 1 and y 5, whereas a list never mixes with the one before it. A replaced
// member keeps its place in the order.
void Merge(Document& map, Document value) {
    Document* existing = map.Find(value.key);
    if (IsRemoval(value)) {
        if (!EraseMember(map, value.key)) value.Fail(fmt::format("there is no \"{}\" to remove", value.key));
    } else if (!existing) {
        map.children.push_back(std::move(value));
    } else if (existing->IsMap() && (value.IsMap() || value.IsNull())) {
        // A null brings no members, so it leaves the existing map as it was.
        for (Document& member : value.children) Merge(*existing, std::move(member));
    } else {
        *existing = std::move(value);
    }
}

}  // namespace

TemplateLibrary::TemplateLibrary() {
    if (const Document* theme = Content::FindDocument("theme")) {
        // Each entry is filled from those bound before it, so a theme entry can use only the ones
        // above it.
        for (const Document& entry : theme->Members()) theme_.Bind(entry.key, theme_.Fill(entry));
    }
    // The folder is cut off and the prefix put in its place: "templates/Ui/Button" becomes
    // "Ui/Button", and "models/Ship" becomes "Models/Ship".
    const auto addFolder = [this](std::string_view folder, std::string_view prefix) {
        for (const std::string& path : Content::ListDocuments(folder))
            AddFile(fmt::format("{}{}", prefix, path.substr(folder.size())), *Content::FindDocument(path));
    };
    addFolder("templates/", "");
    HoldScenes();
    addFolder("models/", "Models/");
}

void TemplateLibrary::HoldScenes() {
    if (scenesHeld_) return;
    // The documents must be in their final place before the loop, because `AddFile` keeps pointers
    // to them.
    scenes_ = Content::TakeDocuments("scenes");
    for (const auto& [path, file] : scenes_) {
        AddFile(fmt::format("{}{}", kScenes, path.substr(std::string_view("scenes/").size())), file, Origin::Scenes);
    }
    scenesHeld_ = true;
}

void TemplateLibrary::LetGoOfScenes() {
    // The definitions point into `scenes_`, so they go first. Paths taken over by `Define` are no
    // longer listed here and survive.
    for (const std::string& path : fromScenes_) definitions_.erase(path);
    fromScenes_.clear();
    scenes_.clear();
    scenesHeld_ = false;
}

// A file is either one definition under its own path or a `templates` map, whose entries go by
// their keys instead. An entry "Tower$(n)" with `repeat: 3` defines Tower1, Tower2 and Tower3.
void TemplateLibrary::AddFile(const std::string& path, const Document& file, Origin origin) {
    const Document* several = file.Find("templates");
    if (!several) return Add(path, {&file, Variables(&theme_)}, origin);
    if (file.children.size() > 1) several->Fail("`templates` must be the only key of its file");
    for (const Document& entry : several->Members()) {
        for (const Variables& variables : theme_.Repetitions(entry))
            Add(variables.FillKey(entry), {&entry, variables}, origin);
    }
}

void TemplateLibrary::Add(const std::string& path, Definition definition, Origin origin) {
    // A scene defined in place of a packed one keeps its place when the packed scenes are held again or let go.
    if (origin == Origin::Scenes && definedPaths_.contains(path)) return;
    // On a duplicate, `try_emplace` keeps the first definition, so the error can name both files.
    const auto [place, isNew] = definitions_.try_emplace(path, definition);
    if (!isNew) definition.source->Fail(fmt::format("{} is also defined in {}", path, *place->second.source->file));
    if (origin == Origin::Scenes) fromScenes_.push_back(path);
    if (origin == Origin::Defined) {
        // Without this, letting go of the scenes would erase the new definition too.
        std::erase(fromScenes_, path);
        definedPaths_.insert(path);
    }
}

void TemplateLibrary::Define(std::string_view path, Document definition) {
    // The old entry has to go first, or `Add` would report a duplicate. Only `path` itself is
    // cleared, not the keys of a `templates` map. `defined_` is a list, so earlier documents stay
    // where definitions point when another is added.
    definitions_.erase(std::string(path));
    AddFile(std::string(path), defined_.emplace_back(std::move(definition)), Origin::Defined);
}

std::vector<std::string> TemplateLibrary::List(std::string_view prefix) const {
    std::vector<std::string> paths;
    for (const auto& [path, definition] : definitions_) {
        if (path.starts_with(prefix)) paths.push_back(path);
    }
    return paths;
}

Document TemplateLibrary::Flatten(std::string_view path) const {
    return Apply(definitions_.at(std::string(path)), {}, 0);
}

Document TemplateLibrary::Flatten(const Document& definition) const {
    return Apply({&definition, Variables(&theme_)}, {}, 0);
}

Document TemplateLibrary::Flatten(std::string_view path, std::vector<std::string>& sources) const {
    sources = {std::string(path)};
    // Set only during this call and reset on both ways out, so that a later `Flatten` does not
    // write to a vector that may be gone.
    sources_ = &sources;
    try {
        Document flattened = Flatten(path);
        sources_ = nullptr;
        return flattened;
    } catch (...) {
        sources_ = nullptr;
        throw;
    }
}

std::optional<Document> TemplateLibrary::PackedScene(std::string_view path) const {
    // The sources begin with the scene itself, so redefining either the scene or a template
    // beneath it makes the packed form unusable.
    std::optional<Content::PackedScene> packed = Content::FindPackedScene(path);
    if (!packed ||
        std::ranges::any_of(packed->sources, [&](const auto& source) { return definedPaths_.contains(source); }))
        return std::nullopt;
    return std::move(packed->description);
}

void TemplateLibrary::PackScenes() {
    const TemplateLibrary library;
    std::map<std::string, Content::PackedScene, std::less<>> scenes;
    for (const auto& [file, source] : library.scenes_) {
        const std::string_view name = std::string_view(file).substr(std::string_view("scenes/").size());
        const std::string path = fmt::format("{}{}", kScenes, name);
        // Leaves out files in subfolders, and those with a `templates` map that define nothing
        // under their own path.
        if (name.find('/') != std::string_view::npos || !library.Has(path)) continue;
        Content::PackedScene& scene = scenes[path];
        scene.description = library.Flatten(path, scene.sources);
    }
    // A scene that another is made of, as the game's is of its interface, is only ever opened as a part.
    std::set<std::string, std::less<>> parts;
    // The first source is the scene itself; counting it as a part would drop every scene.
    for (const auto& [path, scene] : scenes) parts.insert(scene.sources.begin() + 1, scene.sources.end());
    std::erase_if(scenes, [&](const auto& entry) { return parts.contains(entry.first); });
    Content::PackScenes(scenes);
}

Document TemplateLibrary::Apply(const Definition& definition, const Document& arguments, int depth) const {
    const Document* params = definition.source->Find("params");
    for (const Document& argument : arguments.Members()) {
        if (!params || !params->Find(argument.key)) {
            argument.Fail(
                fmt::format("the template in {} has no parameter \"{}\"", *definition.source->file, argument.key));
        }
    }
    // The template sees its own definition's variables, not those of the object that extends it;
    // anything from there must come as an argument, already filled.
    Variables variables(&definition.variables);
    if (params) {
        for (const Document& param : params->Members()) {
            const Document* given = arguments.Find(param.key);
            // Parameters are bound in order, so a default can use an earlier one: with `size: 2`
            // and `gap: $size`, passing `size: 5` makes the gap 5 as well.
            variables.Bind(param.key, given ? *given : variables.Fill(param));
        }
    }
    return FlattenObject(*definition.source, variables, depth);
}

Document TemplateLibrary::FlattenObject(const Document& source, const Variables& variables, int depth) const {
    Document object = EmptyMap("", source);
    if (const Document* extends = source.Find("extends")) {
        const std::string path = variables.Fill(*extends).AsString();
        const auto base = definitions_.find(path);
        if (base == definitions_.end()) extends->Fail(fmt::format("there is no template \"{}\"", path));
        if (sources_ && std::ranges::find(*sources_, path) == sources_->end()) sources_->push_back(path);
        // Stops a template that extends itself, directly or through others. Depth grows with each
        // `extends` and not with nested children, so deep trees are unaffected.
        if (depth > kDeepestInheritance) extends->Fail(fmt::format("\"{}\" contains itself", path));
        const Document* with = source.Find("with");
        // `with` is filled from the variables here, before the base's own come into play. Only the
        // members are taken, so the object keeps its own line and file.
        object.children = Apply(base->second, with ? variables.Fill(*with) : Document(), depth + 1).children;
        // The base's name is not inherited; one that the object gives itself is added by the
        // overlay below.
        EraseMember(object, "name");
    }
    Overlay(object, source, variables, depth);
    return object;
}

void TemplateLibrary::Overlay(Document& object, const Document& source, const Variables& variables, int depth) const {
    for (const Document& member : source.Members()) {
        if (member.key == "with" && !source.Find("extends")) member.Fail("`with` needs an `extends` beside it");
        if (IsDirective(member.key)) continue;
        if (member.key != "children") {
            Merge(object, variables.Fill(member));
            continue;
        }
        // Children may also arrive through a parameter.
        const Document passed = member.IsScalar() ? variables.Fill(member) : Document();
        for (const Document& child : (member.IsScalar() ? passed : member).Members()) {
            for (const Variables& repetition : variables.Repetitions(child)) {
                // A map child goes on unfilled, because its members are filled as they are merged,
                // when the counters of repetitions inside it are bound.
                OverlayChild(object, child.IsScalar() ? repetition.Fill(child) : child, repetition, depth);
            }
        }
    }
}

// The key may be a path: "Panel/Title" works on the child Title of the existing child Panel. Every
// step but the last must already exist.
void TemplateLibrary::OverlayChild(Document& object, const Document& source, const Variables& variables,
                                   int depth) const {
    const std::string path = variables.FillKey(source);
    auto steps = Split(path, '/');
    const std::string name(steps.back());
    steps.pop_back();

    Document* siblings = &ChildrenOf(object);
    for (const std::string_view step : steps) {
        Document* next = siblings->Find(step);
        if (!next) source.Fail(fmt::format("there is no \"{}\" on the way to \"{}\"", step, path));
        siblings = &ChildrenOf(*next);
    }

    Document* existing = siblings->Find(name);
    if (IsRemoval(source)) {
        if (!EraseMember(*siblings, name)) source.Fail(fmt::format("there is no \"{}\" to remove", path));
    } else if (existing && !source.Find("extends")) {
        // Without `extends`, the child is changed in place and keeps whatever the source does not
        // mention. With it, the child is built anew and replaces the old one at the same position.
        Overlay(*existing, source, variables, depth);
    } else {
        Document child = FlattenObject(source, variables, depth);
        child.key = name;
        (existing ? *existing : siblings->children.emplace_back()) = std::move(child);
    }
}

}  // namespace lantern
