/*
 * Builds game objects from template and scene descriptions. The library of definitions and the
 * cache of built templates both belong to the current scene. A template is flattened, created,
 * cached and then wired, while a scene's description is flattened, or taken ready from the pack,
 * before its objects are created, wired and woken.
 */
#include "engine/assets/resources.h"

#include "engine/assets/object_builder.h"
#include "engine/assets/template_library.h"
#include "engine/scene/scene.h"

namespace lantern {
namespace {

constexpr std::string_view kScenes = "Scenes/";

struct Templates {
    TemplateLibrary library;
    std::map<std::string, Ref<GameObject>, std::less<>> built;
};

Templates& Current() {
    return Scene::Current().Local<Templates>();
}

// The scenes must be held before this is called, or an existing one is reported as missing.
std::string ScenePath(std::string_view name) {
    std::string path = fmt::format("Scenes/{}", name);
    if (!Current().library.Has(path)) throw Error("there is no content/scenes/{}.yaml", name);
    return path;
}

void Open(const Document& description) {
    ObjectBuilder builder(description);
    builder.CreateInScene();
    builder.Wire();
    builder.Wake();
}

}  // namespace

Ref<GameObject> Resources::Load(std::string_view path) {
    auto& [library, built] = Current();
    if (path.starts_with(kScenes)) library.HoldScenes();
    // An entry whose reference is empty counts as not built.
    if (const auto found = built.find(path); found != built.end() && found->second) return found->second;
    if (!library.Has(path)) return nullptr;

    const Document description = library.Flatten(path);
    ObjectBuilder builder(description);
    // Known before it is wired, so that templates can refer to each other.
    Ref<GameObject>& object = built[std::string(path)];
    // `object` refers into a map, so it stays valid if wiring adds further entries. "Ui/Button" is
    // named "Button", and a path without a slash keeps its whole text, as `npos + 1` is 0.
    object = &builder.CreateTemplate(std::string(path.substr(path.rfind('/') + 1)));
    try {
        builder.Wire();
    } catch (const std::exception&) {
        DestroyImmediate(object);
        throw;
    }
    return object;
}

std::vector<std::string> Resources::List(std::string_view prefix) {
    TemplateLibrary& library = Current().library;
    // Both "Sc" and "Scenes/Level" can match a scene, so either may be the longer text.
    if (kScenes.starts_with(prefix) || prefix.starts_with(kScenes)) library.HoldScenes();
    return library.List(prefix);
}

void Resources::LoadScene(std::string_view name) {
    TemplateLibrary& library = Current().library;
    library.HoldScenes();
    const std::string path = ScenePath(name);
    // Flattening reads the held sources, so it has to come before they are let go.
    std::optional<Document> scene = library.PackedScene(path);
    if (!scene) scene = library.Flatten(path);
    // A scene by its name is the whole of what is played, and no template builds on a scene.
    library.LetGoOfScenes();
    Open(*scene);
}

void Resources::LoadScene(const Document& scene) {
    TemplateLibrary& library = Current().library;
    library.HoldScenes();
    Open(library.Flatten(scene));
}

void Resources::Define(std::string_view path, Document definition) {
    // Only the cache entry goes, so that the next `Load` builds from the new definition.
    Current().built.erase(std::string(path));
    Current().library.Define(path, std::move(definition));
}

}  // namespace lantern
