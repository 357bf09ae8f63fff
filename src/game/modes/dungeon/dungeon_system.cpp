/*
 * Runs a dungeon from the moment the stage loop yields the field until it gets it back.
 * `dungeonState` leads the way: Going while a wave is fought, Gather while the line-up regroups,
 * MoveNext while it marches to the next wave, PreEnd once the outcome is fixed, and Ready
 * afterwards. Deaths drive the step from fight to gathering or end, `FixedUpdate` the step to the
 * next wave, and `Update` the march and the closing pause. A defence stays in one place and skips
 * the march. The result and rewards wait in fields until `HandBack` raises them.
 */
#include "game/modes/dungeon/dungeon_system.h"

#include "engine/scene/game_time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/character/attribute_container.h"
#include "game/combat/creators/character_creator.h"
#include "game/combat/fighter/eyer.h"
#include "game/combat/fighter/mover.h"
#include "game/combat/skills/skill_user.h"
#include "game/foundation/rules/game_const.h"
#include "game/foundation/rules/json_object_extension.h"
#include "game/foundation/screens/popup_confirm.h"
#include "game/modes/level_records.h"
#include "game/modes/pvp/battle_system.h"
#include "game/modes/stage/stage_system.h"
#include "game/profile/server_action.h"
#include "game/profile/services/interstitial_manager.h"
#include "game/profile/user.h"

