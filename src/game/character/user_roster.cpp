// The profile's share of the roster: one object for every playable character, and the account stats.

#include <algorithm>

#include "engine/core/log.h"
#include "game/character/adventure_container.h"
#include "game/character/attribute_container.h"
#include "game/character/character_object.h"
#include "game/character/rules/account_stats.h"
#include "game/character/rules/battle_user_info.h"
#include "game/character/rules/growth_rules.h"
#include "game/character/rules/item_tables.h"
#include "game/character/talent_container.h"
#include "game/combat/battlefield.h"
#include "game/combat/fighter/life.h"
#include "game/foundation/rules/tables/adventure_csv_data.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/foundation/rules/tables/level_csv_data.h"
#include "game/profile/device_util.h"
#include "game/profile/user.h"

namespace lantern {
namespace {

// Index in myTeamAttrs of the line-up whose power GetPVPAttackPower adds up.
constexpr int kPvpTeam = 1;

/// Stands in for the server's record until the player owns the character.
Shared<CharacterInfo> UnownedRecord(const CharacterCsvData& row) {
    auto record = MakeShared<CharacterInfo>();
    record->uniqueId = row.uniqueId;
    // Grade 0 makes Start hide the object. A row with openLevel 1 gets grade 1 and stays visible,
    // while one with openLevel 2 gets grade 0.
    record->grade = row.openLevel >= 2 ? 0 : 1;
    for (auto& rune : record->runes) {
        rune = MakeShared<RuneInfo>();
        // Every slot holds a rune object, so the loop in Start can write to each without a null
        // test.
        rune->attributeIdx = RuneInfo::kNoOption;
    }
    return record;
}

// Start binds the placeholder record and InitAttr later binds the owned one to the same object.
// The record goes in before the two containers are set up from attr.
void BindToPlayerSide(const Ref<AttributeContainer>& attr, const Shared<CharacterInfo>& record,
                      const CharacterCsvData& row) {
    attr->teamIdx = 0;
    attr->life->SetTeamColor(0);
    attr->BindRecord(record, row);
    attr->talentContainer->Init(attr);
    attr->adventureContainer->Init(attr);
}

}  // namespace

void User::Start() {
    DeviceUtil::ResetUiDragThreshold();
    // Without its tables the game stays at the title, which says so.
    if (ItemOptionCsvData::dict.empty() || AdventureCsvData::dict.empty() || LevelCsvData::dict.empty()) return;

    for (const auto& [id, row] : CharacterCsvData::dict) {
        if (row.isMonster || row.openType != CharacterCsvData::OpenType::Get) continue;
        const auto attr = InstantiateCharacter(row, {.rotation = FromEuler({0, 180, 0})});
        const auto record = UnownedRecord(row);
        if (record->grade == 0) attr->Owner().SetActive(false);
        BindToPlayerSide(attr, record, row);
        // The size is read before the insertion below, so it counts the characters built so far:
        // the first one's runes get 0, the second one's get 1.
        for (const auto& rune : record->runes) rune->myCharacterIdx = static_cast<int>(myAttrs.size());
        myAttrs[id] = attr;
        PreloadSkillObjects(*attr);
    }
}

// Moves a roster object from its placeholder to the owned record at position idx, which must be
// within myCharacters. A record whose id has no roster object is logged and skipped.
void User::InitAttr(int idx) {
    const Shared<CharacterInfo> record = userInfo->myCharacters.at(idx);
    const auto attr = GetAttrByUniqueId(record->uniqueId);
    if (!attr) return LogWarning("The owned character \"{}\" is not in the roster", record->uniqueId);

    // A login that is tried again finds the first one's bonuses in place.
    attr->RemoveBuild(*attr->characterInfo());
    // Start may have hidden the object for grade 0. The end of this method hides it again if a
    // stage is under way.
    attr->Owner().SetActive(true);
    attr->SetUserInfo(userInfo);
    // AddAllExp takes an index of 0 or more as the sign that the character is owned.
    attr->myCharacterIdx = idx;
    BindToPlayerSide(attr, record, *attr->csvData);

    attr->ApplyAdventures(*record);
    for (const auto& adventure : record->adventures) {
        // Listeners hear only of adventures that yield an account stat; the others raise no event.
        if (const auto stat = ApplyAdventureLevels(userStats, *adventure)) CallEventChangeUserStat(*stat);
    }

    // The next stage places the line-up.
    if (Battlefield::Current().stageUnderWay.Ask(false)) attr->Owner().SetActive(false);
}

double User::GetUserStat(UserStat stat) const {
    return EffectiveUserStat(userStats, stat, userInfo->myCharacters);
}

// The event carries the stored value, without the part that GetUserStat works out from the owned
// characters.
void User::CallEventChangeUserStat(UserStat stat) {
    EventChangeUserStat.Raise(stat, userStats[stat]);
}

// The amount is not shared out: with 100 exp and three owned characters, each is given 100.
void User::AddAllExp(double exp) {
    for (const auto& [id, attr] : myAttrs) {
        if (attr->myCharacterIdx >= 0) attr->AddExp(exp);
    }
}

// Here idx is a position in the owned list, not in the roster. Unlike GetAttrByUniqueId, this
// lookup has no null fallback.
Ref<AttributeContainer> User::GetAttributeContainerByIdx(int idx) const {
    return myAttrs.At(userInfo->myCharacters.at(idx)->uniqueId);
}

Ref<AttributeContainer> User::GetAttrByUniqueId(const std::string& uniqueId) const {
    return myAttrs.ValueOr(uniqueId, nullptr);
}

// Compares the 64-bit characterIdx of the record, not attr->myCharacterIdx, which holds a list
// position. Returns null when nothing matches.
Ref<AttributeContainer> User::GetAttrByCharacterIdx(std::int64_t characterIdx) const {
    for (const auto& [id, attr] : myAttrs) {
        if (attr->characterInfo()->characterIdx == characterIdx) return attr;
    }
    return nullptr;
}

// Walks the roster and not the line-up, so a character listed twice counts once and empty slots
// need no test.
double User::GetPVPAttackPower() const {
    double power = 0;
    for (const auto& [id, attr] : myAttrs) {
        if (attr->characterInfo()->grade > 0 && std::ranges::count(myTeamAttrs[kPvpTeam], attr) > 0)
            power += attr->GetPower();
    }
    return power;
}

int User::GetCharacterEvolvePrice(const Ref<AttributeContainer>& attr) const {
    return CharacterEvolvePrice(*attr->characterInfo());
}

double User::GetCharacterUpgradePrice(const Ref<AttributeContainer>& attr) const {
    return CharacterUpgradePrice(*attr->characterInfo());
}

int User::GetCharacterBuyPrice(const Ref<AttributeContainer>& attr) const {
    return CharacterBuyPrice(*attr->csvData, userInfo->clearedStageNum);
}

// An empty slot gives a default-built info, so callers need not test for a missing character
// first.
BattleCharacterSimpleInfo User::SetTeamCharacter(int, const Ref<AttributeContainer>& attr) const {
    if (!attr) return {};
    const CharacterInfo& record = *attr->characterInfo();
    return {record.characterIdx, record.uniqueId, record.level, record.grade};
}

}  // namespace lantern
