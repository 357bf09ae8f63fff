/*
 * Ties an effect to its characters and hands it to the `SkillEffectSystem`, which steps it from
 * then on. Derived effects build on `Init`, `CanApply` and the critical roll found here.
 */
#include "game/combat/effects/skill_effect.h"

#include "game/character/attribute_container.h"
#include "game/combat/effects/skill_effect_system.h"
#include "game/combat/fighter/life.h"
#include "game/foundation/rules/random_mt.h"

namespace lantern {

REGISTER_COMPONENT(SkillEffect);
REGISTER_COMPONENT(SkillEffectReceiver);

void SkillEffect::Init(const Ref<GameObject>& byCreator, const Ref<GameObject>& onTarget,
                       const Ref<GameObject>& bySender, const Shared<SkillUseInfo>& createInfo) {
    creator = byCreator;
    sender = bySender;
    target = onTarget;
    Owner().SetParent(target);
    creatorAttr = creator->GetComponent<AttributeContainer>();
    targetAttr = target->GetComponent<AttributeContainer>();
    skillUseInfo = createInfo;
    // Comes last, so that the system receives an effect whose fields are all set.
    SkillEffectSystem::instance->Add(this);
}

bool SkillEffect::CanApply(const GameObject& candidate) const {
    return !candidate.GetComponent<Life>()->IsDead();
}

Life& SkillEffect::TargetLife() const {
    return *targetAttr->life;
}

double SkillEffect::WithCriticalRoll(double amount) const {
    // The result goes into the shared context, where later readers find it. With a critical value
    // of 1.5, an amount of 100 becomes 150; a negative value counts as 0, so it cannot turn the
    // amount negative.
    skillUseInfo->isCritical = RandomMT::Range(0.0F, 1.0F) < creatorAttr->GetRate(AttributeType::criticalRatePoint);
    return skillUseInfo->isCritical ? amount * std::max(creatorAttr->GetRate(AttributeType::criticalValue), 0.0)
                                    : amount;
}

}  // namespace lantern
