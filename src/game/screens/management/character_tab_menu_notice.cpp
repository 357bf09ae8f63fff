/*
 * Turns a tab's dot on or off according to the tab's type: the adventure dot follows the selected
 * character, the evolution dot the player's charge count. For the other types the dot is left as
 * laid out.
 */
#include "game/screens/management/character_tab_menu_notice.h"

#include "game/character/adventure_container.h"
#include "game/character/attribute_container.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(CharacterTabMenuNotice);

void CharacterTabMenuNotice::Awake() {
    User::instance->EventChangeStoneChargeCount.Add(this, &CharacterTabMenuNotice::RefreshNotice);
    FollowSelection();
    RefreshNotice();
}

void CharacterTabMenuNotice::Follow(AttributeContainer& attr) {
    attr.adventureContainer->eventNeedNotice.Add(this, &CharacterTabMenuNotice::RefreshNotice);
}

void CharacterTabMenuNotice::RefreshNotice() {
    if (noticeType == NoticeType::Adventure) {
        // Without a selected character there is nothing to ask, and the dot stays off.
        iconNotice->SetActive(currentAttr && currentAttr->adventureContainer->needNotice);
    } else if (noticeType == NoticeType::Evolution) {
        iconNotice->SetActive(User::instance->userInfo->stoneChargeCount == 0);
    }
}

}  // namespace lantern
