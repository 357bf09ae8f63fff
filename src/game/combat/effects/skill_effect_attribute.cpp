/*
 * Applies a stat change when the effect starts and reverses it with the matching opposite
 * operation when it ends. `StartDuration` and `Undo` must branch alike, or the stat would not
 * return to its earlier value.
 */
#include "game/combat/effects/skill_effect_attribute.h"

#include "engine/core/error.h"
#include "game/character/attribute_container.h"

namespace lantern {

REGISTER_COMPONENT(SkillEffectAttribute);

bool SkillEffectAttribute::Multiplies() const {
    return valueType == ValueType::MultiplyTotal || valueType == ValueType::MultiplyRate ||
           valueType == ValueType::MultiplyBuff || valueType == ValueType::MultiplyRateBuff;
}

void SkillEffectAttribute::ValidateStacks(int stacks) const {
    // `Base` is also the field's default, so a component whose type was never set fails here.
    if (valueType == ValueType::Base || valueType == ValueType::MultiplyBase)
        throw Error("a level-up would overwrite this row");
    // `Undo` divides by the applied factor.
    if (Multiplies() && value == 0) throw Error("a factor of 0 cannot be taken back");
    if (Reverses() && value * static_cast<float>(stacks) >= 1) throw Error("a reverse rate of 1 cannot be taken back");
}

bool SkillEffectAttribute::StartDuration() {
    // When the base refuses to start, nothing is changed, and `Undo` will not be called either.
    if (!SkillEffectDuration::StartDuration()) return false;
    // Kept so that `Undo` uses the very same amount: 10 at three stacks adds 30 and later takes 30
    // away.
    applyedValue = value * static_cast<float>(duplicateCount);
    if (Multiplies()) {
        targetAttr->MultiplyStatValue(valueType, attributeType, applyedValue);
    } else if (Reverses()) {
        targetAttr->ReverseStatValue(valueType, attributeType, applyedValue);
    } else {
        targetAttr->AddStatValue(valueType, attributeType, applyedValue);
    }
    return true;
}

void SkillEffectAttribute::Undo() {
    if (Multiplies()) {
        targetAttr->DivideStatValue(valueType, attributeType, applyedValue);
    } else if (Reverses()) {
        targetAttr->ReReverseStatValue(valueType, attributeType, applyedValue);
    } else {
        targetAttr->AddStatValue(valueType, attributeType, -applyedValue);
    }
}

}  // namespace lantern
