/*
 * Puts a pool of points between the target's life and the damage that reaches it. The pool is
 * rolled once at the start, and the listener on the target's `Life` then lowers each hit by what
 * `Absorption` allows and `Spend` draws from the pool. When the pool is spent, the effect takes
 * the other timed effects on its object down with it.
 */
#include "game/combat/effects/skill_effect_shield.h"

#include "game/character/attribute_container.h"
#include "game/combat/fighter/life.h"
#include "game/combat/view/text_mesh_value.h"

namespace lantern {

REGISTER_COMPONENT(SkillEffectShield);

// Works out the size of the pool from the attack and life of the moment. It is not worked out
// again, so later changes to either leave the pool alone.
double SkillEffectShield::RollPool() const {
    const Life& life = TargetLife();
    switch (subType) {
        case SubType::Value: return totalAmount;
        case SubType::DamageRate: return WithCriticalRoll(creatorAttr->attack * totalAmount);
        case SubType::MaxLifeRate: return life.maxLife * totalAmount;
        case SubType::LifeRate: return life.life * totalAmount;
        case SubType::DamageMaxLifeRate: return creatorAttr->attack * totalAmount + life.maxLife * totalAmount2;
    }
    return 0;
}

bool SkillEffectShield::StartDuration() {
    // The creator is required because the attack-based pools read `creatorAttr`.
    if (!creator || !SkillEffectEvent::StartDuration()) return false;
    remainAmount = RollPool();
    TargetLife().eventBeforeApplyDamage.Add(this, &SkillEffectShield::OnBeforeApplyDamage);
    // An infinite pool has no number to show, so it gets no text.
    const auto text =
        std::isfinite(remainAmount) ? TextMeshValue::SpawnOver(TextMeshValue::Type::Shield, *target) : nullptr;
    if (text) text->SetValue(remainAmount, skillUseInfo->isCritical);
    return true;
}

void SkillEffectShield::Undo() {
    TargetLife().eventBeforeApplyDamage.RemoveAll(this);
}

double SkillEffectShield::Absorption(double damage) const {
    // This also keeps a zero hit away from an infinite `absorbAmount`, whose product would be NaN.
    if (damage <= 0) return 0;
    // For a hit of 100, a `Value` shield with an `absorbAmount` of 30 asks for 30, and a rate of
    // 0.3 asks for 30 as well.
    if (type == Type::Normal) return subType == SubType::Value ? absorbAmount : damage * absorbAmount;
    if (subType == SubType::DamageRate || subType == SubType::DamageMaxLifeRate) return 0;
    const Life& life = TargetLife();
    // Unlike the pool, a limit by `LifeRate` is read afresh at each hit, so it shrinks as the
    // target loses life.
    const double limit = absorbAmount * (subType == SubType::Value         ? 1
                                         : subType == SubType::MaxLifeRate ? life.maxLife
                                                                           : life.life);
    // With a limit of 30, a hit of 100 has 30 absorbed by `Critical` and 70 by `ReverseCritical`.
    // A hit of 20 is absorbed whole by the first and not at all by the second.
    return type == Type::Critical ? limit : std::max(damage - limit, 0.0);
}

void SkillEffectShield::ApplyShiledEffect(double& damage) {
    if (remainInnerCoolTime != 0 || isFinished) return;
    damage -= Spend(std::min(damage, Absorption(damage)), remainAmount);
    if (damage <= 0) TextMeshValue::ShowWord(*target, "흡수", TextMeshValue::kGreen);
    if (!IsSpent(remainAmount)) return;
    // The list includes this effect, so the loop is also what ends the shield itself.
    for (const auto& effect : Owner().GetComponents<SkillEffectDuration>()) effect->End();
}

double SkillEffectShield::OnBeforeApplyDamage(Life&, double damage, const SkillUseInfo&) {
    ApplyShiledEffect(damage);
    return damage;
}

}  // namespace lantern
