/*
 * Ties a fighter's components to the character record, table row and account bonuses that its
 * attributes are computed from. Binding fills the life, prepares the gear, stores the record and
 * then rebuilds the attributes, raising an event after the record and another after the rebuild.
 * The account bonuses come from a user or, failing that, from a battle user, and should be set
 * before binding if the first rebuild is to include them.
 */
#include "game/character/attribute_container.h"

#include "game/character/adventure_container.h"
#include "game/character/rules/battle_user_info.h"
#include "game/character/talent_container.h"
#include "game/combat/fighter/eyer.h"
#include "game/combat/fighter/life.h"
#include "game/combat/fighter/mover.h"
#include "game/combat/fighter/regen_life_system.h"
#include "game/combat/skills/skill_user.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/profile/user.h"
#include "game/shell/shadow_manager.h"

namespace lantern {
namespace {

constexpr double kLifeBeforeBinding = 10;

}  // namespace

REGISTER_COMPONENT(AttributeContainer);

void AttributeContainer::Awake() {
    life = GetComponent<Life>();
    skillUser = GetComponent<SkillUser>();
    mover = GetComponent<Mover>();
    eyer = GetComponent<Eyer>();
    adventureContainer = GetComponent<AdventureContainer>();
    talentContainer = GetComponent<TalentContainer>();

    // Gives the fighter some life until a record is bound. It goes through `life`, so the object
    // must have a `Life` component and it must be fetched first.
    FillLife(kLifeBeforeBinding);
    SetStatValue(ValueType::Base, AttributeType::life, kLifeBeforeBinding);

    shadow = Owner().Find("Shadow");
    if (shadow && ShadowManager::instance) {
        ShadowManager::instance->EventChangeShadows.Add(this, &AttributeContainer::OnChangeShadows);
        // The event reports changes alone, so the present setting is applied by hand.
        OnChangeShadows();
    }
}

void AttributeContainer::OnChangeShadows() {
    shadow->SetActive(ShadowManager::instance->isRealShadows == 0);
}

// Objects without life are left out here and in `OnDisable`, so that adding and removing stay
// paired.
void AttributeContainer::OnEnable() {
    if (life && RegenLifeSystem::instance) RegenLifeSystem::instance->AddItem(this);
}

void AttributeContainer::OnDisable() {
    if (life && RegenLifeSystem::instance) RegenLifeSystem::instance->RemoveItem(this);
}

double AttributeContainer::MaxLife() const {
    return life->maxLife;
}

// Keeps the share of life: at a rate of 0.5, a new maximum of 300 leaves 150.
void AttributeContainer::SetMaxLife(double maxLife) {
    life->maxLife = maxLife;
    life->SetLife(maxLife * life->lifeRate);
}

void AttributeContainer::FillLife(double maxLife) {
    life->maxLife = maxLife;
    life->SetLife(maxLife);
}

void AttributeContainer::SetCharacterInfo(Shared<CharacterInfo> characterInfo) {
    characterInfo_ = std::move(characterInfo);
    eventChangeCharacterInfo.Raise();
}

void AttributeContainer::SetUserInfo(const Shared<UserInfo>& userInfo) {
    // Without this a former user's changes would still reach this fighter, and binding the same
    // user twice would listen twice.
    if (curUserInfo) curUserInfo->EventChangeStatAllAdd.RemoveAll(this);
    curUserInfo = userInfo;
    userInfo->EventChangeStatAllAdd.Add(this, &AttributeContainer::OnChangeStatAllAdd);
}

// No listener is added, so later changes of the bonuses show here when the attributes are next
// rebuilt. The battle user is copied only when there is no user, in keeping with the precedence in
// `UpdateAttributes`.
void AttributeContainer::CopyUserInfo(const AttributeContainer& attr) {
    curUserInfo = attr.curUserInfo;
    if (!curUserInfo) curBattleUserInfo = attr.curBattleUserInfo;
}

// The row is kept by pointer and must outlive its use here. A record must already be set, as the
// rebuild reads it. The event also lets adventures locked by grade test it again.
void AttributeContainer::SetCsvData(const CharacterCsvData& row) {
    csvData = &row;
    UpdateAttributes();
    eventChangeGrade.Raise();
}

void AttributeContainer::UpdateAttributes() {
    // A view of the owner's values, not a copy; it stays empty when neither kind of user is set.
    std::span<const double> statAllAdd;
    if (curUserInfo) {
        statAllAdd = curUserInfo->statAllAdd;
    } else if (curBattleUserInfo) {
        statAllAdd = curBattleUserInfo->statAllAdd;
    }
    RebuildBase(*characterInfo_, statAllAdd);
}

void AttributeContainer::BindRecord(Shared<CharacterInfo> record, const CharacterCsvData& row) {
    FillLife(row.life);
    // Set ahead of `SetCharacterInfo`, so that listeners to its event find the row that matches
    // the new record.
    csvData = &row;
    // A record without gear gets its full number of slots before `ApplyGear` works on it.
    if (record->equippedItems.empty()) record->equippedItems.resize(ItemInfo::kSlotCount);
    ApplyGear(*record, myCharacterIdx, User::instance->userStats);
    SetCharacterInfo(std::move(record));
    SetCsvData(row);
}

void AttributeContainer::BindBuild(const CharacterBuild& build, const CharacterCsvData& row) {
    BindRecord(MakeShared<CharacterInfo>(build), row);
}

// A dead fighter has to be resurrected, while for a living one its full maximum is added.
void AttributeContainer::Reset() {
    if (life->life == 0) {
        life->Resurrect(&Owner(), kInfinity);
    } else {
        life->AddLife(life->maxLife);
    }
    skillUser->Reset(true);
    skillUser->SetEnabled(true);
    mover->SetEnabled(false);
    // The destination becomes the present spot, so that the fighter does not set off for an old
    // target once its mover is enabled again.
    mover->SetDestination(Owner().Position());
    eyer->Reset();
    eventReset.Raise();
}

}  // namespace lantern
