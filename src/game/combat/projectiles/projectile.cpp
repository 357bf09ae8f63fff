/*
 * Runs the flight phases on its object in turn: `Init` starts the first, and each phase's end
 * event leads to `OnEndMove`, which stops it and starts the next. The index is -1 before a launch
 * and after disabling, and end events are then ignored.
 */
#include "game/combat/projectiles/projectile.h"

#include "engine/core/error.h"
#include "game/combat/fighter/mover.h"
#include "game/combat/projectiles/projectile_move.h"
#include "game/combat/step_helpers.h"

namespace lantern {

REGISTER_COMPONENT(Projectile);

void Projectile::Validate() const {
    if (!GetComponent<CreatedStuff>() || !GetComponent<Mover>())
        throw Error("a projectile needs a CreatedStuff and a Mover");
}

void Projectile::Awake() {
    projectileMoves = Owner().GetComponents<ProjectileMove>();
    for (const auto& phase : projectileMoves) phase->eventEndMove.Add(this, &Projectile::OnEndMove);
}

void Projectile::OnDisable() {
    // One that is recalled in flight must start clean at its next launch.
    for (const auto& phase : projectileMoves) phase->Stop();
    GetComponent<Mover>()->SetEnabled(false);
    currentMoveIdx = -1;
}

void Projectile::FixedUpdate() {
    if (CountDown(remainLifeTime)) End();
}

void Projectile::Init(const Ref<GameObject>& launcher, const Ref<GameObject>& aim, Shared<SkillUseInfo> info) {
    creator = launcher;
    target = aim;
    createInfo = std::move(info);
    // Set before the first phase starts, as that phase may arrive inside its own `Init` and
    // `OnEndMove` ignores a negative index.
    currentMoveIdx = 0;
    if (!projectileMoves.empty()) projectileMoves.front()->Init(creator, target);
}

void Projectile::OnEndMove() {
    if (currentMoveIdx < 0) return;
    // Stopped before the next phase starts, since its `OnDisable` resets the speed of the mover
    // they share.
    projectileMoves.at(currentMoveIdx)->Stop();
    if (++currentMoveIdx == std::ssize(projectileMoves)) return End();
    projectileMoves[currentMoveIdx]->Init(creator, target);
}

}  // namespace lantern
