#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/assets/resources.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/gl/gl_objects.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/ui/paint/quad_batch.h"
#include "engine/ui/ui_painter.h"
#include "platform/offscreen_context.h"

namespace lantern {
namespace {

void LoadFight(std::string_view scenery, std::string_view monster) {
    Resources::LoadScene(Document::ParseYaml(fmt::format(R"(
children:
  Camera: {{extends: Scenery/MainCamera}}
  Scenery: {{extends: Scenery/{}}}
  $(id):
    each: [{{id: Warrior, x: -9}}, {{id: Knight, x: -10}}, {{id: Witch, x: -11}}, {{id: Mage, x: -12}}, {{id: Cleric, x: -13}}]
    extends: Models/$(id)
    position: [$x, 0, 0]
    rotation: [0, 90, 0]
  Monster$(n): {{repeat: 8, extends: Models/{}, position: [-$(i), 0, 0], rotation: [0, 270, 0]}}
)",
                                                         scenery, monster),
                                             "fight.yaml"));
}

/// Five girls and eight monsters at 1280 x 720, without the interface.
void DrawAFight(benchmark::State& state, std::string_view scenery, std::string_view monster) {
    const OffscreenContext context;
    Scene scene;
    LoadFight(scenery, monster);
    FrameRenderer renderer;
    const GlFramebuffer target(1280, 720);
    // The first frame cuts the meshes and compiles the shaders.
    renderer.Draw();
    glFinish();
    for (auto _ : state) {
        scene.RunFrame(Time::kFixedStep);
        renderer.Draw();
        glFinish();
    }
}
BENCHMARK_CAPTURE(DrawAFight, Stage, "Stage", "Slime")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawAFight, Dungeon, "Dungeon", "SkeletonWarrior")->Unit(benchmark::kMillisecond)->UseRealTime();

/// The showcase's popup, with its list and controls, at 1280 x 720.
void DrawTheInterface(benchmark::State& state) {
    const OffscreenContext context;
    Scene scene;
    Resources::LoadScene("Showcase");
    for (int frame = 0; frame < 10; ++frame) scene.RunFrame(Time::kFixedStep);
    UiPainter painter;
    const GlFramebuffer target(1280, 720);
    glViewport(0, 0, 1280, 720);
    painter.Draw();
    glFinish();
    for (auto _ : state) {
        painter.Draw();
        glFinish();
    }
}
BENCHMARK(DrawTheInterface)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A frame in which a dark veil over the whole 1280 x 720 screen and a panel's plain middle fade under a page of
/// letters, so that every tile is drawn again: the large plain quads are the most of its pixels.
void DrawAFadingPanel(benchmark::State& state) {
    const OffscreenContext context;
    const GlFramebuffer target(1280, 720);
    glViewport(0, 0, 1280, 720);
    QuadBatch batch;
    int frame = 0;
    const auto draw = [&] {
        const float opacity = 0.3F + 0.002F * static_cast<float>(frame++ % 200);
        batch.Begin(glm::ortho(0.0F, 1280.0F, 0.0F, 720.0F));
        batch.AddPlain(Mat4(1), {{0, 0}, {1280, 720}}, batch.PatchOf(Sprite(), 1), Color{0, 0, 0, opacity});
        for (int row = 0; row < 12; ++row) {
            for (int column = 0; column < 40; ++column) {
                const QuadBatch::Patch patch = batch.PatchOf(U'가' + row * 40 + column, false, 20, 0);
                const Vec2 pen(20 + column * 30, 20 + row * 50);
                batch.Add(Mat4(1), {pen + patch.bounds.min, pen + patch.bounds.max}, patch, Color{1, 1, 1, opacity});
            }
        }
        const Color middle{0.2F, 0.3F, 0.4F, opacity};
        batch.AddPlain(Mat4(1), {{200, 100}, {1000, 600}}, batch.PatchOf(Sprite(), 1), middle);
        batch.End();
        glFinish();
    };
    draw();
    for (auto _ : state) draw();
}
BENCHMARK(DrawAFadingPanel)->Unit(benchmark::kMillisecond)->UseRealTime();

void AnimateAFightUndrawn(benchmark::State& state) {
    Scene scene;
    LoadFight("Stage", "Slime");
    for (auto _ : state) scene.RunFrame(Time::kFixedStep);
}
BENCHMARK(AnimateAFightUndrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lantern
