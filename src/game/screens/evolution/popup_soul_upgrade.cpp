/*
 * Splits the price of a soul upgrade by the normal stones the player holds, then shows each part
 * and the note for the character's stone type before opening.
 */
#include "game/screens/evolution/popup_soul_upgrade.h"

#include "engine/core/number_format.h"
#include "engine/ui/text.h"
#include "game/character/rules/growth_rules.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(PopupSoulUpgrade);

void PopupSoulUpgrade::SetPriceAndType(int price, int stoneType) {
    const auto show = [](Text& text, int stones) {
        // A part of zero stones is hidden, so a price paid in one kind shows one number.
        text.text = FormatGrouped(stones);
        text.Owner().SetActive(stones > 0);
    };
    const StoneSplit split = SplitStonePrice(price, stoneType, User::instance->userInfo->stone);
    show(*textPrice, split.normal);
    show(*textPrice1, split.high);
    textDesc0->SetActive(stoneType == 0);
    textDesc1->SetActive(stoneType != 0);
    Owner().SetActive(true);
}

}  // namespace lantern
