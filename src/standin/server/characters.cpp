/*
 * Builds character records and puts them on a player's roster. MakeCharacter makes the blank girl,
 * which TrainCharacter can then grow or AddCharacter can number and enlist; GiveCharacter adds the
 * push to the client.
 */
#include "standin/server/characters.h"

#include "game/character/rules/adventure_rules.h"
#include "game/foundation/rules/game_const.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "standin/server/items.h"

namespace lantern::standin {

Shared<CharacterInfo> MakeCharacter(const std::string& uniqueId) {
    const CharacterCsvData& row = CharacterCsvData::dict.At(uniqueId);
    auto character = MakeShared<CharacterInfo>();
    character->uniqueId = uniqueId;
    character->grade = row.openGrade;
    // One entry for each grade that can be reached, so a rank below her grade is a valid index
    // from the start.
    character->talentInfo->applyedIdxs.assign(GameConst::CharacterMaxGrade, TalentInfo::kNoChoice);
    for (auto& rune : character->runes) {
        rune = MakeShared<RuneInfo>();
        rune->attributeIdx = RuneInfo::kNoOption;
    }
    AddMissingAdventures(*character, row);
    return character;
}

void TrainCharacter(CharacterInfo& character, Dice& dice, int level, int grade, int itemGrade) {
    character.level = level;
    // A grade below the one she opens with is ignored.
    character.grade = std::max(character.grade, grade);
    UnlockAdventures(character);
    for (int slot = 0; slot < ItemInfo::kSlotCount; ++slot) {
        // Each slot draws its own distance: at level 10 the items are of level 6 to 9, and at
        // level 2 a draw of 4 would give -2, which is raised to 1.
        character.equippedItems[slot] = MakeItem(dice, std::max(1, level - dice.Between(1, 4)), itemGrade, slot);
    }
}

bool OwnsCharacter(const UserInfo& info, std::string_view uniqueId) {
    return std::ranges::any_of(info.myCharacters, [&](const auto& owned) { return owned->uniqueId == uniqueId; });
}

Shared<CharacterInfo> AddCharacter(UserInfo& info, const std::string& uniqueId) {
    constexpr std::int64_t kIdsPerAccount = 1000;
    Require(!OwnsCharacter(info, uniqueId), "이미 함께하고 있는 소녀입니다.");
    auto character = MakeCharacter(uniqueId);
    // Account 7 with two girls numbers the third 7003. The ranges of two accounts stay apart up to
    // 1000 girls each.
    character->characterIdx = info.userIdx * kIdsPerAccount + std::ssize(info.myCharacters) + 1;
    info.AddMyCharacter(character);
    info.EnlistNewestCharacter();
    return character;
}

void GiveCharacter(Call& call, const std::string& uniqueId) {
    // Checked before she is added, so a second gift in one reply leaves the roster as it was.
    if (call.reply.Has("newCharacter")) throw Error("a reply can push only one character");
    call.Reply("newCharacter", AddCharacter(call.Info(), uniqueId));
}

std::vector<std::string> CharactersDue(const UserInfo& info, int stage) {
    std::vector<std::string> due;
    for (const auto& [id, row] : CharacterCsvData::dict) {
        if (!row.isMonster && row.openLevel <= stage && !OwnsCharacter(info, id)) due.push_back(id);
    }
    return due;
}

}  // namespace lantern::standin
