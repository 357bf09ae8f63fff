#include <benchmark/benchmark.h>

#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "game/character/attribute_container.h"
#include "game/combat/fighter/life.h"
#include "play/arena.h"

namespace lantern {
namespace {

/// Five girls with all their skills against so many skeletons, at the top speed, where a frame is almost all fixed
/// steps. Everybody is healed after each frame, so that the fight never thins out.
void StepAFight(benchmark::State& state) {
    constexpr int kStepsInAFrame = 50;
    Scene scene;
    Arena arena(1);
    for (const char* id : {"Knight", "Warrior", "Archer", "Mage", "Cleric"}) arena.AddGirl(id);
    const std::array kinds{"SkeletonWarrior6", "SkeletonArcher6", "SkeletonWarrior6", "SkeletonMage6"};
    for (int index = 0; index < state.range(0); ++index) arena.AddMonster(kinds.at(index % kinds.size()));
    std::vector everybody = arena.girls;
    everybody.insert(everybody.end(), arena.enemies.begin(), arena.enemies.end());
    for (const auto& fighter : everybody)
        fighter->MultiplyStatValue(ValueType::MultiplyTotal, AttributeType::life, 1e4);

    Time::SetScale(kStepsInAFrame);
    while (state.KeepRunningBatch(kStepsInAFrame)) {
        scene.RunFrame(Time::kFixedStep);
        for (const auto& fighter : everybody) fighter->life->AddLife(fighter->life->maxLife);
    }
    if (std::ranges::any_of(everybody, [](const auto& fighter) { return fighter->life->IsDead(); })) {
        state.SkipWithError("somebody fell, so the fight was smaller than it says");
    }
}
BENCHMARK(StepAFight)->ArgName("enemies")->Arg(8)->Arg(16)->Arg(25)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lantern
