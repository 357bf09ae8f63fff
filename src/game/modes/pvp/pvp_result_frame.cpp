/*
 * Shows the damage of the player's team when a battle of the frame's own kind ends, then hands the
 * field back to the stage loop. Enabling the frame arms a countdown, which also records whether
 * that duty is still open: above 0 it is, at 0 it is done. Either `Update` or closing the frame
 * fulfils it, whichever comes first.
 */
#include "game/modes/pvp/pvp_result_frame.h"

#include "engine/scene/game_time.h"
#include "engine/ui/markup.h"
#include "engine/ui/text.h"
#include "game/character/attribute_container.h"
#include "game/modes/pvp/character_battle_result.h"
#include "game/modes/stage/stage_system.h"
#include "game/profile/user.h"

namespace lantern {

void PvpResultFrame::Awake() {
    BattleSystem::instance->eventEndBattle.Add(this, &PvpResultFrame::OnEndBattle);
    Owner().SetActive(false);
}

void PvpResultFrame::OnEnable() {
    BaseFrame::OnEnable();
    remainStageStartTime_ = kStageStartDelay;
}

void PvpResultFrame::OnEndBattle() {
    const BattleSystem& battle = *BattleSystem::instance;
    if (!Reports(battle.battleType)) return;
    Owner().SetActive(true);
    textNameFriendly->text = Literal(User::instance->userInfo->userNickName);
    ShowDamage(battle, 0, *friendlyParent);
    ShowResult(battle);
}

void PvpResultFrame::ShowDamage(const BattleSystem& battle, int team, const GameObject& rowsParent) {
    double topDamage = 0;
    // The scale is the highest damage in the whole meter, not just in the team shown, so that
    // team's best bar may stay short of full.
    for (const auto& [fighter, line] : battle.statisticInfos) topDamage = std::max(topDamage, line.dealedDamage);

    const auto rows = rowsParent.GetComponentsInChildren<CharacterBattleResult>(Hidden::Include);
    // Rows left from a longer line-up must not show again; `Show` turns on only those in use. `at`
    // throws if members outnumber rows.
    for (const auto& row : rows) row->Owner().SetActive(false);
    std::size_t index = 0;
    for (const auto& member : battle.battleCharacters.at(team)) {
        const double damage = battle.statisticInfos.At(&member->Owner()).dealedDamage;
        rows.at(index++)->Show(*member->characterInfo(), damage, topDamage);
    }
}

void PvpResultFrame::Update() {
    if (remainStageStartTime_ <= 0) return;
    remainStageStartTime_ -= Time::Delta();
    if (remainStageStartTime_ <= 0) ResumeStages();
}

void PvpResultFrame::OnClickClose() {
    // After the countdown has run out the stages are already going, so closing must not reset them
    // again.
    if (remainStageStartTime_ > 0) ResumeStages();
    BaseFrame::OnClickClose();
}

void PvpResultFrame::ResumeStages() {
    // Zeroed first, so that `Update` does not resume a second time after an early close.
    remainStageStartTime_ = 0;
    BattleSystem::instance->Reset();
    StageSystem::instance->StartStage();
}

}  // namespace lantern
