/*
 * Writes the rewards heading, with the grouped number of boosts when it is not 0.
 */
#include "game/modes/dungeon/dungeon_bonus_ui.h"

#include "engine/core/number_format.h"
#include "engine/ui/text.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(DungeonBonusUI);

void DungeonBonusUI::Awake() {
    User::instance->EventChangeDungeonBonus.Add(this, &DungeonBonusUI::OnChangeDungeonBonus);
    // Called once by hand, since the event reports later changes and not the present value.
    OnChangeDungeonBonus(User::instance->userInfo->dungeonBonus);
}

void DungeonBonusUI::OnChangeDungeonBonus(int value) {
    textUI->text = value == 0
                       ? "승리 보상"
                       : fmt::format("승리 보상 (x50배 증가 {}회, 1회성 증가는 x10배 적용)", FormatGrouped(value));
}

}  // namespace lantern
