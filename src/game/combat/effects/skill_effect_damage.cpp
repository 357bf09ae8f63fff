/*
 * Carries out one hit in a fixed order: roll the damage, note any drain that depends on life, deal
 * the damage, heal the creator, raise the events, and perhaps strike again. The second strike is a
 * call of `ApplyInstantEffect` to itself, with a new critical roll and its own drain.
 */
#include "game/combat/effects/skill_effect_damage.h"

#include "game/character/attribute_container.h"
#include "game/combat/fighter/life.h"
#include "game/foundation/rules/random_mt.h"

namespace lantern {

REGISTER_COMPONENT(SkillEffectDamage);

double SkillEffectDamage::Edge(AttributeType own, AttributeType opposed) const {
    return creatorAttr->GetRate(own) - targetAttr->GetRate(opposed);
}

double SkillEffectDamage::RollDamage() const {
    constexpr double kLeastCriticalFactor = 1.5;
    const double damage = Amount(creatorAttr->attack);
    const auto chance = static_cast<float>(Edge(AttributeType::criticalRatePoint, AttributeType::criticalResist));
    skillUseInfo->isCritical = RandomMT::Range(0.0F, 1.0F) < chance;
    if (!skillUseInfo->isCritical) return damage;
    // A critical value of 2.0 against a reduction of 0.8 leaves 1.2, which is raised to 1.5.
    return damage *
           std::max(kLeastCriticalFactor, Edge(AttributeType::criticalValue, AttributeType::criticalValueReduce));
}

std::optional<double> SkillEffectDamage::DrainBeforeHit() const {
    const Life& life = TargetLife();
    switch (drainType) {
        case DrainType::Value: return drainValue;
        case DrainType::LifeRate: return life.maxLife * drainValue;
        case DrainType::LifeRateByMissingLife: return (life.maxLife - life.life) * drainValue;
        default: return std::nullopt;
    }
}

void SkillEffectDamage::ApplyInstantEffect() {
    Life& life = TargetLife();
    const double damage = RollDamage();
    // Read before the damage is dealt, since the hit changes the missing life.
    const auto fixedDrain = DrainBeforeHit();
    bool killed = false;
    const double dealt = life.ApplyDamage(creator, damage, *skillUseInfo, killed);

    // Dealing 200 with a drain rate of 0.05 and a `drainValue` of 0.1 heals 30. The fixed kinds
    // ignore both the damage dealt and the creator's drain rate.
    const double drain = fixedDrain.value_or(dealt * (creatorAttr->GetRate(AttributeType::drainLife) + drainValue));
    if (drain > 0) {
        // A copy, so the hit's own context keeps its critical flag for the listeners below.
        const auto info = skillUseInfo->Copy("drain");
        info->isCritical = false;
        info->isDrain = true;
        creatorAttr->life->ApplyHeal(creator, drain, *info);
    }
    EventApplyInstantEffect();
    eventDamage.Raise(*this);
    if (life.life == 0) return eventKill.Raise(*this);
    if (killed || skillUseInfo->isDoubleHit) return;

    // The flag stays on the shared context, so a cast doubles at most once.
    const double doubleChance = Edge(AttributeType::hitRatePoint, AttributeType::dodgeRatePoint);
    if (doubleChance <= 0 || RandomMT::Range(0.0F, 1.0F) >= doubleChance) return;
    // Set before the call, which then returns at the check above instead of rolling for a third
    // hit.
    skillUseInfo->isDoubleHit = true;
    ApplyInstantEffect();
}

}  // namespace lantern
