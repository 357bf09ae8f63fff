/*
 * Runs a PVP battle against one opponent or a series of them, one wave each. StartBattle takes the
 * field from the stage loop and asks the server; SetUpBattle places the line-up, and StartWave the
 * enemies and the clock. Deaths and the clock lead to EndBattle, which reports the result, and
 * Update announces it after a pause. The state goes from Ready through WaitForServer and Going to
 * PreEnd and back, with Gather between the waves of a series, and the handlers test it to ignore
 * what comes too late.
 */
#include "game/modes/pvp/battle_system.h"

#include "engine/core/record_json.h"
#include "engine/scene/game_time.h"
#include "engine/ui/button.h"
#include "engine/ui/markup.h"
#include "engine/ui/text.h"
#include "game/character/attribute_container.h"
#include "game/character/character_object.h"
#include "game/character/rules/account_stats.h"
#include "game/character/rules/battle_user_info.h"
#include "game/combat/battlefield.h"
#include "game/combat/fighter/life.h"
#include "game/foundation/rules/json_object_extension.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/foundation/rules/time_helper.h"
#include "game/foundation/screens/popup_confirm.h"
#include "game/modes/rules/opponent.h"
#include "game/modes/stage/stage_system.h"
#include "game/profile/server_action.h"
#include "game/profile/user.h"

