/*
 * Drives the endless loop of stage fights. The state goes from Ready to WaitForServer when a start
 * is requested, to Going once the server agrees and both sides are lined up, to PreEnd when one
 * side is wiped out, and back to Ready when the pause is over, whereupon Update starts the next
 * fight. PVP battles and dungeons use the same field, so the loop stands back while either of them
 * is not ready.
 */
#include "game/modes/stage/stage_system.h"

#include "engine/assets/resources.h"
#include "engine/core/record_json.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/combat/battlefield.h"
#include "game/combat/view/effect.h"
#include "game/foundation/rules/random_mt.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/modes/dungeon/dungeon_system.h"
#include "game/modes/level_records.h"
#include "game/modes/pvp/battle_system.h"
#include "game/modes/stage/stage_victory_info.h"
#include "game/profile/rules/mail_info.h"
#include "game/profile/server_action.h"
#include "game/profile/user.h"

namespace lantern {
namespace {

constexpr float kEnemyLineX = -5;

// Asked before a start is requested, again when its reply arrives, and on every update.
bool FieldIsFree() {
    return BattleSystem::instance->IsReady() && DungeonSystem::instance->IsReady();
}

}  // namespace

REGISTER_COMPONENT(StageSystem);

void StageSystem::Awake() {
    instance = this;
    stageDefeatAlert->SetActive(false);
    SetCurrentStageInfo(GetStageInfos(1).front());
    ShowTitle(false);
    InitSpeed();
    Battlefield::Current().activeTeam.Add(this, [this] { return teamType; });
    Battlefield::Current().stageUnderWay.Add(this, [this] { return stageState != StageState::Ready; });
}

// The new stage is stored before the event is raised, so listeners already read it. Setting the
// same record again, as a replay does, raises nothing.
void StageSystem::SetCurrentStageInfo(const Shared<StageInfo>& stageInfo) {
    if (std::exchange(currentStageInfo_, stageInfo) != stageInfo) eventChangeStage.Raise();
}

const std::vector<Shared<StageInfo>>& StageSystem::GetStageInfos(int level) {
    return RecordsOfLevel(stageInfos_, level);
}

Shared<StageInfo> StageSystem::GetNextStageInfo(const Shared<StageInfo>& stageInfo) {
    const int level = stageInfo->stageLevel;
    return RecordAfter(stageInfo, GetStageInfos(level), [&] { return GetStageInfos(level + 1).front(); });
}

// Loads the prefab only on the first request for an id, and answers later ones from the map.
Vec3 StageSystem::GetCharacterInitPosition(const std::string& uniqueId) {
    if (!battleCharacterPositions_.contains(uniqueId)) {
        const auto source = Resources::Load("Prefabs/Character/" + CharacterCsvData::dict.At(uniqueId).prefab);
        battleCharacterPositions_[uniqueId] = source->LocalPosition();
    }
    return battleCharacterPositions_.at(uniqueId);
}

// The current stage changes even if StartStage then turns back because the field is taken.
void StageSystem::StartLevel(int level) {
    SetCurrentStageInfo(GetStageInfos(level).front());
    StartStage();
}

void StageSystem::StartStage() {
    if (!currentStageInfo_) return;
    if (!FieldIsFree()) {
        remainEndTime = 0;
        return;
    }
    if (stageState == StageState::WaitForServer) return;

    // Set before the request goes out, so that a second call returns at the check above. A refusal
    // puts Ready back, which allows another try.
    stageState = StageState::WaitForServer;
    Reset();
    ServerAction("/startStage", "스테이지 시작")
        .OnRefused([this](const Json&) { stageState = StageState::Ready; })
        .Send(this, Json::Object({{"currentStageNum", currentStageInfo_->stageLevel}}),
              [this](const Json& reply) { SetUpStage(reply); });
}

void StageSystem::SetUpStage(const Json& reply) {
    // A battle or a dungeon may have begun while the request was out, so the field is checked once
    // more before anything is spawned.
    if (!FieldIsFree()) {
        stageState = StageState::Ready;
        return;
    }
    RefreshGameTimeScale();
    stageState = StageState::Going;
    Reset();
    if (const Json* mails = reply.Find("mails"))
        User::instance->AddMails(FromJson<std::vector<Shared<MailInfo>>>(*mails));
    User::instance->userInfo->currentStageNum = currentStageInfo_->stageLevel;

    FieldLineUp(kStageTeam);
    for (const BattleCharacterInfo& enemy : currentStageInfo_->characterInfos) {
        const CharacterCsvData* row = CharacterCsvData::dict.Find(enemy.uniqueId);
        // An enemy that the character table does not know is skipped, and the others still appear.
        if (!row) continue;
        // Scatters the enemies around the line: x falls between -7 and -3, and z between -1 and 1.
        const float x = kEnemyLineX + RandomMT::Range(-2.0F, 2.0F);
        const float z = RandomMT::Range(-1.0F, 1.0F);
        SpawnMonster(enemy, *row, {x, 0, z});
    }

    remainEndTime = 0;
    eventStartStage.Raise(currentStageInfo_);
    ShowTitle(true);
    textStage->text = fmt::format("스테이지 {}", currentStageInfo_->stageLevel);
}

// `team` must be 0 or 1, since `1 - team` picks the other side's count.
void StageSystem::CountDeath(int team, int resultOfWipeOut) {
    // Once a side is wiped out, what the dying fight does to the other no longer matters.
    if (currentTeamMemberCount[1 - team] == 0) return;
    // If both sides have one member left, the first death brings its count to 0 and ends the
    // stage; a death on the other side afterwards is stopped by the check above.
    if (--currentTeamMemberCount[team] == 0) EndStage(*currentStageInfo_, resultOfWipeOut, defaultPreEndTime);
}

void StageSystem::EndStage(const StageInfo& stageInfo, int stageResult, float preEndTime) {
    // A resurrection can refill a wiped-out side, but a fight has only one result.
    if (stageState != StageState::Going) return;
    // The state leaves Going at once, so a second call is ignored. `result` is stored before
    // ReportEnd, which reads it.
    stageState = StageState::PreEnd;
    result = stageResult;
    ReportEnd(stageInfo.stageLevel, preEndTime);
}

void StageSystem::Update() {
    if (!FieldIsFree()) remainEndTime = 0;
    if (stageState != StageState::PreEnd || !PauseEnds()) return;

    // Ready has to be set here, because Update would otherwise come back to this point on the next
    // frame if StartStage turned back early.
    stageState = StageState::Ready;
    Reset();
    const int level = currentStageInfo_->stageLevel;
    // A defeat on stage 5 leads to 4, and one on stage 1 repeats it. A victory repeats the same
    // stage too; moving up is left to the button for the next stage.
    StartLevel(result != kVictory && level > 1 ? level - 1 : level);
}

void StageSystem::YieldField() {
    Reset();
    ShowTitle(false);
}

void StageSystem::ShowTitle(bool shown) const {
    textStage->Owner().SetActive(shown);
    nextStageInfo->SetActive(shown);
}

}  // namespace lantern
