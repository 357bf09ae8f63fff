/*
 * Builds a copy of the caster with a fraction of its life, sets it beside the caster and keeps
 * account of the scene's summons. CreateFor puts each one on the field list, Remove moves it to
 * the gone list, and RemoveAll empties both and destroys what they held. The lists belong to the
 * current scene, so the static operations work on the same ones whichever creator made the summon.
 * FollowSummoner switches the skills off for the walk, and they stay off until EnableSkillUser is
 * called.
 */
#include "game/combat/creators/character_creator.h"

#include "engine/assets/resources.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "game/character/attribute_container.h"
#include "game/character/rules/character_info.h"
#include "game/character/rules/item_info.h"
#include "game/character/rules/rune_info.h"
#include "game/combat/fighter/eyer.h"
#include "game/combat/fighter/life.h"
#include "game/combat/fighter/mover.h"
#include "game/combat/skills/skill_user.h"
#include "game/combat/step_helpers.h"
#include "game/foundation/rules/tables/character_csv_data.h"

namespace lantern {

REGISTER_COMPONENT(CharacterCreator);

namespace {

// A full life of 5,000 becomes 50.
constexpr float kLifeShare = 0.01F;

struct Summons {
    ObjectList onField;
    ObjectList gone;
};

Summons& AllSummons() {
    return Scene::Current().Local<Summons>();
}

/// Binding a build recomputes its items and runes, which must not touch the caster's own.
CharacterBuild WithOwnGear(CharacterBuild build) {
    // Copying a build copies only the pointers to its gear, so each item and rune is cloned here.
    // Empty slots stay empty.
    for (auto& item : build.equippedItems) {
        if (item) item = MakeShared<ItemInfo>(*item);
    }
    for (auto& rune : build.runes) {
        if (rune) rune = MakeShared<RuneInfo>(*rune);
    }
    return build;
}

}  // namespace

const ObjectList& CharacterCreator::createdCharacters() {
    return AllSummons().onField;
}

Ref<CreatedStuff> CharacterCreator::CreateFor(const Firing& firing) {
    const GameObject& casterObject = *firing.creator;
    const auto caster = casterObject.GetComponent<AttributeContainer>();
    // With angle 0 and distance 1.5 the summon stands 1.5 straight ahead of the caster; the angle
    // turns that point around the vertical axis. FollowSummoner uses the same offset later.
    const Vec3 offset = AngleAxis(angle, kUp) * casterObject.Forward() * distance;
    auto stuff = Instantiate(Resources::Load<CreatedStuff>("Prefabs/Character/" + caster->csvData->prefab),
                             {.position = casterObject.Position() + offset, .rotation = casterObject.Rotation()});
    AllSummons().onField.emplace_back(&stuff->Owner());

    const auto summon = stuff->GetComponent<AttributeContainer>();
    summon->teamIdx = caster->teamIdx;
    summon->myCharacterIdx = caster->myCharacterIdx;
    summon->CopyUserInfo(*caster);
    summon->summoner = firing.creator;
    summon->offsetBySummoner = offset;
    summon->skillUser->isClone = true;
    summon->life->SetTeamColor(summon->teamIdx);
    summon->life->SetLifeTime(lifeTime);

    const CharacterBuild build = WithOwnGear(caster->characterInfo()->Build());
    summon->BindBuild(build, *caster->csvData);
    summon->MultiplyStatValue(ValueType::MultiplyTotal, AttributeType::life, kLifeShare);
    summon->ApplyAdventures(build);
    summon->Reset();
    return stuff;
}

void CharacterCreator::Remove(const Ref<GameObject>& summon) {
    EraseFirst(AllSummons().onField, summon);
    AllSummons().gone.push_back(summon);
}

void CharacterCreator::RemoveAll() {
    // Both lists are emptied before any object is touched, so whatever hiding a summon sets off
    // cannot change the lists walked here.
    const Summons all = std::exchange(AllSummons(), {});
    for (const auto& summon : all.onField) {
        // It lasts until the frame ends, and must not fight on in the steps before that.
        if (summon) summon->SetActive(false);
        Destroy(summon);
    }
    for (const auto& summon : all.gone) Destroy(summon);
}

void CharacterCreator::FollowSummoner() {
    // Walks a copy, so the field list may change during the loop.
    for (const auto& object : ObjectList(createdCharacters())) {
        if (!object) continue;
        const auto summon = object->GetComponent<AttributeContainer>();
        summon->skillUser->Reset(false);
        summon->skillUser->SetEnabled(false);
        summon->eyer->Reset();
        // A summon whose summoner is dead or gone is sent nowhere, but its skills are stopped all
        // the same.
        const auto summoner = summon->summoner ? summon->summoner->GetComponent<AttributeContainer>() : nullptr;
        if (summoner && !summoner->life->IsDead())
            summon->mover->WalkTo(summoner->mover->targetPosition + summon->offsetBySummoner);
    }
}

void CharacterCreator::EnableSkillUser() {
    for (const auto& summon : createdCharacters()) {
        if (summon) summon->GetComponent<SkillUser>()->SetEnabled(true);
    }
}

}  // namespace lantern
