/*
 * Checks an opponent's data as a whole and throws at the first rule it breaks, so a normal return
 * means that every check has passed. The stat bonuses are measured first, because the power
 * calculation for each character is given them later. Pets and the size of the line-up follow,
 * then the characters one by one.
 */
#include "game/modes/rules/opponent.h"

#include "engine/core/error.h"
#include "game/character/rules/account_stats.h"
#include "game/character/rules/adventure_info.h"
#include "game/character/rules/battle_user_info.h"
#include "game/character/rules/item_info.h"
#include "game/character/rules/pet_info.h"
#include "game/character/rules/rune_info.h"
#include "game/character/rules/stat_sheet.h"
#include "game/foundation/rules/game_const.h"
#include "game/foundation/rules/tables/adventure_csv_data.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/foundation/rules/tables/pet_csv_data.h"

namespace lantern {
namespace {

// `what` completes the sentence, as in "the opponent has an unknown pet".
void Check(bool condition, std::string_view what) {
    if (!condition) throw Error("the opponent has {}", what);
}

// The table look-ups and limits come first, to give a precise message. The power calculated at the
// end is thrown away: it is run only for the errors it raises.
void CheckCharacter(const CharacterBuild& build, const std::vector<double>& statAllAdd) {
    const CharacterCsvData* row = CharacterCsvData::dict.Find(build.uniqueId);
    // The row is tested for null before its monster flag is read, and monsters are refused with
    // the same message as unknown names.
    Check(row && !row->isMonster, "an unknown character");
    Check(std::ssize(build.equippedItems) <= ItemInfo::kSlotCount, "too many items");
    Check(std::ssize(build.runes) <= GameConst::RuneMaxCount, "too many runes");
    for (const auto& rune : build.runes) Check(rune != nullptr, "an empty rune slot");
    for (const auto& adventure : build.adventures)
        Check(AdventureCsvData::dict.Contains(adventure->uniqueId), "an unknown adventure");
    // Whatever else in a build is used as an index fails here rather than in the middle of a battle.
    CharacterPower(build, statAllAdd, StartingUserStats());
}

}  // namespace

void CheckOpponent(const BattleUserInfo& opponent) {
    Check(opponent.statAllAdd.size() >= static_cast<std::size_t>(kAttributeCount), "too few stat bonuses");
    // Only an upper limit: a short or empty line-up passes.
    Check(std::ssize(opponent.teamCharacters) <= GameConst::TeamCharacterCount, "too many characters");
    for (const auto& pet : opponent.myPets) {
        Check(PetCsvData::dict.Contains(pet->uniqueId), "an unknown pet");
        Check(pet->upgrade <= GameConst::PetMaxUpgrade, "a pet with too many stars");
    }
    for (const auto& character : opponent.teamCharacters) CheckCharacter(*character, opponent.statAllAdd);
}

}  // namespace lantern
