#pragma once

#include "engine/core/enum.h"
#include "engine/core/fields.h"
#include "engine/scene/game_object.h"
#include "game/character/rules/stat_types.h"
#include "game/foundation/rules/value_checker.h"

// How characters find and filter each other. All of it is set on the templates.

namespace lantern {

class AttributeContainer;
using ObjectList = std::vector<Ref<GameObject>>;

/// A bit set over oneself (1), one's team (2) and the other team (4).
ENUM(AllianceType, Self = 1, FriendWithoutSelf = 2, Friend = 3, Enemy = 4, Any = 65535);
/// Only `Life` has a value; the others read as 0.
ENUM(ResourceType, Life, Mana, SoulShard, Energy, Rage, Vision);
ENUM(TargetType, Target, Self, TargetSplash, TargetSplashExceptTarget, SelfSplash, SelfSplashExceptSelf);

/// Which characters count.
struct TargetCondition {
    MEMBER_ENUM(State, Normal, Dead);

    State targetState = State::Normal;
    AllianceType applyAlliance = AllianceType::Enemy;
    GroundAirType applyGroundAir = GroundAirType::Any;
    RECORD(TargetCondition, targetState, applyAlliance, applyGroundAir)

    bool IsValid(const AttributeContainer& owner, const AttributeContainer& target) const;
};

/// A condition on a target's life rate or on its distance.
struct RequireChecker {
    MEMBER_ENUM(Type, Resource, Distance);

    Type type = Type::Resource;
    ResourceType resourceType = ResourceType::Life;
    ValueChecker::CheckType checkType = ValueChecker::CheckType::OrAbove;
    float needAmount = 0;
    RECORD(RequireChecker, type, resourceType, checkType, needAmount)

    bool Check(const GameObject& owner, const GameObject& target) const;
};

/// A condition on the targets that a skill has chosen.
struct SkillSelectCondition {
    MEMBER_ENUM(Type, TargetCount);

    Type type = Type::TargetCount;
    ValueChecker::CheckType checkType = ValueChecker::CheckType::OrAbove;
    float needAmount = 1;
    RECORD(SkillSelectCondition, type, checkType, needAmount)

    bool Check(const ObjectList& targets) const;
};

/// The filter that every search shares.
struct TargetSearcher {
    TargetCondition targetCondition;
    std::vector<RequireChecker> requireCheckers;
    /// 0 or less is no limit.
    int targetLimitCount = 0;
    RECORD(TargetSearcher, targetCondition, requireCheckers, targetLimitCount)

    /// False for a target that is missing or destroyed.
    bool IsValidTarget(const GameObject& owner, const Ref<GameObject>& target) const;
    /// The same for one of many targets of one owner, whose attributes are looked up for the first that is there and
    /// kept in `ownerAttributes` for the others.
    bool IsValidTarget(const GameObject& owner, const AttributeContainer*& ownerAttributes,
                       const Ref<GameObject>& target) const;
};

struct CircleInfo {
    float radius = 10;
    /// The view angle, in degrees.
    float angle = 360;
    RECORD(CircleInfo, radius, angle)
};

struct TargetSearcherCircle : TargetSearcher {
    float radius = 10;
    float angle = 360;
    std::vector<CircleInfo> additionalTargets;
    FIELDS(TargetSearcherCircle, TargetSearcher, radius, angle, additionalTargets)

    /// Refills `list` with the living, or the dead, in its circles, unfiltered. `searcher` supplies the
    /// facing for the view angle, and may be none.
    void Search(const Ref<GameObject>& searcher, Vec3 position, ObjectList& list) const;
};

/// Turns a creator's target type into its list of targets.
struct TargetSearcherStatic {
    /// `Target` and `Self` append without any test; the splash types refill the list.
    static void GetTarget(TargetType targetType, const Ref<GameObject>& self, const Ref<GameObject>& target,
                          Vec3 targetPosition, const TargetSearcherCircle& searcher, ObjectList& list);
    /// Drops invalid targets, and over the limit keeps those nearest to `centre`.
    static void CheckValid(const GameObject& self, Vec3 centre, const TargetSearcher& searcher, ObjectList& list);
};

}  // namespace lantern
