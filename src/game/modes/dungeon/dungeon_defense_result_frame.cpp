/*
 * Opens when a defence ends by itself, shows four rewards scaled to the waves held, and sends the
 * player's one choice to the server. The frame closes on the reply, whether the claim is granted
 * or refused.
 */
#include "game/modes/dungeon/dungeon_defense_result_frame.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/modes/dungeon/dungeon_system.h"
#include "game/modes/reward_previews.h"
#include "game/modes/stage/stage_system.h"
#include "game/modes/text_reward.h"
#include "game/profile/server_action.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(DungeonDefenseResultFrame);

void DungeonDefenseResultFrame::Awake() {
    DungeonSystem::instance->eventEndDungeon.Add(this, &DungeonDefenseResultFrame::OnEndDungeon);
    // Pre-increment makes the indices start at 1: gold is 1, exp 2, ingot 3 and rune coin 4.
    int count = 0;
    for (const auto& button : ClaimButtons())
        button->onClick.Add(this, [this, rewardIdx = ++count] { OnClickReward(rewardIdx); });
    Owner().SetActive(false);
}

void DungeonDefenseResultFrame::OnEndDungeon(int result, const Json& /*addValues*/, double /*exp*/) {
    // A finished defence arrives as a defeat, so the result is tested for a give-up and nothing
    // else.
    if (result == DungeonSystem::kGivenUp || !DungeonSystem::instance->IsDefense()) return;
    Owner().SetActive(true);
    // Kept here because `clearedWave` returns to 0 when the next dungeon starts, while the claim
    // must name this one.
    wave_ = DungeonSystem::instance->clearedWave;
    textResult->text = fmt::format("결과 (단계{})", wave_);

    const std::array widgets{rewardGold, rewardExp, rewardIngot, rewardRuneCoin};
    for (std::size_t index = 0; index < widgets.size(); ++index) {
        const TOLReward::Type type = kDungeonRewards[index];
        const double oneVictory = DungeonRewardPreview(User::instance->userInfo->clearedDungeonNum, type);
        widgets[index]->SetReward(type, oneVictory * DefenseRewardFactor(wave_));
    }
}

void DungeonDefenseResultFrame::OnClickReward(int rewardIdx) {
    ServerAction("/getDefenseReward", "디펜스 던전 보상받기")
        .Locking(ClaimButtons())
        .Locking({buttonCancel})
        .OnRefused([this](const Json&) { Owner().SetActive(false); })
        .Send(this, Json::Object({{"rewardIdx", rewardIdx}, {"wave", wave_}}), [this](const Json& reply) {
            StageSystem::instance->ShowExp(reply);
            Owner().SetActive(false);
        });
}

}  // namespace lantern
