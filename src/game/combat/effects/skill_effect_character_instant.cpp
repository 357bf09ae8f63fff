/*
 * Does its work in a single step and then reports itself done. `ApplyInstantEffect` is the part
 * that derived effects replace, while `Amount` is shared with them.
 */
#include "game/combat/effects/skill_effect_character_instant.h"

#include "game/character/attribute_container.h"
#include "game/combat/fighter/life.h"

namespace lantern {

REGISTER_COMPONENT(SkillEffectCharacterInstant);

bool SkillEffectCharacterInstant::FixedStepBySystem() {
    if (creator) ApplyInstantEffect();
    return false;
}

bool SkillEffectCharacterInstant::CanApply(const GameObject& candidate) const {
    // The two sides differ for a living target with a heal and for a dead one with a resurrection,
    // which are the allowed pairs.
    return SkillEffect::CanApply(candidate) != (type == Type::Resurrect);
}

double SkillEffectCharacterInstant::Amount(double attack) const {
    const Life& life = TargetLife();
    switch (applyType) {
        case InstantApplyType::AttackRate: return attack * value;
        case InstantApplyType::LifeRate: return life.maxLife * value;
        // With 400 of 1000 life left and a value of 0.5, this gives 300.
        case InstantApplyType::LifeRateByMissingLife: return (life.maxLife - life.life) * value;
    }
    return 0;
}

void SkillEffectCharacterInstant::ApplyInstantEffect() {
    // Scales the field itself, because `Amount` reads it below.
    value *= skillUseInfo->valueRate;
    Life& life = TargetLife();
    // A resurrection goes by maximum life, whatever `applyType` says.
    if (type == Type::Resurrect) life.Resurrect(creator, life.maxLife * value);
    if (type == Type::Heal) {
        const double amount = WithCriticalRoll(Amount(std::max(creatorAttr->attack, 0.0)));
        life.ApplyHeal(creator, amount * (1 + targetAttr->GetRate(AttributeType::healUp)), *skillUseInfo);
    }
    EventApplyInstantEffect();
}

}  // namespace lantern
