#pragma once

#include <string>

#include "engine/core/enum.h"
#include "engine/core/shared.h"

namespace lantern {

enum class AttackType : int;

/// A bit set.
ENUM(RangeType, Melee = 1, Range = 2, Any = 65535);

/// What is handed to a creator along with its target.
struct CreateInfo {};

/// The context of one use of a skill. Everything that the use makes shares it, so what one hit writes
/// into it is seen by the rest of the cast.
struct SkillUseInfo : CreateInfo {
    /// Where the hit came from. Nothing depends on it.
    std::string skillName;
    AttackType attackType{};
    RangeType rangeType{};
    float valueRate = 1;
    float haste = 1;
    bool canReflex = false;
    bool isHarmful = false;
    bool canParry = false;
    bool canDodge = false;
    bool canSplash = false;
    bool isCritical = false;
    bool isPassive = false;
    bool isReflexed = false;
    bool isDrain = false;
    bool isDoubleHit = false;
    bool isPeriodic = false;
    /// The stack count of the timed effect being made.
    int duplicateCount = 1;

    /// The context of a derived hit: independent of this one, with a label of its own and one stack.
    Shared<SkillUseInfo> Copy(std::string label = {}) const {
        auto copy = MakeShared<SkillUseInfo>(*this);
        copy->skillName = std::move(label);
        copy->duplicateCount = 1;
        return copy;
    }
};

}  // namespace lantern
