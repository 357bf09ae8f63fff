#pragma once

#include "game/combat/creators/game_object_creator.h"

namespace lantern {

/// Summons a copy of the caster beside it: the same progression, a hundredth of the life, only the first
/// skill, and usually a limited time. The battle modes reach all summons through the static operations.
class CharacterCreator : public GameObjectCreator {
public:
    /// In degrees from the caster's facing.
    float angle = 0;
    float distance = 1.5F;
    /// 0 is unlimited.
    float lifeTime = 0;
    FIELDS(CharacterCreator, GameObjectCreator, angle, distance, lifeTime)

    /// The summons on the field, oldest first.
    static const ObjectList& createdCharacters();

    /// Takes a summon that has gone off the field. It is destroyed by the next `RemoveAll`.
    static void Remove(const Ref<GameObject>& summon);
    static void RemoveAll();
    /// Stops their skills and sends each to its place beside where its summoner is going.
    static void FollowSummoner();
    static void EnableSkillUser();

protected:
    Ref<CreatedStuff> CreateFor(const Firing& firing) override;
};

}  // namespace lantern
