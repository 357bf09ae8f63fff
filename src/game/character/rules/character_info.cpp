/*
 * Sizes a build's slot lists up front and starts a new record at level 1.
 */
#include "game/character/rules/character_info.h"

#include "game/foundation/rules/game_const.h"

namespace lantern {

CharacterBuild::CharacterBuild() : equippedItems(ItemInfo::kSlotCount), runes(GameConst::RuneMaxCount) {}

CharacterInfo::CharacterInfo() {
    level = 1;
    talentInfo = MakeShared<TalentInfo>();
}

}  // namespace lantern
