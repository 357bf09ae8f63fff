#pragma once

#include <cstdint>

#include "engine/core/shared.h"
#include "game/character/rules/adventure_info.h"
#include "game/character/rules/item_info.h"
#include "game/character/rules/rune_info.h"
#include "game/character/rules/talent_info.h"

namespace lantern {

/// What decides how strong a character fights, whoever owns it. Copies share the items, runes, adventures
/// and talents.
struct CharacterBuild {
    std::string uniqueId;
    int level = 0;
    /// 0 for a character that is not owned yet.
    int grade = 0;
    /// Soul upgrades within the current grade.
    int upgrade = 0;
    /// By slot; an empty slot is none.
    std::vector<Shared<ItemInfo>> equippedItems;
    std::vector<Shared<RuneInfo>> runes;
    std::vector<Shared<AdventureInfo>> adventures;
    Shared<TalentInfo> talentInfo;
    RECORD(CharacterBuild, uniqueId, level, grade, upgrade, equippedItems, runes, adventures, talentInfo)

    /// With empty item and rune slots.
    CharacterBuild();
};

/// The stored progression of one character.
struct CharacterInfo : CharacterBuild {
    /// The server's id; 0 on a record made by the client.
    std::int64_t characterIdx = 0;
    /// How often gems finished a run, or an upgrade, today.
    int adventureCompleteNowCount = 0;
    int adventureUpgradeNowCount = 0;
    double exp = 0;
    FIELDS(CharacterInfo, CharacterBuild, characterIdx, adventureCompleteNowCount, adventureUpgradeNowCount, exp)

    /// At level 1, with an empty talent record.
    CharacterInfo();
    /// The record of an enemy or a summon: the build alone, without an id, experience or daily counts.
    /// For a summon write `MakeShared<CharacterInfo>(summonerInfo.Build())`.
    explicit CharacterInfo(const CharacterBuild& build) : CharacterBuild(build) {}

    const CharacterBuild& Build() const { return *this; }
};

}  // namespace lantern
