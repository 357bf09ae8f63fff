/*
 * Puts two teams on the field, keeps their living counts in step with deaths and resurrections,
 * and takes them off again. `FieldLineUp` and `AddEnemy` enter a fighter in `battleCharacters`,
 * count it and attach the handlers; `Reset` and `DestroyEnemies` undo this. Between waves, a mode
 * calls `GatherAtHome`, polls `FinishGathering` and lets the fight resume with `Engage`.
 * `FieldLineUp` adds to whatever is there, so `Reset` has to come before it, or members would be
 * listed and counted twice.
 */
#include "game/modes/battle_mode.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/scene/game_time.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "game/character/attribute_container.h"
#include "game/character/talent_container.h"
#include "game/combat/creators/character_creator.h"
#include "game/combat/effects/skill_effect_system.h"
#include "game/combat/fighter/eyer.h"
#include "game/combat/fighter/life.h"
#include "game/combat/fighter/mover.h"
#include "game/combat/projectiles/projectile.h"
#include "game/combat/skills/skill_user.h"
#include "game/combat/view/effect.h"
#include "game/combat/view/text_mesh_value.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/modes/stage/stage_system.h"
#include "game/profile/user.h"

namespace lantern {

Vec3 BattleMode::HomeOf(const AttributeContainer& member) {
    return StageSystem::instance->GetCharacterInitPosition(member.csvData->uniqueId);
}

void BattleMode::Reset() {
    PoolObject<Projectile>::DisableAll();
    CharacterCreator::RemoveAll();
    DestroyEnemies();
    for (const auto& member : battleCharacters[0]) {
        member->Owner().SetPosition(HomeOf(*member));
        member->Owner().SetRotation(FacingEnemies());
        // The handlers still listen during this reset, so the counts are zeroed after the loop and
        // not before it.
        member->Reset();
        StopCounting(*member);
    }
    // Only the list is emptied. The members' objects stay, since they belong to the profile.
    battleCharacters[0].clear();
    currentTeamMemberCount = {};
    SkillEffectSystem::instance->RemoveAll();
    PoolObject<TextMeshValue>::DisableAll();
    PoolObject<Effect>::DisableAll();
}

void BattleMode::FieldLineUp(int teamType) {
    StageSystem::instance->teamType = teamType;
    const auto& lineUp = User::instance->myTeamAttrs.at(teamType);
    for (const auto& [id, attr] : User::instance->myAttrs) {
        GameObject& object = attr->Owner();
        // Walks everyone the player owns rather than the line-up, so that those left out are found
        // and switched off too.
        if (std::ranges::find(lineUp, attr) != lineUp.end()) {
            object.SetActive(true);
            object.SetRotation(FacingEnemies());
            // Reset before the handlers are attached, so that nothing it raises can shift the
            // count.
            attr->Reset();
            attr->life->eventDie.Add(this, &BattleMode::OnDieTeam0);
            attr->life->eventResurrect.Add(this, &BattleMode::OnResurrectTeam0);
            ++currentTeamMemberCount[0];
            battleCharacters[0].push_back(attr);
            attr->skillUser->ApplyPassives();
            // The reset above took the talents' effects off with every other effect.
            attr->talentContainer->ApplyStoredTalents();
        } else if (object.ActiveSelf()) {
            attr->Reset();
            object.SetActive(false);
        }
    }
}

void BattleMode::SpawnMonster(const CharacterBuild& build, const CharacterCsvData& row, Vec3 position) {
    const auto source = Resources::Load<AttributeContainer>("Prefabs/Monster/" + row.prefab);
    // A row that names a missing prefab throws here, before anything has been added to the team.
    if (!source) throw Error("there is no monster template \"{}\"", row.prefab);
    const auto monster = Instantiate(source, {.position = position, .rotation = FacingLineUp()});
    monster->teamIdx = 1;
    // Stats are bound before `AddEnemy`, which applies the passives to them.
    monster->BindBuild(build, row);
    AddEnemy(monster);
}

void BattleMode::AddEnemy(const Ref<AttributeContainer>& enemy) {
    enemy->eyer->Reset();
    enemy->life->eventDie.Add(this, &BattleMode::OnDieTeam1);
    enemy->life->eventResurrect.Add(this, &BattleMode::OnResurrectTeam1);
    ++currentTeamMemberCount[1];
    battleCharacters[1].push_back(enemy);
    enemy->skillUser->ApplyPassives();
}

void BattleMode::DestroyEnemies() {
    for (const auto& enemy : battleCharacters[1]) {
        // It lasts until the frame ends, and must neither fight nor count in the steps before that.
        StopCounting(*enemy);
        enemy->Owner().SetActive(false);
        Destroy(&enemy->Owner());
    }
    battleCharacters[1].clear();
    currentTeamMemberCount[1] = 0;
}

void BattleMode::StopCounting(const AttributeContainer& fighter) {
    fighter.life->eventDie.RemoveAll(this);
    // Removes the handlers registered under this mode; those that others attached to the same
    // events stay.
    fighter.life->eventResurrect.RemoveAll(this);
}

void BattleMode::ClearWave() {
    DestroyEnemies();
    PoolObject<Projectile>::DisableAll();
    PoolObject<TextMeshValue>::DisableAll();
}

void BattleMode::CallBack(AttributeContainer& member, Vec3 destination) {
    // Reset first, then disabled: `Engage` is what switches the skills on again.
    member.skillUser->Reset(false);
    member.skillUser->SetEnabled(false);
    // Takes x and z from the destination but the height from the member, so the walk stays level.
    member.mover->WalkTo({destination.x, member.Owner().Position().y, destination.z});
    member.eyer->Reset();
}

void BattleMode::GatherAtHome() {
    for (const auto& member : Living(0)) CallBack(*member, HomeOf(*member));
    CharacterCreator::FollowSummoner();
}

bool BattleMode::FinishGathering() {
    // Does not stop at the first walker, because those who have arrived must still be turned. With
    // nobody living it returns true.
    bool gathered = true;
    for (const auto& member : Living(0)) {
        if (member->mover->Enabled()) {
            gathered = false;
        } else {
            member->Owner().SetRotation(FacingEnemies());
        }
    }
    return gathered;
}

void BattleMode::Engage() {
    for (const auto& member : Living(0)) member->skillUser->SetEnabled(true);
    CharacterCreator::EnableSkillUser();
}

std::vector<Ref<AttributeContainer>> BattleMode::Living(int team) const {
    // Works on a copy, so the fallen stay in `battleCharacters` and can count again when
    // resurrected. A team other than 0 or 1 throws.
    auto living = battleCharacters.at(team);
    std::erase_if(living, [](const auto& fighter) { return fighter->life->IsDead(); });
    return living;
}

bool BattleMode::PauseEnds() {
    if (remainEndTime <= 0) return false;
    // Clamped to exactly 0, which makes the comparison below reliable: 0.03 left and a frame of
    // 0.05 give 0 and true, and the next call stops at the first line with false.
    remainEndTime = std::max(0.0F, remainEndTime - Time::Delta());
    return remainEndTime == 0;
}

}  // namespace lantern
