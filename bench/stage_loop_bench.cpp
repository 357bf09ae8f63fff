#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <ctime>

#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/gl/gl_objects.h"
#include "engine/render/gl/world_painter.h"
#include "engine/scene/game_time.h"
#include "engine/ui/ui_painter.h"
#include "game/modes/stage/stage_system.h"
#include "platform/offscreen_context.h"
#include "play/playthrough.h"

namespace lantern {
namespace {

/// CPU time of every thread of the process, the rasteriser's included.
double ProcessCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

/// Five girls against eight slimes, round after round, with the HUD and the real server. A process can open the
/// game only once, so every benchmark here plays on this one.
struct StageGame {
    Playthrough game{{.account = "stage20"}};

    StageGame() {
        game.Tap({.path = "ButtonStart"});
        game.Wait(2);
    }
};

Playthrough& TheStageGame() {
    static StageGame opened;
    return opened.game;
}

/// Counts the rounds that begin while it lives.
struct Rounds : Tracked {
    int begun = 0;

    Rounds() {
        StageSystem::instance->eventStartStage.Add(this, [this](const auto&) { ++begun; });
    }
};

void PlayTheStageLoopUndrawn(benchmark::State& state) {
    Playthrough& game = TheStageGame();
    const Rounds rounds;

    const double start = Time::Now();
    for (auto _ : state) game.Wait(1);
    state.counters["timesRealTime"] = {Time::Now() - start, benchmark::Counter::kIsRate};
    state.counters["rounds"] = rounds.begun;
}
// A fixed count, because the game cannot be opened again for a second try.
BENCHMARK(PlayTheStageLoopUndrawn)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A frame of the same fight as the window shows it at 1280 x 720: the step, the world and the HUD.
void DrawTheStageWithItsHud(benchmark::State& state) {
    Playthrough& game = TheStageGame();
    const OffscreenContext context;
    FrameRenderer renderer;
    const GlFramebuffer target(1280, 720);
    // The first frames cut the meshes, compile the shaders and fill the atlas.
    for (int frame = 0; frame < 10; ++frame) {
        game.RunFrame();
        renderer.Draw();
    }
    glFinish();
    const double began = ProcessCpuMs();
    for (auto _ : state) {
        game.RunFrame();
        renderer.Draw();
        glFinish();
    }
    state.counters["coreMs"] = (ProcessCpuMs() - began) / static_cast<double>(state.iterations());
}
BENCHMARK(DrawTheStageWithItsHud)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The same frame split in two, to tell which half the time goes to: the world alone, then the HUD alone.
/// The painter is made by the caller, once the context is open.
template <typename DrawHalf>
void DrawHalfOfTheStage(benchmark::State& state, DrawHalf drawHalf) {
    Playthrough& game = TheStageGame();
    const GlFramebuffer target(1280, 720);
    glViewport(0, 0, 1280, 720);
    for (int frame = 0; frame < 10; ++frame) {
        game.RunFrame();
        drawHalf();
    }
    glFinish();
    const double began = ProcessCpuMs();
    for (auto _ : state) {
        game.RunFrame();
        drawHalf();
        glFinish();
    }
    state.counters["coreMs"] = (ProcessCpuMs() - began) / static_cast<double>(state.iterations());
}

void DrawTheStageWorld(benchmark::State& state) {
    const OffscreenContext context;
    WorldPainter painter;
    DrawHalfOfTheStage(state, [&] {
        for (const auto& camera : Camera::All()) {
            std::optional<Color> clearTo;
            if (camera->clears) clearTo = camera->background.WithAlpha(1);
            painter.Paint(*camera, {1280, 720}, clearTo);
        }
    });
}
BENCHMARK(DrawTheStageWorld)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

void DrawTheStageHud(benchmark::State& state) {
    const OffscreenContext context;
    UiPainter painter;
    DrawHalfOfTheStage(state, [&] {
        WorldPainter::Clear(kBlack);
        painter.Draw();
    });
}
BENCHMARK(DrawTheStageHud)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

/// One fixed step of the same stage as it is played, undrawn: girls walk up to each wave, blows land, foes fall,
/// floating texts rise, and a new round begins. The CPU time is the game thread's alone, so the server's share of a
/// round's requests is left out. It comes last, so that the benchmarks above play the same part of the stage as
/// they did without it.
void StepTheStage(benchmark::State& state) {
    Playthrough& game = TheStageGame();
    const Rounds rounds;
    for (auto _ : state) game.RunFrame();
    state.counters["rounds"] = rounds.begun;
}
// About ten rounds.
BENCHMARK(StepTheStage)->Iterations(2500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lantern
