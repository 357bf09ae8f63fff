/*
 * Fills one row from a girl's build and two damage figures, and makes it visible, as the row may
 * have been hidden before.
 */
#include "game/modes/pvp/character_battle_result.h"

#include "engine/ui/text.h"
#include "game/character/rules/character_info.h"
#include "game/foundation/rules/number_helper.h"
#include "game/foundation/screens/sliced_progress_bar.h"

namespace lantern {

REGISTER_COMPONENT(CharacterBattleResult);

void CharacterBattleResult::Show(const CharacterBuild& girl, double damage, double topDamage) const {
    Owner().SetActive(true);
    characterIconUI.SetData(girl.uniqueId, girl.level, girl.grade, girl.upgrade, 0, 0);
    textDamage->text = NumberHelper::GetNumString(damage);
    // 50 damage against a top of 200 fills a quarter. A top of 0 leaves the bar empty instead of
    // dividing by zero.
    progressBarDamage->fillAmount = topDamage > 0 ? static_cast<float>(damage / topDamage) : 0;
}

}  // namespace lantern
