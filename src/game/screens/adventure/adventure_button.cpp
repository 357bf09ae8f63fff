/*
 * Draws one adventure as a list row and reports clicks on it. Awake ties the handlers to watch_
 * once, and SetAdventure only changes which adventure watch_ follows. State changes redraw the
 * whole row through Refresh, while ticks update just the time text and bar.
 */
#include "game/screens/adventure/adventure_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/rules/adventure_rules.h"
#include "game/foundation/screens/sliced_progress_bar.h"
#include "game/modes/text_reward.h"

namespace lantern {

REGISTER_COMPONENT(AdventureButton);

void AdventureButton::Awake() {
    // Reads the member at the time of the click, so a row that has been given another adventure
    // reports the current one.
    button->onClick.Add(this, [this] { eventSelectAdventure.Raise(adventure); });
    watch_.eventChange.Add(this, &AdventureButton::Refresh);
    watch_.eventRunTick.Add(this, &AdventureButton::ShowRunTime);
    watch_.eventUpgradeTick.Add(this, &AdventureButton::ShowUpgradeTime);
}

void AdventureButton::SetAdventure(const Ref<Adventure>& shown) {
    adventure = shown;
    // Given none, this still drops the old subscriptions, and Refresh then returns early.
    watch_.Watch(shown);
    Refresh();
}

void AdventureButton::SetNotice(bool shown) const {
    Show(iconNotice, shown);
}

void AdventureButton::Refresh() {
    using enum AdventureState;
    // OnEnable can get here before an adventure has been set.
    if (!adventure) return;
    textName->text = adventure->GetTitleText();
    ShowRunReward(*textReward, *adventure);
    textUpgradeInfo->text = adventure->GetBaseUpgradeText();
    Show(textUpgradeInfo, !IsRewardAdventure(*adventure->data));
    const bool run = ShowsAsRun(*adventure);
    run ? ShowRunTime(*adventure) : ShowUpgradeTime(*adventure);

    const AdventureInfo& info = *adventure->adventureInfo;
    const bool locked = info.state == Lock;
    Show(imageClock, info.IsBusy());
    Show(imageLock, locked);
    Show(textUnlockInfo, locked);
    if (locked) textUnlockInfo->text = adventure->GetUnlockInfoString();
    // At most one of the two bars is visible: a locked row shows neither, and otherwise run
    // decides.
    Show(progress, !locked && run);
    Show(progressUpgrade, !locked && !run);
    button->interactable = info.state == Ready || info.IsBusy();
}

void AdventureButton::ShowRunTime(const Adventure& shown) {
    textProgressTime->text = AdventureTimeText(shown, AdventureState::Progress, shown.GetRemainSecond());
    progress->fillAmount = shown.GetTimeRatio();
}

void AdventureButton::ShowUpgradeTime(const Adventure& shown) {
    textProgressUpgradeTime->text = AdventureTimeText(shown, AdventureState::Upgrade, shown.GetRemainSecond());
    progressUpgrade->fillAmount = shown.GetUpgradeTimeRatio();
}

}  // namespace lantern
