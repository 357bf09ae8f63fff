/*
 * Turns YAML text into scenes and templates, and runs the scene in fixed steps.
 */
#include "support/scene_test.h"

#include "engine/assets/resources.h"
#include "engine/scene/game_time.h"

namespace lantern {

void SceneTest::LoadScene(const std::string& yaml) {
    Resources::LoadScene(Document::ParseYaml(yaml, "test.yaml"));
}

void SceneTest::Define(std::string_view path, const std::string& yaml) {
    Resources::Define(path, Document::ParseYaml(yaml, std::string(path) + ".yaml"));
}

void SceneTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) scene.RunFrame(Time::kFixedStep);
}

void SceneTest::RunSeconds(double seconds) {
    // Rounds because the quotient can fall just below a whole number, where a plain cast would
    // lose a frame.
    RunFrames(static_cast<int>(std::lround(seconds / Time::kFixedStep)));
}

}  // namespace lantern
