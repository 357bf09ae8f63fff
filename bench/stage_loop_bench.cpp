#include <benchmark/benchmark.h>

#include "engine/scene/game_time.h"
#include "game/modes/stage/stage_system.h"
#include "play/playthrough.h"

namespace lantern {
namespace {

/// Five girls against eight slimes, round after round, with the HUD and the real server but without drawing.
void PlayTheStageLoopUndrawn(benchmark::State& state) {
    Playthrough game({.account = "stage20"});
    game.Tap({.path = "ButtonStart"});
    game.Wait(2);
    int rounds = 0;
    StageSystem::instance->eventStartStage.Add([&rounds](const auto&) { ++rounds; });

    const double start = Time::Now();
    for (auto _ : state) game.Wait(1);
    state.counters["timesRealTime"] = {Time::Now() - start, benchmark::Counter::kIsRate};
    state.counters["rounds"] = rounds;
}
// A fixed count, because a process can open the game only once.
BENCHMARK(PlayTheStageLoopUndrawn)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace lantern
