#pragma once

#include "game/combat/creators/game_object_creator.h"

namespace lantern {

/// Puts a skill effect on each of its targets, unless chance or a dodge says otherwise. Applying the same
/// template again replaces the running instance with one that has a stack more.
class SkillEffectCreator : public GameObjectCreator {
public:
    /// For each target.
    float createRate = 1;
    Ref<CreatedStuff> skillEffectPref;
    TargetType targetType = TargetType::Target;
    TargetSearcherCircle targetSearcher;
    /// The highest stack count.
    int duplicateDuration = 1;
    /// Whether the effects get a context of their own, with the five flags below.
    bool overrideInfo = false;
    bool isHarmful = false;
    bool canReflex = false;
    bool canParry = false;
    bool canDodge = false;
    bool canSplash = false;
    FIELDS(SkillEffectCreator, GameObjectCreator, createRate, skillEffectPref, targetType, targetSearcher,
           duplicateDuration, overrideInfo, isHarmful, canReflex, canParry, canDodge, canSplash)

    /// False when the target dodges. It raises the hit or dodge events of both characters.
    static bool CheckHit(const Ref<GameObject>& creator, const Ref<GameObject>& target, const SkillUseInfo& info);

    void Validate() const override;

protected:
    void SetTargetList(const Firing& firing, ObjectList& list) const override;
    Ref<CreatedStuff> CreateFor(const Firing& firing) override;

    Shared<SkillUseInfo> ContextFor(const Firing& firing) const;

private:
    /// Ends the earlier instance on `target` and returns its stack count; 0 when there is none.
    int EndEarlierInstance(const GameObject& target) const;
};

/// Chooses between two effects by a comparison of life rates. It makes no hit check and does not stack.
class SkillEffectCreatorLifeChecker : public SkillEffectCreator {
public:
    MEMBER_ENUM(CheckType, TargetRate, CreatorRate, CreatorTargetDiffRate);

    CheckType checkType = CheckType::TargetRate;
    ValueChecker::CheckType valueCheckType = ValueChecker::CheckType::OrAbove;
    float needAmount = 1;
    /// For when the comparison fails. Either template may be left out.
    Ref<CreatedStuff> skillEffectLifeRemainderPref;
    FIELDS(SkillEffectCreatorLifeChecker, SkillEffectCreator, checkType, valueCheckType, needAmount,
           skillEffectLifeRemainderPref)

    bool CheckValue(const GameObject& creator, const GameObject& curTarget) const;
    void Validate() const override {}

protected:
    Ref<CreatedStuff> CreateFor(const Firing& firing) override;
};

}  // namespace lantern
