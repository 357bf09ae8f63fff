/*
 * Owns the list of live effects and the sweep that steps them. `fixedUpdateIdx` is shared by
 * nearly all of it: while it is 0 or more a sweep is running, and `Add` and `Remove` must then
 * keep the positions valid instead of freely changing the list. A step that returns false leads to
 * `Dispose`, which also clears away the object once its last effect is gone.
 */
#include "game/combat/effects/skill_effect_system.h"

#include "engine/core/error.h"
#include "engine/scene/scene.h"
#include "game/character/attribute_container.h"
#include "game/character/rules/character_info.h"
#include "game/combat/effects/skill_effect_duration.h"
#include "game/combat/skills/skill_user.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(SkillEffectSystem);

void SkillEffectSystem::Add(const Ref<SkillEffect>& effect) {
    // While B is stepped at index 1 of A, B, C, adding X gives A, X, B, C and moves the index to
    // 2. It still points at B, and X has been passed for this sweep.
    allSkillEffects.insert(fixedUpdateIdx < 0 ? allSkillEffects.end() : allSkillEffects.begin() + fixedUpdateIdx++,
                           effect);
}

void SkillEffectSystem::Remove(const Ref<SkillEffect>& effect) {
    const auto found = std::ranges::find(allSkillEffects, effect);
    if (found == allSkillEffects.end()) return;
    // A sweep drops the gap when it comes to it.
    if (fixedUpdateIdx >= 0) {
        *found = nullptr;
    } else {
        allSkillEffects.erase(found);
    }
}

void SkillEffectSystem::FixedUpdate() {
    for (fixedUpdateIdx = 0; fixedUpdateIdx < std::ssize(allSkillEffects);) {
        // The handle is copied because a step may add effects, and a reference into the vector
        // would dangle when it grows.
        const Ref<SkillEffect> effect = allSkillEffects[fixedUpdateIdx];
        bool goesOn = false;
        // One faulty effect goes, and the fight does not stop for it.
        if (effect) Contain("a skill effect", [&] { goesOn = effect->FixedStepBySystem(); });
        // Its step may have ended the battle and emptied the list.
        if (fixedUpdateIdx < 0) return;
        if (goesOn) {
            ++fixedUpdateIdx;
        } else {
            // The index stays put, since the next effect slides into this place. Gaps left by
            // `Remove` go the same way, as `goesOn` is still false for them.
            allSkillEffects.erase(allSkillEffects.begin() + fixedUpdateIdx);
            Dispose(effect);
        }
    }
    fixedUpdateIdx = -1;
}

void SkillEffectSystem::Dispose(const Ref<SkillEffect>& effect) {
    if (!effect) return;
    // The object is looked up first, because the effect cannot be asked once it is destroyed.
    const GameObject& object = effect->Owner();
    DestroyImmediate(effect);
    if (!object.GetComponent<SkillEffect>()) DestroyImmediate(&object);
}

void SkillEffectSystem::RemoveAll() {
    // This tells a running sweep to stop and makes `Add` append again.
    fixedUpdateIdx = -1;
    // Ending an effect may create others. They land in the fresh list, not in the one being
    // walked, and the loop repeats until none are left.
    while (!allSkillEffects.empty()) {
        for (const auto& effect : std::exchange(allSkillEffects, {})) {
            if (const auto timed = effect.As<SkillEffectDuration>()) timed->End();
            Dispose(effect);
        }
    }
    if (!User::instance) return;
    const auto& records = User::instance->userInfo->myCharacters;
    // This has to follow the loop, or the new passives would be removed with the rest. Characters
    // without a record in `myCharacters` get none.
    for (const auto& [uniqueId, attr] : User::instance->myAttrs) {
        const auto isHers = [&id = attr->characterInfo()->uniqueId](const auto& record) {
            return record && record->uniqueId == id;
        };
        if (std::ranges::any_of(records, isHers)) attr->skillUser->ApplyPassives();
    }
}

void SkillEffectSystem::RemoveTargetSkilllEffectsExceptPassives(const Ref<GameObject>& target) const {
    for (const auto& effect : allSkillEffects) {
        const auto timed = effect && effect->GetTarget() == target ? effect.As<SkillEffectDuration>() : nullptr;
        // Only the time is set, so the list does not change under this loop, and the next sweep
        // does the removal.
        if (timed && !timed->isPassive) timed->SetRemainTime(0);
    }
}

}  // namespace lantern
