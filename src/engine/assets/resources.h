#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/document.h"
#include "engine/scene/component.h"

namespace lantern {

/// Templates and scenes by resource path; docs/content.md describes their files. A template is built once
/// for each scene, can be read as it is, and enters the scene through `Instantiate`.
class Resources {
public:
    /// None when there is no such template. A broken one throws, naming the file and line.
    static Ref<GameObject> Load(std::string_view path);

    /// The component on the template's root; none when either is missing.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        const auto object = Load(path);
        return object ? object->GetComponent<T>() : nullptr;
    }

    /// The paths of the templates that begin with `prefix`, sorted.
    static std::vector<std::string> List(std::string_view prefix);

    /// Adds the objects of `content/scenes/<name>.yaml` to the current scene and wakes them.
    static void LoadScene(std::string_view name);
    /// The same for a scene that is not part of the content, such as a test's.
    static void LoadScene(const Document& scene);

    /// Makes a template known to the current scene, in place of any that the content has at that path.
    static void Define(std::string_view path, Document definition);
};

}  // namespace lantern
