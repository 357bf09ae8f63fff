#include "engine/render/gl/mesh_foresight.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "platform/offscreen_context.h"
#include "support/scene_test.h"

namespace lantern {
namespace {

/// A camera in perspective over models close by and farther, finely cut and coarsely, with shadows and halos, one out
/// of view and one on a layer that it does not show.
constexpr std::string_view kModels = R"(
children:
  Camera:
    position: [0, 2, -6]
    Camera: {fieldOfView: 50}
  Near:
    position: [0.5, 1, 0]
    MeshRenderer: {model: {sphere: 0.5, color: "#f00"}, materials: [Toon, Outline], castsShadow: true}
  Close:
    position: [-0.8, 1.5, -4]
    MeshRenderer: {model: {sphere: 0.3, color: "#0f0"}, materials: [Plain], castsShadow: true}
  Middle:
    position: [1, 0, 4]
    MeshRenderer: {model: {parts: [{box: [1, 1, 1]}, {disc: 0.6, halo: true, glow: 1}]}, materials: [Plain]}
  Behind:
    position: [0, 0, -20]
    MeshRenderer: {model: {sphere: 2}, materials: [Plain]}
  Hidden:
    layer: 5
    MeshRenderer: {model: {sphere: 1.5}, materials: [Plain]}
)";

/// A change to the scene between foreseeing a frame's meshes and drawing the frame, and how many meshes the frame then
/// has to cut itself.
struct Change {
    std::string_view what;
    std::function<void(Scene&)> make;
    int cutHere;
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.what;
}

class MeshForesightTest : public SceneTest, public testing::WithParamInterface<Change> {
protected:
    void SetUp() override {
        LoadScene(std::string(kModels));
        At<Camera>("Camera").cullingMask = ~(1 << 5);
    }

    /// What a list of the camera's draws, with the buffers that it draws them with.
    static std::vector<std::tuple<std::string, int, int, Vec3, float>> Drawn(const DrawList& list) {
        std::vector<std::tuple<std::string, int, int, Vec3, float>> drawn;
        for (const DrawItem& item : list.items) {
            drawn.emplace_back(item.renderer->Owner().name, item.buffer->SolidTriangles(),
                               item.shadowBuffer ? item.shadowBuffer->SolidTriangles() : -1, item.buffer->center,
                               item.buffer->radius);
        }
        return drawn;
    }

    const OffscreenContext context;
    const glm::ivec2 size{1280, 720};
};

// A frame handed the meshes foreseen for it draws the same meshes as one that cuts them, and cuts only what the scene
// came to need since it was foreseen.
TEST_P(MeshForesightTest, AFrameHandedItsMeshesCutsOnlyWhatTheSceneCameToNeedSince) {
    const MeshForesight foresight = MeshForesight::Of(size);
    ReadiedMeshes readied;
    std::thread([&] { readied = foresight.Cut(); }).join();
    GetParam().make(scene);

    MeshBuffers handed;
    handed.Expect(std::move(readied));
    const DrawList ahead(At<Camera>("Camera"), size, handed);
    MeshBuffers own;
    const DrawList cutting(At<Camera>("Camera"), size, own);
    EXPECT_EQ(Drawn(ahead), Drawn(cutting));
    EXPECT_EQ(handed.MadeSoFar().here, GetParam().cutHere);
    EXPECT_EQ(handed.MadeSoFar().handed + handed.MadeSoFar().here, own.MadeSoFar().here);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, MeshForesightTest,
    testing::Values(Change{"nothing", [](Scene&) {}, 0},
                    Change{"the near ball brought nearer, cut finer, its shadow as it was drawn",
                           [](Scene& scene) {
                               scene.Find("Near")->SetPosition({0.5F, 1, -4});
                           },
                           1},
                    Change{"the near ball sent far off, drawn and shadowed with the coarse cut that its bounds took",
                           [](Scene& scene) {
                               scene.Find("Near")->SetPosition({0.5F, 1, 30});
                           },
                           0},
                    Change{"the model behind brought into view",
                           [](Scene& scene) {
                               scene.Find("Behind")->SetPosition({-2, 0, 4});
                           },
                           1},
                    Change{"the hidden model shown", [](Scene& scene) { scene.Find("Hidden")->layer = 0; }, 2}),
    [](const testing::TestParamInfo<Change>& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace lantern
