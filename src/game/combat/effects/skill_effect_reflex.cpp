/*
 * Listens to the target's damage before it is reduced and sends part of it to the effect's
 * creator. Each hit passes through `ApplyReflexEffect`, which draws the answer from the pool in
 * `remainAmount`, and the hit itself goes on unchanged.
 */
#include "game/combat/effects/skill_effect_reflex.h"

#include "game/character/attribute_container.h"
#include "game/combat/fighter/life.h"

namespace lantern {

REGISTER_COMPONENT(SkillEffectReflex);

bool SkillEffectReflex::StartDuration() {
    if (!SkillEffectEvent::StartDuration()) return false;
    remainAmount = totalAmount;
    TargetLife().eventBeforeApplyDamageReduce.Add(this, &SkillEffectReflex::OnBeforeApplyDamageReduce);
    return true;
}

void SkillEffectReflex::Undo() {
    TargetLife().eventBeforeApplyDamageReduce.RemoveAll(this);
}

double SkillEffectReflex::Answer(double damage) const {
    // Leaving here also keeps a zero hit from being multiplied by an infinite rate, which would
    // give NaN.
    if (damage <= 0) return 0;
    switch (subType) {
        case SubType::DamageRate: return damage * reflexAmount;
        case SubType::MaxLifeRate: return TargetLife().maxLife * reflexAmount;
        case SubType::LifeRate: return TargetLife().life * reflexAmount;
        default: return reflexAmount;
    }
}

void SkillEffectReflex::ApplyReflexEffect(double damage, const SkillUseInfo& hit) {
    // The range types are compared as bits, so one shared bit is enough for an answer.
    if (!hit.canReflex || !(ToInt(hit.rangeType) & ToInt(rangeType)) || remainInnerCoolTime != 0 || isFinished) return;
    // The hit caps the answer: for a hit of 50, a `DamageRate` of 0.3 asks for 15, while a `Value`
    // of 80 is cut to 50.
    const double amount = Spend(std::min(damage, Answer(damage)), remainAmount);
    if (creator) {
        const auto info = hit.Copy("reflexEffect");
        // The answer must not be reflected in turn, or two characters with this effect could pass
        // one hit back and forth.
        info->canReflex = false;
        bool killed = false;
        creatorAttr->life->ApplyDamage(target, amount, *info, killed);
    }
    if (IsSpent(remainAmount)) End();
}

double SkillEffectReflex::OnBeforeApplyDamageReduce(Life&, double damage, const SkillUseInfo& hit) {
    ApplyReflexEffect(damage, hit);
    return damage;
}

}  // namespace lantern
