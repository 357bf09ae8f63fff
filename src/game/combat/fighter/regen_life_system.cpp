/*
 * Counts down one shared period and then heals each registered character that is alive and has
 * regeneration.
 */
#include "game/combat/fighter/regen_life_system.h"

#include "game/character/attribute_container.h"
#include "game/combat/fighter/life.h"
#include "game/combat/step_helpers.h"

namespace lantern {

REGISTER_COMPONENT(RegenLifeSystem);

void RegenLifeSystem::Awake() {
    instance = this;
    remainRegenTime = regenTime;
}

void RegenLifeSystem::RemoveItem(const Ref<AttributeContainer>& attribute) {
    EraseFirst(attributes, attribute);
}

void RegenLifeSystem::FixedUpdate() {
    if (regenTime <= 0 || !PeriodElapsed(remainRegenTime, regenTime)) return;
    // Loops over a copy, because AddLife raises events whose listeners may add or remove entries.
    for (const auto& attr : std::vector(attributes)) {
        if (!attr || attr->life->IsDead() || attr->regenLife <= 0) continue;
        // A rate of 0.02 with a maxLife of 500 gives 10.
        attr->life->AddLife(attr->GetRate(AttributeType::regenLife) * attr->life->maxLife);
    }
}

}  // namespace lantern
