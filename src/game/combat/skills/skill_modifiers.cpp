// The part of `Skill` that lets effects change it for a while.

#include "game/combat/creators/skill_effect_creator.h"
#include "game/combat/effects/skill_effect_skill.h"
#include "game/combat/skills/skill.h"
#include "game/combat/step_helpers.h"

namespace lantern {

// Keeps one entry for each effector, however often it comes back. The list is picked by the
// effector's type, and `at` throws for a type beyond the array.
void Skill::Register(SkillEffectSkill& effector) {
    auto& effectors = skillModValueEffectors.at(ToInt(effector.type));
    if (!Contains(effectors, &effector)) effectors.emplace_back(&effector);
}

bool Skill::Unregister(SkillEffectSkill& effector) {
    auto& effectors = skillModValueEffectors.at(ToInt(effector.type));
    EraseFirst(effectors, &effector);
    return std::ranges::any_of(effectors,
                               [&](const auto& other) { return other && other->subType == effector.subType; });
}

void Skill::AddSkillValue(SkillEffectSkill& effector, float value) {
    Register(effector);
    ModifySkillValue(effector, 0, value);
}

// Swaps one effector's share of the sum: at 0.5, a change from 0.2 to 0.3 gives 0.6. `fromValue`
// must be what the effector has added so far, or a remainder stays behind.
void Skill::ModifySkillValue(const SkillEffectSkill& effector, float fromValue, float toValue) {
    float& sum = skillModValues.at(ToInt(effector.type));
    sum = sum - fromValue + toValue;
}

void Skill::RemoveSkillValue(SkillEffectSkill& effector, float value) {
    Unregister(effector);
    ModifySkillValue(effector, value, 0);
}

void Skill::ChangeTargetType(SkillEffectSkill& effector, TargetType targetType) {
    for (const auto& creator : gameObjectCreators.All()) {
        TargetType& current = creator.As<SkillEffectCreator>()->targetType;
        const bool known =
            std::ranges::any_of(oriTargetType, [&](const auto& entry) { return entry.first == creator; });
        // Only the first change records the template's value. A second one on top would otherwise
        // record the first one's.
        if (!known) oriTargetType.emplace_back(creator, current);
        current = targetType;
    }
    Register(effector);
}

void Skill::RollbackTargetType(SkillEffectSkill& effector) {
    // While another change of the same sub-type is registered, the current target types stay, even
    // if the one that set them is leaving.
    if (Unregister(effector)) return;
    // Emptied as it is read, so that the next change records afresh.
    for (const auto& [creator, targetType] : std::exchange(oriTargetType, {})) {
        if (creator) creator.As<SkillEffectCreator>()->targetType = targetType;
    }
}

void Skill::ChangeRequireCheckerCheckType(SkillEffectSkill& effector, ValueChecker::CheckType checkType) {
    // Returns before registering, so a later rollback finds nothing recorded and leaves the list
    // alone.
    if (targetSearcher.requireCheckers.empty()) return;
    const auto before = std::exchange(targetSearcher.requireCheckers.front().checkType, checkType);
    if (!oriCheckType) oriCheckType = before;
    Register(effector);
}

void Skill::RollbackRequireCheckerCheckType(SkillEffectSkill& effector) {
    // `Unregister` stands first so that the effector leaves the list even when no check type was
    // recorded.
    if (Unregister(effector) || !oriCheckType) return;
    targetSearcher.requireCheckers.front().checkType = *std::exchange(oriCheckType, std::nullopt);
}

void Skill::ConsumeSkillValues() {
    for (const auto& effectors : skillModValueEffectors) {
        // One that is used up takes itself off the list.
        for (const auto& effector : std::vector(effectors)) {
            if (effector) effector->Consume();
        }
    }
}

}  // namespace lantern
