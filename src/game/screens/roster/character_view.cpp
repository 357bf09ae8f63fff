/*
 * Keeps a view on the selected character. `FollowSelection` subscribes to the selection and then
 * draws the current one at once, since `GetCurrentAttr` raises no event.
 */
#include "game/screens/roster/character_view.h"

#include "game/character/adventure_container.h"
#include "game/character/attribute_container.h"
#include "game/character/talent_container.h"
#include "game/screens/roster/character_button.h"

namespace lantern {

void StopFollowing(const Ref<AttributeContainer>& attr, const Tracked* follower) {
    if (!attr) return;
    // Removes the follower from each event given. One that is not listed below, such as a skill's,
    // has to be left by the view itself.
    const auto leave = [follower](auto&... events) { (events.RemoveAll(follower), ...); };
    leave(attr->eventChangeLevel, attr->eventChangeExp, attr->eventChangeItem, attr->eventChangeRune,
          attr->eventChangeGrade, attr->eventChangeUpgrade, attr->eventChangeCharacterInfo, attr->eventReset);
    if (const auto& talents = attr->talentContainer) leave(talents->eventApplyTalent);
    if (const auto& adventures = attr->adventureContainer)
        leave(adventures->eventNeedNotice, adventures->eventUpgradeAdventure, adventures->eventRebuilt);
}

void CharacterView::FollowSelection() {
    CharacterButton::eventChangeAttr.Add(this, &CharacterView::OnChangeAttr);
    OnChangeAttr(CharacterButton::GetCurrentAttr());
}

void CharacterView::OnChangeAttr(const Ref<AttributeContainer>& attr) {
    if (attr != currentAttr) {
        // Has to come before `currentAttr` is replaced, or the former character would go on
        // redrawing this view.
        StopFollowing(currentAttr, this);
        currentAttr = attr;
        if (attr) Follow(*attr);
    }
    if (attr) RefreshInfos();
}

}  // namespace lantern
