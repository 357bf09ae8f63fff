/*
 * Turns the offline reward event into a popup with the time away and the gold, ingots and
 * experience earned.
 */
#include "game/shell/popup_off_line_reward.h"

#include "engine/ui/text.h"
#include "game/foundation/rules/time_helper.h"
#include "game/modes/text_reward.h"
#include "game/profile/user.h"
#include "game/shell/tutorial/tutorial_system.h"

namespace lantern {

REGISTER_COMPONENT(PopupOffLineReward);

void PopupOffLineReward::Awake() {
    // Subscribed before hiding, so that the event can bring the hidden popup back.
    User::instance->EventOffLineReward.Add(this, &PopupOffLineReward::OnOffLineReward);
    Owner().SetActive(false);
}

void PopupOffLineReward::OnOffLineReward(float elapsedTime, double addGold, double /*addStone*/, double addIngot,
                                         double exp, int bonusCount) {
    if (TutorialSystem::instance->reserveTutorial || TutorialSystem::instance->IsTutorial()) return;
    Owner().SetActive(true);
    // Clamped to the range of int and then to 0 or more: -5 counts as 0.
    const std::string time = TimeHelper::GetTimeString(std::max(0, SaturateTo<int>(elapsedTime)));
    // A bonusCount of 0 shows the plain time, and 2 adds the bonus note with 2 in it.
    textTime->text = bonusCount < 1 ? time : fmt::format("{}(x50배 적용 {}회)", time, bonusCount);
    reward1->SetReward(TOLReward::Type::gold, addGold);
    reward2->SetReward(TOLReward::Type::ingot, addIngot);
    reward3->SetReward(TOLReward::Type::exp, exp);
}

}  // namespace lantern