namespace lantern {
namespace {

/// The opponent's line-up is the mirror image of the player's about this line.
constexpr float kMirrorX = -7.6F;

/// As the time runs out every hit counts for more.
struct TimePressure {
    int seconds;
    double damageFactor;
};
// Ordered from the longest time to the shortest, because DamageFactor keeps the last match and the
// labels are picked by counting matches.
constexpr std::array<TimePressure, 3> kTimePressures{{{90, 1.5}, {60, 2}, {30, 4}}};

}  // namespace

REGISTER_COMPONENT(BattleSystem);

void BattleSystem::Awake() {
    instance = this;
    buttonPVPGiveUp->onClick.Add(this, &BattleSystem::OnClickGiveUp);
    for (const auto& popup : {popupPVPGiveUp, popupConPVPGiveUp})
        popup->eventOnConfirm.Add(this, &BattleSystem::OnClickGiveUpConfirm);
    ShowControls(false);
    Battlefield::Current().damageFactor.Add(this, &BattleSystem::DamageFactor);
    Battlefield::Current().eventDamageDealt.Add(this, &BattleSystem::RecordDamage);
    Battlefield::Current().pvpUnderWay.Add(this, [this] { return battleState != BattleState::Ready; });
}

void BattleSystem::StartConBattle() {
    conBattleIdx = 0;
    StartBattle(kContinuousBattleIdx);
}

void BattleSystem::StartBattle(int idx) {
    // A second start while one is waiting is dropped, and so is a single battle for which no
    // opponent was set.
    if (battleState == BattleState::WaitForServer || (idx != kContinuousBattleIdx && !currentBattleUserInfo)) return;
    battleType = idx == kContinuousBattleIdx ? BattleType::Continuous : BattleType::Normal;
    StageSystem::instance->YieldField();
    battleState = BattleState::WaitForServer;
    ServerAction("/startBattle", "배틀 시작")
        .OnRefused([this](const Json&) { AbandonStart(); })
        .OnFailed([this] { AbandonStart(); })
        .Send(this, Json::Object({{"idx", idx}}), [this](const Json& reply) { SetUpBattle(reply); });
}

// Whether the server refuses or the request fails, the field was already taken, so the stage loop
// has to be started again.
void BattleSystem::AbandonStart() {
    Reset();
    ShowControls(false);
    remainBattleTime = 0;
    battleState = BattleState::Ready;
    StageSystem::instance->StartStage();
}

void BattleSystem::SetUpBattle(const Json& reply) {
    User& user = *User::instance;
    StageSystem::instance->RefreshGameTimeScale();
    StageSystem::instance->YieldField();
    if (IsContinuous()) {
        currentConBattleUserInfos = FromJson<std::vector<Shared<BattleUserInfo>>>(reply.At("conBattleInfos"));
        if (currentConBattleUserInfos.empty()) throw Error("there are no opponents");
        for (const auto& opponent : currentConBattleUserInfos) CheckOpponent(*opponent);
        TakeNextOpponent();
    }
    if (const Json* tickets = reply.Find("battleTicket")) user.SetBattleTicket(tickets->AsInt());
    if (const Json* time = reply.Find("refillBattleTime")) user.SetRefillBattleTime(FromJson<DateTime>(*time));

    // Nothing is left of the last battle unless its result screen never closed.
    Reset();
    FieldLineUp(kPvpTeam);
    // Enters the line-up after Reset has emptied the table. RecordDamage counts only for
    // characters that have an entry.
    for (const auto& member : battleCharacters[0]) statisticInfos[&member->Owner()] = {};
    StartWave();
    textName0->text = Literal(user.userInfo->userNickName);
    textWave->Owner().SetActive(IsContinuous());
    ShowDamageLabel(-1);
    ShowControls(true);
    eventStartBattle.Raise(currentBattleUserInfo);
}

// Runs once for each index of a series, as conBattleIdx moves on before the next call, so no
// record gets its pets' bonuses twice.
void BattleSystem::TakeNextOpponent() {
    currentBattleUserInfo = currentConBattleUserInfos.at(conBattleIdx);
    AddPetFlatBonuses(currentBattleUserInfo->myPets, currentBattleUserInfo->statAllAdd);
}

void BattleSystem::StartWave() {
    battleState = BattleState::Going;
    remainBattleTime = defaultBattleTime;
    remainBattleTimeInt_ = static_cast<int>(defaultBattleTime);
    textBattleTime->text = TimeHelper::GetTimeString(remainBattleTimeInt_);
    textName1->text = Literal(currentBattleUserInfo->userNickName);
    textWave->text = fmt::format("{}/{}", conBattleIdx + 1, currentConBattleUserInfos.size());
    CreateEnemies();
}

void BattleSystem::CreateEnemies() {
    int position = 0;
    for (const auto& build : currentBattleUserInfo->teamCharacters) {
        const CharacterCsvData& row = CharacterCsvData::dict.At(build->uniqueId);
        // Mirrored about kMirrorX: a home at x = -10 gives 2 * -7.6 + 10 = -5.2, as far from -7.6
        // on the other side. The z changes its sign too.
        const Vec3 home = StageSystem::instance->GetCharacterInitPosition(row.uniqueId);
        const auto enemy = InstantiateCharacter(
            row, {.position = Vec3(2 * kMirrorX - home.x, home.y, -home.z), .rotation = FacingLineUp()});
        enemy->teamIdx = 1;
        enemy->myCharacterIdx = position++;
        enemy->SetBattleUserInfo(currentBattleUserInfo);
        enemy->BindBuild(*build, row);
        enemy->ApplyAdventures(*build);
        statisticInfos[&enemy->Owner()] = {};
        AddEnemy(enemy);
    }
}

// With 45 seconds left the entries for 90 and 60 both match and the later one wins, so the factor
// is 2. At exactly 90 it is still 1.
double BattleSystem::DamageFactor() const {
    double factor = 1;
    for (const TimePressure& pressure : kTimePressures) {
        if (battleState == BattleState::Going && remainBattleTime < static_cast<float>(pressure.seconds))
            factor = pressure.damageFactor;
    }
    return factor;
}

// Damage by something summoned goes to its summoner's entry. A series counts team 0 alone, and an
// attacker with no entry is left out.
void BattleSystem::RecordDamage(const AttributeContainer& attacker, double damage) {
    if (battleState != BattleState::Going || (IsContinuous() && attacker.teamIdx != 0)) return;
    if (auto* line = statisticInfos.Find(attacker.summoner ? attacker.summoner : Ref(&attacker.Owner())))
        line->dealedDamage += damage;
}

void BattleSystem::OnDieTeam0() {
    if (battleState != BattleState::Going && battleState != BattleState::Gather) return;
    // In a series the enemy count is zero while the line-up gathers, and a death then must still
    // count; in a single battle zero means that it is decided.
    if (!IsContinuous() && currentTeamMemberCount[1] == 0) return;
    if (--currentTeamMemberCount[0] == 0) EndBattle(kDefeat, defaultPreEndTime);
}

void BattleSystem::OnDieTeam1() {
    if (battleState != BattleState::Going || currentTeamMemberCount[0] == 0) return;
    if (--currentTeamMemberCount[1] != 0) return;
    // The index is raised in a series alone. With three opponents the third win makes it 3, which
    // ends the series; after the second it is 2 and points at the last one.
    if (!IsContinuous() || ++conBattleIdx == std::ssize(currentConBattleUserInfos))
        return EndBattle(kVictory, defaultPreEndTime);

    TakeNextOpponent();
    ShowDamageLabel(-1);
    GatherAtHome();
    battleState = BattleState::Gather;
    // Stops the clock, which would otherwise run on during the walk and could end the series as a
    // defeat.
    remainBattleTime = 0;
}

void BattleSystem::FixedUpdate() {
    if (battleState != BattleState::Gather || !FinishGathering()) return;
    ClearWave();
    Engage();
    StartWave();
}

void BattleSystem::Update() {
    if (PauseEnds()) {
        battleState = BattleState::Ready;
        // After an early win the clock may still be above zero. It has to stop here, because a
        // clock that ran out in Ready would call EndBattle again.
        remainBattleTime = 0;
        ShowControls(false);
        eventEndBattle.Raise(currentBattleUserInfo, result, gold, rewardDia, rewardItemShopTicket, rewardPoint,
                             rewardItems);
    }
    if (remainBattleTime > 0) RunTimer();
}

void BattleSystem::RunTimer() {
    remainBattleTime = std::max(0.0F, remainBattleTime - Time::Delta());
    const auto seconds = static_cast<int>(std::lround(remainBattleTime));
    if (std::exchange(remainBattleTimeInt_, seconds) != seconds) {
        textBattleTime->text = TimeHelper::GetTimeString(seconds);
        const auto reached = [seconds](const TimePressure& pressure) { return seconds <= pressure.seconds; };
        // Counting the entries reached gives the label: at 45 seconds two are reached, so index 1
        // is shown; above 90 none is, and -1 hides them all.
        ShowDamageLabel(static_cast<int>(std::ranges::count_if(kTimePressures, reached)) - 1);
    }
    if (remainBattleTime == 0) EndBattle(kDefeat, defaultPreEndTime);
}

void BattleSystem::ShowDamageLabel(int shown) const {
    for (int index = 0; index < std::ssize(textIncreaseDamageInfos); ++index)
        textIncreaseDamageInfos[index]->Owner().SetActive(index == shown);
}

void BattleSystem::ShowControls(bool shown) const {
    textBattleTime->Owner().SetActive(shown);
    buttonPVPGiveUp->Owner().SetActive(shown);
}

void BattleSystem::OnClickGiveUp() {
    (IsContinuous() ? popupConPVPGiveUp : popupPVPGiveUp)->Owner().SetActive(true);
}

void BattleSystem::EndBattle(int battleResult, float preEndTime) {
    // The clock goes on during the final pause and calls this at zero, which must not replace the
    // result or report it twice.
    if (battleState == BattleState::PreEnd) return;
    buttonPVPGiveUp->Owner().SetActive(false);
    for (const auto& popup : {popupPVPGiveUp, popupConPVPGiveUp}) popup->SetOff();
    battleState = BattleState::PreEnd;
    result = battleResult;
    // Cleared before sending, so that a refused report leaves no rewards from the battle before.
    gold = 0;
    rewardDia = rewardItemShopTicket = rewardPoint = 0;
    rewardItems.clear();

    Json body = Json::Object({{"result", result}});
    // The number of opponents beaten: losing to the third sends 2.
    if (IsContinuous()) body.Set("clearedWaveNum", conBattleIdx);
    ServerAction("/endBattle", "배틀 종료")
        // First, so that the end is announced whatever becomes of the reply.
        .OnReply([this, preEndTime](const Json&) { remainEndTime = preEndTime; })
        .Send(this, std::move(body), [this](const Json& reply) {
            // A defeat can still bring gold and points, which are read below for both results.
            if (result == kVictory) {
                rewardDia = JSONObjectExtension::GetFieldInt(reply, "rewardDia");
                rewardItemShopTicket = JSONObjectExtension::GetFieldInt(reply, "rewardItemShopTicket");
            }
            gold = JSONObjectExtension::GetFieldNumber(reply, "addGold");
            rewardPoint = JSONObjectExtension::GetFieldInt(reply, "rewardPoint");
        });
}

void BattleSystem::Reset() {
    BattleMode::Reset();
    statisticInfos.Clear();
}

void BattleSystem::Die0() {
    for (const auto& member : battleCharacters[0]) member->life->SetLife(0);
}

}  // namespace lantern
