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

/// The floor for the step above: the same number of fighters as plain numbers, each walking up to the nearest foe
/// and striking it at its pace, with no objects, skills, effects or texts.
void StepAPlainFight(benchmark::State& state) {
    struct Fighter {
        Vec2 place;
        int team = 0;
        float life = 1e6F;
        float reach = 1.5F;
        float pace = 1;
        float waited = 0;
    };
    std::vector<Fighter> fighters;
    for (int girl = 0; girl < 5; ++girl) fighters.push_back({.place = {-6, girl - 2.0F}, .reach = girl < 2 ? 1.5F : 6});
    for (int index = 0; index < state.range(0); ++index) {
        fighters.push_back({.place = {3.0F + index / 5, index % 5 - 2.0F}, .team = 1, .reach = index % 2 ? 6 : 1.5F});
    }
    constexpr float kStep = Time::kFixedStep;
    for (auto _ : state) {
        for (Fighter& fighter : fighters) {
            Fighter* nearest = nullptr;
            // Squared.
            float nearestDistance = kInfinity;
            for (Fighter& other : fighters) {
                const Vec2 way = other.place - fighter.place;
                const float distance = glm::dot(way, way);
                if (other.team != fighter.team && other.life > 0 && distance < nearestDistance)
                    std::tie(nearest, nearestDistance) = std::pair(&other, distance);
            }
            if (!nearest) continue;
            if (nearestDistance > fighter.reach * fighter.reach) {
                fighter.place += (nearest->place - fighter.place) / std::sqrt(nearestDistance) * 2.0F * kStep;
            } else if ((fighter.waited += kStep) >= fighter.pace) {
                fighter.waited = 0;
                nearest->life -= 10;
            }
        }
        for (Fighter& fighter : fighters) fighter.life = 1e6F;
        benchmark::DoNotOptimize(fighters.data());
    }
}
BENCHMARK(StepAPlainFight)->ArgName("enemies")->Arg(8)->Arg(25)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lantern
