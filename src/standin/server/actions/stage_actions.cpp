// The stage loop and the two dungeons. The client fights and reports the result; the server checks that the player
// may be there, and pays.

#include "game/foundation/rules/game_const.h"
#include "game/modes/rules/dungeon_info.h"
#include "game/modes/rules/ranking_rows.h"
#include "game/modes/rules/stage_info.h"
#include "game/modes/rules/stage_rewards.h"
#include "game/profile/rules/purchase_rules.h"
#include "standin/server/action.h"
#include "standin/server/characters.h"
#include "standin/server/refusal.h"
#include "standin/server/rewards.h"
#include "standin/server/rivals.h"

namespace lantern::standin {
namespace {

/// What a lost stage pays of a won one, so that trying the next stage is never wasted.
constexpr double kDefeatShare = 0.25;
constexpr double kDungeonBonusFactor = 50;
constexpr int kFirstDungeonClearDia = 100;

struct StageRun {
    static constexpr auto kKey = "stage";
    /// The stage that was started and has not ended; 0 for none.
    int stageNum = 0;
    RECORD(StageRun, stageNum)
};

/// Grants a reward, rounded as its preview shows it, and names it in "addValues". Experience has a key of its own.
void Pay(Call& call, RewardType type, double amount) {
    Grant(call, {type, std::round(amount)});
    if (type == RewardType::exp) return;
    if (!call.reply.Has("addValues")) call.reply.Set("addValues", Json::Object());
    call.reply.Find("addValues")->Set(EnumName(type), std::round(amount));
}

void StartStage(Call& call) {
    const int stage = call.request.Int("currentStageNum", 1);
    Require(stage <= call.Info().clearedStageNum + 1, "아직 열리지 않은 스테이지입니다.");
    call.Info().currentStageNum = call.Player().State<StageRun>().stageNum = stage;
}

void EndStage(Call& call) {
    UserInfo& info = call.Info();
    const bool won = call.request.Int("result", 0, 1) == 1;
    const int stage = call.request.Int("currentStageNum", 1);
    Require(std::exchange(call.Player().State<StageRun>().stageNum, 0) == stage, "시작하지 않은 스테이지입니다.");

    for (const RewardType type : kBoostedRewards) {
        Pay(call, type,
            won ? StagePay(info, type, stage, Boost::Counted)
                : StagePay(info, type, stage, Boost::Ignored) * kDefeatShare);
    }
    if (!won) return;

    if (stage > info.clearedStageNum) {
        info.clearedStageNum = stage;
        const double gold = StagePay(info, RewardType::gold, stage, Boost::Ignored) * StageInfo::kFirstClearGoldFactor;
        Grant(call, {RewardType::gold, std::round(gold)});
        Grant(call, {RewardType::dia, StageInfo::kFirstClearDia});
        Grant(call, {RewardType::itemShopTicket, StageInfo::kFirstClearTickets});
    }
    for (const RewardType type : kBoostedRewards) AddRewardUpCount(info, RewardUpCounter(type), -1);
    // She joins after the experience was handed out, and gets none of it.
    if (const auto due = CharactersDue(info, info.clearedStageNum); !due.empty()) GiveCharacter(call, due.front());
    // The victory panel must still see the old count.
    call.Withhold("clearedStageNum");
    call.Reply("clearedStageNum", info.clearedStageNum);
}

double DungeonPay(const UserInfo& info, RewardType type, int dungeon) {
    if (type == RewardType::runeCoin) return DungeonRuneCoins(dungeon);
    return StagePay(info, type, dungeon + DungeonInfo::kOpenStage, Boost::Ignored) * DungeonRewardFactor(type);
}

void EndDungeon(Call& call) {
    UserInfo& info = call.Info();
    const bool won = call.request.Int("result", -1, 1) == 1;
    const int dungeon = call.request.Int("currentDungeonNum", 1, DungeonInfo::kCount);
    Require(info.clearedStageNum >= DungeonInfo::kOpenStage && dungeon <= info.clearedDungeonNum + 1,
            "아직 열리지 않은 던전입니다.");
    Spend(info, RewardType::dungeonTicket, 1);
    if (!won) return;

    const bool boosted = info.dungeonBonus > 0;
    if (boosted) --info.dungeonBonus;
    for (const RewardType type : kDungeonRewards)
        Pay(call, type, DungeonPay(info, type, dungeon) * (boosted ? kDungeonBonusFactor : 1));
    if (dungeon > info.clearedDungeonNum) {
        info.clearedDungeonNum = dungeon;
        info.dungeonClearInfos.assign(dungeon, {.clearedIdx = 0});
        Pay(call, RewardType::dia, kFirstDungeonClearDia);
    }
    call.Reply("clearedDungeonNum", info.clearedDungeonNum);
}

void GetDefenseReward(Call& call) {
    UserInfo& info = call.Info();
    const RewardType type = kDungeonRewards[call.request.Int("rewardIdx", 1, std::ssize(kDungeonRewards)) - 1];
    const int wave = call.request.Int("wave", 0, GameConst::DungeonDefenseMaxWave);
    Require(info.clearedDungeonNum >= 1, "아직 열리지 않은 던전입니다.");
    Require(info.defenseTicket-- >= 1, "오늘은 더 이상 받을 수 없습니다.");
    Pay(call, type, DungeonPay(info, type, info.clearedDungeonNum) * DefenseRewardFactor(wave));
}

void StageRanking(Call& call) {
    using enum StageRankType;
    const auto type = static_cast<StageRankType>(call.request.Int("rankType", ToInt(Top), ToInt(MyDungeon)));
    const auto score = type == Top || type == My ? &Rival::clearedStageNum : &Rival::clearedDungeonNum;
    const Standings standings(AsRival(call.Info()), score);
    std::vector<StageRankingInfo> rows;
    for (const auto& [rank, rival] : type == Top || type == TopDungeon ? standings.Top() : standings.AroundPlayer())
        rows.push_back({rank, rival.userNickName, rival.*score});
    call.Reply("rankings", rows);
}

const Action kActions[] = {
    {"/startStage", StartStage},     {"/endStage", EndStage},
    {"/endDungeon", EndDungeon},     {"/getDefenseReward", GetDefenseReward},
    {"/stageRanking", StageRanking},
};

}  // namespace
}  // namespace lantern::standin
