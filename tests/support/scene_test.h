#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "engine/scene/scene.h"

namespace lantern {

/// Gives a test an empty scene and the means to fill and run it.
class SceneTest : public testing::Test {
protected:
    /// Adds and wakes the objects of a scene written in YAML.
    static void LoadScene(const std::string& yaml);
    /// Makes a template written in YAML loadable at `path`.
    static void Define(std::string_view path, const std::string& yaml);

    /// Each frame lasts one fixed step of real time.
    void RunFrames(int count = 1);
    void RunSeconds(double seconds);

    /// The component on the object at `path`; throws when either is missing.
    template <class T>
    T& At(std::string_view path) const {
        return *scene.Find(path)->GetComponent<T>();
    }

    Scene scene;
};

}  // namespace lantern
