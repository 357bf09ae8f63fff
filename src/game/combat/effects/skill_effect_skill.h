#pragma once

#include "game/combat/creators/game_object_creator.h"
#include "game/combat/effects/skill_effect_duration.h"

namespace lantern {

class Skill;

/// Changes a named skill of its target while it runs, or for a number of that skill's uses.
class SkillEffectSkill : public SkillEffectDuration {
public:
    MEMBER_ENUM(Type, ValueRate, Haste, ResourceBonus, ChangeSomething, AddCreators);
    MEMBER_ENUM(SubType, TargetType, RequireCheckerCheckType);

    /// The name of the skill's object.
    std::string skillName;
    Type type = Type::ValueRate;
    /// The amount at the start, then after each use. The last one holds.
    std::vector<float> values;
    /// The uses after which it ends; 0 or less is no limit. Added creators are never used up.
    int availableCount = 0;
    /// What `ChangeSomething` changes, and to what.
    SubType subType = SubType::TargetType;
    TargetType targetType = TargetType::Target;
    ValueChecker::CheckType checkType = ValueChecker::CheckType::OrAbove;
    GameObjectCreators gameObjectCreators;
    FIELDS(SkillEffectSkill, SkillEffectDuration, skillName, type, values, availableCount, subType, targetType,
           checkType, gameObjectCreators)

    /// Counts one use of the skill. True when that ended the effect.
    bool Consume();
    void Validate() const override;

protected:
    bool StartDuration() override;
    void Undo() override;

private:
    bool AddsValue() const { return type != Type::ChangeSomething && type != Type::AddCreators; }

    Ref<Skill> skill;
    int consumedCount = 0;
    float currentValue = 0;
};

}  // namespace lantern
