#pragma once

#include "game/character/rules/character_info.h"
#include "game/character/rules/pet_info.h"

namespace lantern {

struct BattleUserInfo;

/// One enemy: an opponent's character from the server, or a monster of a stage or dungeon. Whatever final
/// stats the server sends along are skipped, since they are always worked out from the build.
struct BattleCharacterInfo : CharacterBuild {
    FIELDS(BattleCharacterInfo, CharacterBuild)

    bool calc = false;
    double calcPower = 0;

    /// The power it fights with for `owner`. The first call measures it on a temporary
    /// character object, so only the client has it; the server calls `CharacterPower`.
    double GetPower(const Shared<BattleUserInfo>& owner);
};

/// A PVP opponent.
struct BattleUserInfo {
    std::string userNickName;
    int userIdx = 0;
    int pvpPoint = 0;
    int rank = 0;
    std::vector<Shared<PetInfo>> myPets;
    std::vector<Shared<BattleCharacterInfo>> teamCharacters;
    /// Flat additions by `AttributeType`. They arrive without the pets' share.
    std::vector<double> statAllAdd = std::vector<double>(kAttributeCount);
    RECORD(BattleUserInfo, userNickName, userIdx, pvpPoint, rank, myPets, teamCharacters, statAllAdd)
};

/// A compact snapshot of an owned character.
struct BattleCharacterSimpleInfo {
    std::int64_t characterIdx = 0;
    std::string uniqueId;
    int level = 0;
    int grade = 0;
    RECORD(BattleCharacterSimpleInfo, characterIdx, uniqueId, level, grade)
};

}  // namespace lantern
