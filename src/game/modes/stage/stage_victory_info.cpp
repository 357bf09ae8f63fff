/*
 * Reveals what a stage paid, holds it, then fades the panel and switches it off. StartInfo stores
 * the amounts, restarts the hold and has RefreshInfo fill the entries, which timed routines then
 * turn on one by one. The extras of a first victory are read from StageSystem's current stage, so
 * that stage must still be the one just fought.
 */
#include "game/modes/stage/stage_victory_info.h"

#include "engine/scene/game_time.h"
#include "engine/ui/text.h"
#include "game/modes/battle_visible_off.h"
#include "game/modes/reward_previews.h"
#include "game/modes/stage/stage_system.h"
#include "game/modes/text_reward.h"

namespace lantern {
namespace {

constexpr float kHoldSeconds = 2.5F;
constexpr float kFadePerSecond = 2;

}  // namespace

REGISTER_COMPONENT(StageVictoryInfo);

void StageVictoryInfo::Awake() {
    // Left standing over the start of a battle, it would read as that battle's result.
    FollowBattles(this, [this](bool running) {
        if (running) Owner().SetActive(false);
    });
}

void StageVictoryInfo::StartInfo(double gold, double ingot) {
    gold_ = gold;
    ingot_ = ingot;
    Owner().SetActive(true);
    // The previous showing may have ended with a faded group.
    canvasGroup->alpha = 1;
    RefreshInfo();
    remainTime_ = kHoldSeconds;
}

void StageVictoryInfo::RefreshInfo() {
    textRewards.at(0)->SetReward(TOLReward::Type::gold, gold_);
    textRewards.at(1)->SetReward(TOLReward::Type::ingot, ingot_);
    if (HasFirstClearEntries()) ShowFirstClearRewards(textRewards, *StageSystem::instance->currentStageInfo());
    RefreshOnceItems();
}

void StageVictoryInfo::RefreshOnceItems() {
    for (const auto& entry : textRewards) entry->Owner().SetActive(false);
    StartRoutine(TurnOnReward(0, 0.1F));
    StartRoutine(TurnOnReward(1, 0.2F));
    // Gold and ingots are already scheduled here, so a repeated victory still shows those two.
    if (!HasFirstClearEntries() || !IsFirstClear(*StageSystem::instance->currentStageInfo())) return;
    StartRoutine(TurnOnReward(3, 0.3F));
    StartRoutine(TurnOnReward(4, 0.4F));
    StartRoutine(TurnOnReward(5, 0.5F));
}

Routine StageVictoryInfo::TurnOnReward(int idx, float time) {
    co_await Wait::Seconds(time);
    textRewards.at(idx)->Owner().SetActive(true);
}

void StageVictoryInfo::Update() {
    if (remainTime_ > 0) {
        remainTime_ -= Time::Delta();
        return;
    }
    // At 2 per second an alpha of 1 is gone in half a second, about 3 seconds after StartInfo.
    canvasGroup->alpha -= kFadePerSecond * Time::Delta();
    if (canvasGroup->alpha <= 0) Owner().SetActive(false);
}

}  // namespace lantern
