#include <benchmark/benchmark.h>

#include <optional>

#include "engine/assets/content.h"
#include "engine/assets/resources.h"
#include "engine/assets/template_library.h"
#include "engine/scene/game_time.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"

namespace lantern {
namespace {

/// Does about as much in a step as a walking figure does, and holds a reference for cloning to remap.
class Drifter : public Component {
public:
    Vec3 velocity{1, 0, 0};
    Ref<GameObject> leader;
    FIELDS(Drifter, Component, velocity, leader)

private:
    void FixedUpdate() override { Owner().SetPosition(Owner().Position() + velocity * Time::Delta()); }
};
REGISTER_COMPONENT(Drifter);

Ref<GameObject> FiftyObjects() {
    Resources::Define("Flock", Document::ParseYaml(R"(
Drifter:
children:
  Member$(n): {repeat: 49, Drifter: {leader: ..}}
)",
                                                   "flock.yaml"));
    return Resources::Load("Flock");
}

void FixedStepOfAThousandComponents(benchmark::State& state) {
    Scene scene;
    const auto flock = FiftyObjects();
    for (int copy = 0; copy < 20; ++copy) Instantiate(flock);
    for (auto _ : state) scene.RunFrame(Time::kFixedStep);
}
BENCHMARK(FixedStepOfAThousandComponents)->Unit(benchmark::kMicrosecond);

void CloneFiftyObjects(benchmark::State& state) {
    Scene scene;
    const auto flock = FiftyObjects();
    for (auto _ : state) {
        const auto copy = Instantiate(flock);
        state.PauseTiming();
        DestroyImmediate(copy);
        scene.RunFrame(0);
        state.ResumeTiming();
    }
}
BENCHMARK(CloneFiftyObjects)->Unit(benchmark::kMicrosecond);

/// What the start does to have the game's scene described: flattening its sources, or reading it as it was packed.
void DescribeTheGamesScene(benchmark::State& state, bool packed) {
    for (auto _ : state) {
        const TemplateLibrary library;
        std::optional<Document> scene = packed ? library.PackedScene("Scenes/Main") : library.Flatten("Scenes/Main");
        // Content packed without the scenes would time a look for nothing.
        if (!scene) return state.SkipWithError("the content holds no packed scenes");
        benchmark::DoNotOptimize(scene);
    }
}
BENCHMARK_CAPTURE(DescribeTheGamesScene, Flattened, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DescribeTheGamesScene, Packed, true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lantern
