/*
 * Decides for each target whether a skill effect lands, and makes the object that carries it.
 * `SetTargetList` fills the list, and `CreateFor` handles one target: it rolls the chance, picks
 * the context, checks for a dodge, ends the earlier instance and only then creates the new one.
 * The stack count travels through the context to the new effects. `SkillEffectCreatorLifeChecker`
 * keeps the chance roll and the context but selects its template by comparing life rates.
 */
#include "game/combat/creators/skill_effect_creator.h"

#include "engine/core/error.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "game/character/attribute_container.h"
#include "game/combat/effects/skill_effect_attribute.h"
#include "game/combat/fighter/life.h"
#include "game/combat/skills/skill_user.h"
#include "game/combat/view/text_mesh_value.h"
#include "game/foundation/rules/random_mt.h"

namespace lantern {

REGISTER_COMPONENT(SkillEffectCreator);
REGISTER_COMPONENT(SkillEffectCreatorLifeChecker);

void SkillEffectCreator::Validate() const {
    if (!skillEffectPref) throw Error("skillEffectPref is missing");
    // Checked at the highest stack count, since a value that can be undone at one stack may not be
    // at several: a reverse rate of 0.4 passes alone, but three stacks make 1.2 and throw.
    for (const auto& effect : skillEffectPref->Owner().GetComponents<SkillEffectAttribute>())
        effect->ValidateStacks(duplicateDuration);
}

void SkillEffectCreator::SetTargetList(const Firing& firing, ObjectList& list) const {
    TargetSearcherStatic::GetTarget(targetType, firing.creator, firing.target, firing.targetPosition, targetSearcher,
                                    list);
}

Shared<SkillUseInfo> SkillEffectCreator::ContextFor(const Firing& firing) const {
    // Without an override this is the firing's own shared context, so whatever is written to it is
    // seen by all who hold it. The flags below go onto a copy for that reason.
    if (!overrideInfo) return firing.createInfo;
    auto info = firing.createInfo->Copy(Owner().name);
    info->isHarmful = isHarmful;
    info->canReflex = canReflex;
    info->canParry = canParry;
    info->canDodge = canDodge;
    info->canSplash = canSplash;
    return info;
}

bool SkillEffectCreator::CheckHit(const Ref<GameObject>& creator, const Ref<GameObject>& target,
                                  const SkillUseInfo& info) {
    if (!info.isHarmful) return true;
    const auto attacker = creator->GetComponent<AttributeContainer>();
    const auto defender = target->GetComponent<AttributeContainer>();
    // A dodge rate of 0.3 against a hit rate of 0.1 leaves a chance of 0.2. At zero or below the
    // target cannot dodge, because the roll is never negative.
    const double dodgeChance =
        defender->GetRate(AttributeType::dodgeRatePoint) - attacker->GetRate(AttributeType::hitRatePoint);
    if (info.canDodge && RandomMT::Range(0.0F, 1.0F) < dodgeChance) {
        TextMeshValue::ShowWord(*target, "회피", TextMeshValue::kRed);
        defender->skillUser->EventDodgeSkill(target, creator);
        attacker->skillUser->EventDodgedSkill(creator, target);
        return false;
    }
    // Periodic effects can still be dodged, but raise no hit events.
    if (!info.isPeriodic) {
        attacker->skillUser->EventHitSkill(creator, target);
        defender->skillUser->EventHittedSkill(target, creator);
    }
    return true;
}

int SkillEffectCreator::EndEarlierInstance(const GameObject& target) const {
    if (!skillEffectPref->GetComponent<SkillEffectDuration>()) return 0;
    // Instances are recognised by object name alone, whoever cast them, so two templates of the
    // same name share their stacks on a target.
    const std::string name = skillEffectPref->Owner().name + "(Clone)";
    // A finished instance lingers until its next step, and must not hide the one that runs.
    std::vector<Ref<SkillEffectDuration>> earlier;
    for (const auto& child : target.ChildList()) {
        if (child->name != name) continue;
        auto effects = child->GetComponents<SkillEffectDuration>();
        const bool running = std::ranges::any_of(effects, [](const auto& effect) { return !effect->isFinished; });
        // The first match is kept as a fallback, and a running one replaces it and ends the
        // search. The count of a finished instance that still lingers is therefore carried on.
        if (running || earlier.empty()) earlier = std::move(effects);
        if (running) break;
    }
    // `End` undoes the old change at once, while the new instance makes its own at its first step,
    // so the two never add up.
    for (const auto& effect : earlier) effect->End();
    return earlier.empty() ? 0 : earlier.back()->duplicateCount;
}

Ref<CreatedStuff> SkillEffectCreator::CreateFor(const Firing& firing) {
    if (!Happens(createRate)) return nullptr;
    const auto info = ContextFor(firing);
    // Comes before the earlier instance is ended, so that a dodge leaves the running stacks alone.
    if (!CheckHit(firing.creator, firing.target, *info)) return nullptr;
    // With a limit of 3, no earlier instance gives 1, two stacks give 3, and three stay at 3. The
    // outer bound keeps at least 1 when the limit is 0. It must be set before `Init`, where timed
    // effects copy it.
    info->duplicateCount = std::max(std::min(EndEarlierInstance(*firing.target) + 1, duplicateDuration), 1);

    auto stuff = Instantiate(skillEffectPref);
    for (const auto& effect : stuff->Owner().GetComponents<SkillEffect>()) {
        // Effects are sorted out one by one: on a dead target a heal is dropped while a
        // resurrection beside it stays. Removal is immediate because the check after the loop
        // looks at what is left.
        if (effect->CanApply(*firing.target)) {
            effect->Init(firing.creator, firing.target, firing.sender, info);
        } else {
            DestroyImmediate(effect);
        }
    }
    if (!stuff->GetComponent<SkillEffect>()) DestroyImmediate(&stuff->Owner());
    return stuff;
}

bool SkillEffectCreatorLifeChecker::CheckValue(const GameObject& creator, const GameObject& curTarget) const {
    const float creatorRate = creator.GetComponent<Life>()->lifeRate;
    const float targetRate = curTarget.GetComponent<Life>()->lifeRate;
    switch (checkType) {
        case CheckType::TargetRate: return ValueChecker::Check(valueCheckType, targetRate, needAmount);
        case CheckType::CreatorRate: return ValueChecker::Check(valueCheckType, creatorRate, needAmount);
        // Compares the two rates with each other, so `needAmount` plays no part here.
        case CheckType::CreatorTargetDiffRate: return ValueChecker::Check(valueCheckType, creatorRate, targetRate);
    }
    return false;
}

Ref<CreatedStuff> SkillEffectCreatorLifeChecker::CreateFor(const Firing& firing) {
    if (!Happens(createRate)) return nullptr;
    const auto info = ContextFor(firing);
    const auto& chosen = CheckValue(*firing.creator, *firing.target) ? skillEffectPref : skillEffectLifeRemainderPref;
    if (!chosen) return nullptr;
    auto stuff = Instantiate(chosen);
    for (const auto& effect : stuff->Owner().GetComponents<SkillEffect>())
        effect->Init(firing.creator, firing.target, firing.sender, info);
    return stuff;
}

}  // namespace lantern
