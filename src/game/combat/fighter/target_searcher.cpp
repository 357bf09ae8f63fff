/*
 * Chooses targets in two stages: a search collects characters by layer, circle and view angle, and
 * a filter then drops those that fail the conditions. GetTarget joins the two for the splash
 * types, while the single types skip both. The caller's list carries the result from stage to
 * stage, and nothing is kept between calls.
 */
#include "game/combat/fighter/target_searcher.h"

#include "engine/physics/sphere_collider.h"
#include "game/character/attribute_container.h"
#include "game/combat/fighter/life.h"
#include "game/combat/step_helpers.h"
#include "game/foundation/rules/game_const.h"
#include "game/foundation/rules/list_extensions.h"

namespace lantern {
namespace {

// The limit holds for each circle separately, before any filtering.
constexpr std::size_t kMostColliders = 30;

// Without the height, the view angle compares headings only, so a target far above or below is not
// lost for its elevation.
Vec3 OnGround(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

// Adds one circle's characters to the list. When the list is empty at the start there is nothing
// to compare with; later circles skip those already found, so overlapping circles do not list a
// character twice.
void SearchCircle(CircleInfo circle, int layerMask, const Ref<GameObject>& searcher, Vec3 position, ObjectList& list) {
    std::array<Ref<SphereCollider>, kMostColliders> colliders;
    const bool first = list.empty();
    for (const auto& collider :
         std::span(colliders).first(OverlapSphere(position, circle.radius, layerMask, colliders))) {
        GameObject& object = collider->Owner();
        // The angle spans both sides of the facing: 90 admits up to 45 degrees to the left and to
        // the right. Without a searcher there is no facing, and the whole circle counts.
        const bool cone = circle.angle < 360 && searcher;
        if (cone &&
            AngleBetween(OnGround(searcher->Forward()), OnGround(object.Position() - position)) > circle.angle / 2)
            continue;
        if (first || !Contains(list, &object)) list.emplace_back(&object);
    }
}

}  // namespace

// The relation is 3 for oneself, 2 for a team mate and 4 for an opponent, and one shared bit with
// applyAlliance is enough. Self (1) therefore matches only 3, and Friend (3) matches 3 and 2.
// FriendWithoutSelf (2) shares a bit with 3 as well, so oneself has to be excluded by name.
bool TargetCondition::IsValid(const AttributeContainer& owner, const AttributeContainer& target) const {
    const bool self = &owner == &target;
    const int relation = (owner.teamIdx == target.teamIdx ? 2 : 4) | (self ? 1 : 0);
    if (!(relation & ToInt(applyAlliance)) || (self && applyAlliance == AllianceType::FriendWithoutSelf)) return false;
    if (!(ToInt(target.groundAirType) & ToInt(applyGroundAir))) return false;
    return targetState == (target.life->IsDead() ? State::Dead : State::Normal);
}

// The life rate runs from 0 to 1, so half life is a needAmount of 0.5. The target needs a Life
// when that is what is checked.
bool RequireChecker::Check(const GameObject& owner, const GameObject& target) const {
    float source = 0;
    if (type == Type::Distance) source = Distance(owner.Position(), target.Position());
    if (type == Type::Resource && resourceType == ResourceType::Life) source = target.GetComponent<Life>()->lifeRate;
    return ValueChecker::Check(checkType, source, needAmount);
}

bool SkillSelectCondition::Check(const ObjectList& targets) const {
    return ValueChecker::Check(checkType, type == Type::TargetCount ? static_cast<float>(targets.size()) : 0,
                               needAmount);
}

bool TargetSearcher::IsValidTarget(const GameObject& owner, const Ref<GameObject>& target) const {
    const AttributeContainer* ownerAttributes = nullptr;
    return IsValidTarget(owner, ownerAttributes, target);
}

bool TargetSearcher::IsValidTarget(const GameObject& owner, const AttributeContainer*& ownerAttributes,
                                   const Ref<GameObject>& target) const {
    if (!target) return false;
    if (!ownerAttributes) ownerAttributes = &*owner.GetComponent<AttributeContainer>();
    // The condition comes first and spares the checkers for targets that it rejects. With no
    // checkers it decides alone.
    return targetCondition.IsValid(*ownerAttributes, *target->GetComponent<AttributeContainer>()) &&
           std::ranges::all_of(requireCheckers,
                               [&](const RequireChecker& checker) { return checker.Check(owner, *target); });
}

void TargetSearcherCircle::Search(const Ref<GameObject>& searcher, Vec3 position, ObjectList& list) const {
    using State = TargetCondition::State;
    const State state = targetCondition.targetState;
    const int layerMask = state == State::Normal ? GameConst::InGameNormalLayerMask
                          : state == State::Dead ? GameConst::InGameDeadLayerMask
                                                 : 0;
    // The main circle and the additional ones form a union around the same position and facing.
    list.clear();
    SearchCircle({radius, angle}, layerMask, searcher, position, list);
    for (const CircleInfo& circle : additionalTargets) SearchCircle(circle, layerMask, searcher, position, list);
}

void TargetSearcherStatic::GetTarget(TargetType targetType, const Ref<GameObject>& self, const Ref<GameObject>& target,
                                     Vec3 targetPosition, const TargetSearcherCircle& searcher, ObjectList& list) {
    // The centre is removed before the limit is applied, so it does not use up one of the places.
    // The search is made around the given position, but nearness is measured from where the centre
    // stands, if there is one.
    const auto splash = [&](const Ref<GameObject>& centre, Vec3 position, bool exceptCentre) {
        searcher.Search(centre, position, list);
        if (exceptCentre) EraseFirst(list, centre);
        CheckValid(*self, centre ? centre->Position() : position, searcher, list);
    };
    switch (targetType) {
        case TargetType::Target:
            if (target) list.push_back(target);
            break;
        case TargetType::Self: list.push_back(self); break;
        case TargetType::TargetSplash: splash(target, targetPosition, false); break;
        case TargetType::TargetSplashExceptTarget: splash(target, targetPosition, true); break;
        case TargetType::SelfSplash: splash(self, self->Position(), false); break;
        case TargetType::SelfSplashExceptSelf: splash(self, self->Position(), true); break;
    }
}

// With a limit of 3, five valid targets are sorted and cut to the nearest three, while three or
// fewer keep the order of the search. Invalid ones go first, so they cannot displace a valid
// target that is farther away.
void TargetSearcherStatic::CheckValid(const GameObject& self, Vec3 centre, const TargetSearcher& searcher,
                                      ObjectList& list) {
    const AttributeContainer* selfAttributes = nullptr;
    std::erase_if(list,
                  [&](const Ref<GameObject>& entry) { return !searcher.IsValidTarget(self, selfAttributes, entry); });
    if (searcher.targetLimitCount <= 0 || std::ssize(list) <= searcher.targetLimitCount) return;
    // Squared distances give the same order without a root, and the stable sort keeps equally
    // distant targets in the order found.
    ListExtensions::StableSort(list, [&](const Ref<GameObject>& a, const Ref<GameObject>& b) {
        return SqrLength(a->Position() - centre) - SqrLength(b->Position() - centre);
    });
    list.resize(searcher.targetLimitCount);
}

}  // namespace lantern
