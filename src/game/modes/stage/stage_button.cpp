/*
 * Keeps one button of the stage bar in step with the game. Start collects the reward widgets and
 * subscribes to the events; after that, a change of stage or of a reward stat redraws everything
 * through RefreshInfo, while a victory or a tutorial change only needs RefreshButton. The stage
 * shown is worked out from the current one each time it is needed. Clicks go to StageSystem, whose
 * change event then comes back here as a refresh.
 */
#include "game/modes/stage/stage_button.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/modes/battle_visible_off.h"
#include "game/modes/pvp/battle_system.h"
#include "game/modes/reward_previews.h"
#include "game/modes/stage/stage_system.h"
#include "game/modes/text_reward.h"
#include "game/profile/user.h"
#include "game/shell/tutorial/tutorial_system.h"

namespace lantern {
namespace {

int CurrentLevel() {
    return StageSystem::instance->currentStageInfo()->stageLevel;
}

// StartStage ignores a call while a start is pending, but StartLevel changes the current stage
// before it gets there. Without this check, a second click would show another stage than the one
// requested from the server.
bool StartIsPending() {
    return StageSystem::instance->stageState == StageSystem::StageState::WaitForServer;
}

}  // namespace

REGISTER_COMPONENT(StageButton);

void StageButton::Start() {
    // Widgets may be inactive at this point, so hidden ones are collected too. This has to precede
    // RefreshInfo, which fills them by position.
    textRewards_ = Owner().GetComponentsInChildren<TextReward>(Hidden::Include);
    if (rewardOnce) onceRewards_ = rewardOnce->GetComponentsInChildren<TextReward>(Hidden::Include);
    if (button && type == Type::Next) button->onClick.Add(this, &StageButton::OnClickNext);
    if (button && type == Type::Prev) button->onClick.Add(this, &StageButton::OnClickPrev);
    RefreshInfo();

    StageSystem::instance->eventChangeStage.Add(this, &StageButton::RefreshInfo);
    StageSystem::instance->eventClearStage.Add(this, &StageButton::RefreshButton);
    FollowBattles(this, [this](bool running) { Owner().SetActive(!running); });
    TutorialSystem::instance->eventStartReserve.Add(this, &StageButton::RefreshButton);
    TutorialSystem::instance->eventEndReserve.Add(this, &StageButton::RefreshButton);
    User::instance->EventChangeUserStat.Add(this, &StageButton::OnChangeUserStat);
}

// At level 5 the three types give 4, 5 and 6. At level 1, Prev gives 0 and so no stage, and
// callers must handle null.
const StageInfo* StageButton::ShownStage() const {
    const int level = CurrentLevel() + ToInt(type) - ToInt(Type::Current);
    return level >= 1 ? StageSystem::instance->GetStageInfos(level).front().get() : nullptr;
}

void StageButton::RefreshInfo() {
    if (const StageInfo* stage = ShownStage()) {
        // There may be six widgets but only three rewards, so the shorter length sets the limit.
        // Widgets and rewards are paired by position.
        for (std::size_t index = 0; index < std::min(textRewards_.size(), stage->rewards.size()); ++index) {
            const TOLReward& reward = stage->rewards[index];
            textRewards_[index]->SetReward(&reward, StageRewardMultiplier(reward.type));
        }
        if (HasFirstClearEntries()) ShowFirstClearRewards(textRewards_, *stage);
        if (rewardOnce) ShowFirstClearRewards(onceRewards_, *stage);
    }
    if (textStage) textStage->text = fmt::format("Stage {}", CurrentLevel());
    RefreshButton();
}

void StageButton::RefreshButton() {
    if (button) {
        const StageInfo* stage = ShownStage();
        // The next stage opens once the current one is won: from stage 5 it is 6, which needs a
        // cleared count of at least 5.
        const bool reachable =
            stage && (type != Type::Next || stage->stageLevel - 1 <= User::instance->userInfo->clearedStageNum);
        // A waiting tutorial keeps the player on this stage, but the stage may still be started again: after a start
        // that was refused or could not be read, that is the only way to get the fights going.
        const bool heldByTutorial = type != Type::Current && TutorialSystem::instance->reserveTutorial;
        button->interactable = reachable && BattleSystem::instance->IsReady() && !heldByTutorial;
    }
    RefreshOnceItems();
}

void StageButton::RefreshOnceItems() {
    const StageInfo* stage = ShownStage();
    const bool firstClear = stage && IsFirstClear(*stage);
    // Positions 3 to 5 exist only when all six widgets were found.
    if (HasFirstClearEntries()) {
        for (const int index : {3, 4, 5}) textRewards_[index]->Owner().SetActive(firstClear);
    }
    if (rewardOnce) rewardOnce->SetActive(firstClear);
}

void StageButton::OnChangeUserStat(UserStat stat, double /*value*/) {
    using enum UserStat;
    // A change of any of these stats redraws the amounts; other stats are ignored to save the
    // work.
    constexpr UserStat kShownStats[] = {stageGoldUp,    stageExpUp,    stageIngotUp,    multiplyIngot,
                                        stageGoldUpBy6, stageExpUpBy6, multiplyIngotBy6};
    if (std::ranges::count(kShownStats, stat) > 0) RefreshInfo();
}

void StageButton::OnClickPrev() {
    if (!StartIsPending() && CurrentLevel() > 1) StageSystem::instance->StartLevel(CurrentLevel() - 1);
}

// The cleared count is not tested here. RefreshButton applies that limit by making the button not
// interactable.
void StageButton::OnClickNext() {
    if (!StartIsPending() && !TutorialSystem::instance->reserveTutorial)
        StageSystem::instance->StartLevel(CurrentLevel() + 1);
}

void StageButton::OnClickCurrent() {
    StageSystem::instance->StartStage();
}

}  // namespace lantern