namespace lantern {
namespace {

// Distance along x from one wave of a normal dungeon to the next.
constexpr float kWaveSpacing = 12;
/// How close the middles of the two teams come before the line-up fights.
constexpr float kEngageDistance = 9;
constexpr float kCameraHomeX = -4;
constexpr float kCameraLead = 8;
constexpr float kCameraSpeed = 5;

// Needs at least one fighter, since an empty list would divide 0 by 0. `FollowMarch` tests both
// teams for that first.
float MeanX(const std::vector<Ref<AttributeContainer>>& fighters) {
    float sum = 0;
    for (const auto& fighter : fighters) sum += fighter->Owner().Position().x;
    return sum / static_cast<float>(fighters.size());
}

void SetX(GameObject& object, float x) {
    object.SetPosition({x, object.Position().y, object.Position().z});
}

/// The list grows to the dungeon's number, and so never past the dungeons that exist.
DungeonClearInfo& ClearInfoOf(int dungeonNum) {
    if (dungeonNum < 1 || dungeonNum > DungeonInfo::kCount) throw Error("there is no dungeon {}", dungeonNum);
    auto& infos = User::instance->userInfo->dungeonClearInfos;
    if (std::ssize(infos) < dungeonNum) infos.resize(dungeonNum);
    // Dungeons count from 1 and the list from 0.
    return infos.at(dungeonNum - 1);
}

}  // namespace

REGISTER_COMPONENT(DungeonSystem);

void DungeonSystem::Awake() {
    instance = this;
    textDungeon->Owner().SetActive(false);
    buttonDungeonGiveUp->onClick.Add(this, &DungeonSystem::OnClickGiveUp);
    for (const auto& popup : {popupDungeonGiveUp, popupDungeonDefenseGiveUp})
        popup->eventOnConfirm.Add(this, &DungeonSystem::OnClickGiveUpConfirm);
    buttonDungeonGiveUp->Owner().SetActive(false);
}

// True while the dungeon being fought is a defence or one already won before. The pause after the
// end no longer counts.
bool DungeonSystem::IsVictoryDungeonGoing() const {
    using enum DungeonState;
    if (dungeonState != Going && dungeonState != Gather && dungeonState != MoveNext) return false;
    return IsDefense() || currentDungeonInfo_->dungeonLevel <= User::instance->userInfo->clearedDungeonNum;
}

void DungeonSystem::SetCurrentDungeonInfo(const Shared<DungeonInfo>& dungeonInfo) {
    // The new dungeon is stored before the event is raised, so listeners already read it. Setting
    // the same one again raises nothing.
    if (std::exchange(currentDungeonInfo_, dungeonInfo) != dungeonInfo) eventChangeDungeon.Raise();
}

const std::vector<Shared<DungeonInfo>>& DungeonSystem::GetDungeonInfos(int level) {
    // Called for its effects: it throws for a number out of range and grows the clear list up to
    // this level.
    ClearInfoOf(level);
    return RecordsOfLevel(dungeonInfos_, level);
}

Shared<DungeonInfo> DungeonSystem::GetNextDungeonInfo(const Shared<DungeonInfo>& dungeonInfo) {
    const int level = dungeonInfo->dungeonLevel;
    // The next level is handed over as a function, so it is looked up only if `RecordAfter` calls
    // it. After the last dungeon it yields null.
    return RecordAfter(dungeonInfo, GetDungeonInfos(level),
                       [&] { return level < DungeonInfo::kCount ? GetDungeonInfos(level + 1).front() : nullptr; });
}

void DungeonSystem::StartDungeon() {
    if (!currentDungeonInfo_) return;
    if (!BattleSystem::instance->IsReady()) {
        remainEndTime = 0;
        return;
    }
    if (dungeonState == DungeonState::WaitForServer) return;

    // Set before the stage gives way, so that a second start arriving during that call returns at
    // the check above.
    dungeonState = DungeonState::WaitForServer;
    StageSystem::instance->YieldField();
    ShowScenery(true);
    // The speed depends on the state.
    dungeonState = DungeonState::Going;
    StageSystem::instance->RefreshGameTimeScale();
    // Empties the teams and zeroes the counts, which `FieldLineUp` and `CreateEnemies` then build
    // up anew.
    Reset();
    FieldLineUp(kDungeonTeam);
    // Must be set before `CreateEnemies`, because both the size of a wave and its enemies depend
    // on the number.
    currentWave = 1;
    clearedWave = 0;
    CreateEnemies(0);
    remainEndTime = 0;
    eventStartDungeon.Raise(currentDungeonInfo_);

    buttonDungeonGiveUp->Owner().SetActive(true);
    textDungeon->Owner().SetActive(true);
    textDungeon->text = fmt::format("{} {}", IsDefense() ? "디펜스 던전" : "던전", currentDungeonInfo_->dungeonLevel);
    SetWaveText();
}

void DungeonSystem::ShowScenery(bool ofDungeon) const {
    mainBackground->SetActive(!ofDungeon);
    dungeonBackground->SetActive(ofDungeon);
}

void DungeonSystem::CreateEnemies(float modX) {
    const int count = DungeonInfo::DrawWaveSize(dungeonType, currentWave);
    for (int position = 0; position < count; ++position) {
        // A draw may come back empty; that position then stays free and the wave is smaller than
        // `count`.
        if (const auto enemy = currentDungeonInfo_->DrawEnemy(dungeonType, currentWave, position))
            SpawnMonster(enemy->build, *enemy->row, enemy->position + modX * kRight);
    }
}

void DungeonSystem::SetWaveText() const {
    textWave->text = IsDefense() ? fmt::format("단계 {}", currentWave)
                                 : fmt::format("{}/{}", currentWave, GameConst::DungeonMaxWave);
}

float DungeonSystem::WaveOffset() const {
    // The first wave stands at 0 and the third at 2 * 12 = 24.
    return static_cast<float>(currentWave - 1) * kWaveSpacing;
}

void DungeonSystem::OnDieTeam0() {
    if (--currentTeamMemberCount[0] == 0) EndDungeon(currentDungeonInfo_, kDefeat, defaultPreEndTime);
}

void DungeonSystem::OnDieTeam1() {
    // If the line-up has already fallen, the test stops before the decrement, and a late kill
    // cannot turn the defeat into progress.
    if (currentTeamMemberCount[0] == 0 || --currentTeamMemberCount[1] != 0) return;
    // A last kill after a give-up must not bring the dungeon back to life.
    if (dungeonState != DungeonState::Going && dungeonState != DungeonState::MoveNext) return;

    if (IsDefense()) {
        ++clearedWave;
        if (currentWave < GameConst::DungeonDefenseMaxWave) return GatherPosForDefense();
        // Even a defence held to the last wave ends as a defeat. What it earned is measured by
        // `clearedWave`.
        EndDungeon(currentDungeonInfo_, kDefeat, defaultPreEndTime);
    } else {
        if (currentWave < GameConst::DungeonMaxWave) return GatherPos();
        EndDungeon(currentDungeonInfo_, kVictory, defaultPreEndTime);
    }
}

void DungeonSystem::GatherPos() {
    // The ranks close around the living member who is furthest ahead, rather than walking back.
    const auto living = Living(0);
    const auto front =
        std::ranges::max_element(living, {}, [](const auto& each) { return each->Owner().Position().x; });
    // If the foremost member's home is at x = -6 and she stands at 4, the shift is 10, and the
    // others regroup 10 to the right of their homes too. With nobody living, the wave's own offset
    // serves.
    const float shift = front == living.end() ? WaveOffset() : (*front)->Owner().Position().x - HomeOf(**front).x;
    for (const auto& member : battleCharacters[0]) CallBack(*member, HomeOf(*member) + shift * kRight);
    CharacterCreator::FollowSummoner();
    dungeonState = DungeonState::Gather;
}

void DungeonSystem::GatherPosForDefense() {
    // Waves of a defence appear at offset 0, so the line-up returns to its homes rather than
    // closing up further ahead.
    GatherAtHome();
    dungeonState = DungeonState::Gather;
}

void DungeonSystem::FixedUpdate() {
    // The state is tested first because `FinishGathering` also turns members round, which must not
    // happen in mid-fight.
    if (dungeonState == DungeonState::Gather && FinishGathering()) NextWave();
}

void DungeonSystem::NextWave() {
    // Comes first, as the text, the offset and the new enemies are all worked out from it.
    ++currentWave;
    SetWaveText();
    // Has to precede `CreateEnemies`, or it would destroy the new wave with the old one.
    ClearWave();
    if (IsDefense()) {
        for (const auto& member : Living(0)) {
            member->skillUser->Reset(false);
            member->eyer->Reset();
        }
        // The line-up fights again at once here. In a normal dungeon its skills stay off until
        // `FollowMarch` finds the enemies within reach.
        Engage();
        CreateEnemies(0);
        dungeonState = DungeonState::Going;
    } else {
        for (const auto& member : battleCharacters[0]) member->mover->WalkTo(HomeOf(*member) + WaveOffset() * kRight);
        CharacterCreator::FollowSummoner();
        CreateEnemies(WaveOffset());
        dungeonState = DungeonState::MoveNext;
    }
}

void DungeonSystem::Update() {
    if (!BattleSystem::instance->IsReady()) {
        // Drops a running pause, so `HandBack` is not called from it.
        remainEndTime = 0;
    } else if (remainEndTime > 0) {
        // While the pause runs the camera stands still; in the frame in which it ends, the field
        // goes back to the stage.
        if (PauseEnds()) HandBack();
    } else if (!IsDefense()) {
        FollowMarch();
    }
}

void DungeonSystem::FollowMarch() {
    const auto members = Living(0);
    // Also ends the call between dungeons, when `Reset` has emptied the line-up.
    if (members.empty()) return;
    const auto enemies = Living(1);
    // Compares the middles of the teams: at 3 and 12 they are 9 apart, and the fight begins.
    if (!enemies.empty() && std::abs(MeanX(members) - MeanX(enemies)) <= kEngageDistance) {
        // Engages once for each march. In other states being within reach just holds the camera.
        if (dungeonState != DungeonState::MoveNext) return;
        Engage();
        dungeonState = DungeonState::Going;
        return;
    }
    const float x = mainCamera->Position().x;
    const float target = MeanX(members) + kCameraLead;
    // Moves forward only, at 5 units a game second, and the `min` keeps it from overshooting its
    // lead of 8.
    if (x < target) SetX(*mainCamera, std::min(target, x + kCameraSpeed * Time::Delta()));
}

void DungeonSystem::OnClickGiveUp() {
    (IsDefense() ? popupDungeonDefenseGiveUp : popupDungeonGiveUp)->Owner().SetActive(true);
}

void DungeonSystem::OnClickGiveUpConfirm() {
    EndDungeon(currentDungeonInfo_, kGivenUp, kGiveUpPreEndTime);
}

void DungeonSystem::EndDungeon(const Shared<DungeonInfo>& dungeonInfo, int dungeonResult, float preEndTime) {
    // The first ending wins: a give-up confirmed during the pause changes neither the result nor
    // the report.
    if (dungeonState == DungeonState::Ready || dungeonState == DungeonState::PreEnd) return;
    buttonDungeonGiveUp->Owner().SetActive(false);
    for (const auto& popup : {popupDungeonGiveUp, popupDungeonDefenseGiveUp}) popup->SetOff();
    dungeonState = DungeonState::PreEnd;
    result = dungeonResult;
    // Emptied so that an ending without a payout does not announce the previous dungeon's rewards.
    addValues = Json::Object();
    exp = 0;

    if (result == kVictory) {
        // Noted at once, without waiting for the server's reply.
        ClearInfoOf(dungeonInfo->dungeonLevel).clearedIdx = dungeonInfo->idx;
        GetNextDungeonInfo(dungeonInfo);
    }
    // A normal dungeon starts its pause when the reply comes, whereas a defence sends no report
    // and starts it right here.
    if (!IsDefense()) return ReportEnd(dungeonInfo->dungeonLevel, preEndTime);
    remainEndTime = preEndTime;
    eventClearDungeon.Raise();
}

void DungeonSystem::ReportEnd(int dungeonNum, float preEndTime) {
    ServerAction("/endDungeon", "던전 종료")
        // First, so that the field is handed back whatever becomes of the reply.
        .OnReply([this, preEndTime](const Json&) { remainEndTime = preEndTime; })
        .Send(this, Json::Object({{"result", result}, {"currentDungeonNum", dungeonNum}}), [this](const Json& reply) {
            // A give-up takes the same path as a defeat, advert included.
            if (result == kVictory) return ReceiveVictory(reply);
            StartRoutine(ShowAd());
        });
}

void DungeonSystem::ReceiveVictory(const Json& reply) {
    // If the reply has no such field, the empty object from `EndDungeon` stays.
    if (const Json* values = reply.Find("addValues")) addValues = *values;
    exp = JSONObjectExtension::GetFieldNumber(reply, "exp");
    StageSystem::instance->ShowExp(reply);
    // A reference, so the assignment below writes to the profile. If the reply leaves the number
    // out, the present one is kept, within the bounds of `BoundCleared`.
    int& clearedDungeonNum = User::instance->userInfo->clearedDungeonNum;
    clearedDungeonNum =
        DungeonInfo::BoundCleared(JSONObjectExtension::GetFieldInt(reply, "clearedDungeonNum", clearedDungeonNum));
    eventClearDungeon.Raise();
}

Routine DungeonSystem::ShowAd() {
    co_await Wait::Seconds(kAdvertDelay);
    InterstitialManager::instance->ShowAd();
}

void DungeonSystem::HandBack() {
    dungeonState = DungeonState::Ready;
    // Clears the field before listeners hear of the end. `clearedWave` and `dungeonType` are left
    // alone, as the result frames read them during the event.
    Reset();
    textDungeon->Owner().SetActive(false);
    ShowScenery(false);
    eventEndDungeon.Raise(result, addValues, exp);
    SetX(*mainCamera, kCameraHomeX);
    // Comes last, when the teams are gone and scenery and camera are back in place for the stage.
    StageSystem::instance->StartStage();
}

}  // namespace lantern
