// PVP against the generated players. The client fights and reports the result; the server picks the opponents, keeps
// the score and pays.

#include <algorithm>
#include <cmath>

#include "game/foundation/rules/game_const.h"
#include "game/modes/rules/opponent.h"
#include "game/modes/rules/ranking_rows.h"
#include "game/profile/rules/calendar.h"
#include "game/profile/rules/purchase_rules.h"
#include "standin/server/action.h"
#include "standin/server/pvp_ladder.h"
#include "standin/server/rewards.h"

namespace lantern::standin {
namespace {

/// Each card's power against the player's. The strongest is also the best placed, and so worth the most points.
constexpr std::array<double, kOpponentCardCount> kCardStrengths{1.15, 0.85, 0.55};
constexpr int kVictoryDia = 10;
constexpr int kVictoryShopTickets = 2;

constexpr int kChainLength = 10;
// Each opponent is a quarter stronger than the one before, so a chain of ten runs from 0.15 to
// about 1.12 times the player's power.
constexpr double kFirstChainStrength = 0.15;
constexpr double kChainGrowth = 1.25;
/// The n-th opponent of a chain pays n times this many stage victories' gold.
constexpr double kChainStageWins = 30;

/// Every PVP action first lets the attacks of the hours gone by take place.
PvpState& Settled(Call& call) {
    PvpState& state = OpenPvp(call);
    SettleDefences(call.Player(), call.dice, call.now);
    return state;
}

// Finds a rival's place or refuses the call. The result refers into the standings passed in, so
// they must outlive its use.
const Standings::Place& PlaceOf(const Standings& standings, int rivalIdx) {
    const auto found =
        std::ranges::find(standings.All(), rivalIdx, [](const Standings::Place& place) { return place.rival.userIdx; });
    Require(found != standings.All().end());
    return *found;
}

void GetPvpDetail(Call& call) {
    PvpState& state = Settled(call);
    const Standings standings = PvpStandings(call.Player());
    // Cards are drawn only when there are none, so asking again shows the same opponents. A
    // finished card battle or a paid change empties the list.
    if (state.cards.empty()) {
        // The number of cards so far picks the strength, so the first rival drawn gets 1.15, the
        // second 0.85 and the third 0.55.
        for (const auto& place : DrawRivals(call.dice, standings, kOpponentCardCount))
            state.cards.push_back(MakeBot(call.Info(), place.rival, kCardStrengths[state.cards.size()]));
    }
    int number = 0;
    for (const Bot& bot : state.cards)
        call.Reply(fmt::format("pvpUser{}", ++number), AsOpponent(bot, PlaceOf(standings, bot.rivalIdx)));
    call.Reply("myRank", standings.PlayerRank());
    call.Reply("myPvpPoint", call.Info().pvpPoint);
}

// Only empties and charges; the next GetPvpDetail draws the new cards.
void ChangePvpList(Call& call) {
    Settled(call).cards.clear();
    Spend(call.Info(), RewardType::dia, GameConst::PVPChangeListFee);
}

void BuyBattleTicket(Call& call) {
    Settled(call);
    UserInfo& info = call.Info();
    Require(info.battleTicket < MaxBattleTickets(info), "PVP 티켓이 이미 가득합니다.");
    Spend(info, RewardType::dia, kBattleTicketRefillPrice);
    info.battleTicket = MaxBattleTickets(info);
    call.Reply("battleTicket", info.battleTicket);
}

void StartChain(Call& call) {
    UserInfo& info = call.Info();
    Require(info.clearedDungeonNum >= 1, "아직 연속전투를 할 수 없습니다.");
    // The test sees the count before the decrement, so a player with 1 left may start and is then
    // at 0.
    Require(info.conPvpCount-- >= 1, "오늘의 연속전투를 모두 했습니다.");
    auto places = DrawRivals(call.dice, PvpStandings(call.Player()), kChainLength);
    // Rivals are drawn best placed first, and a chain has to begin with the weakest.
    std::ranges::reverse(places);
    double strength = kFirstChainStrength;
    for (const auto& place : places) {
        // These opponents are sent but not stored, as EndChain needs only the number beaten.
        call.Append("conBattleInfos", AsOpponent(MakeBot(info, place.rival, strength), place));
        strength *= kChainGrowth;
    }
}

void StartBattle(Call& call) {
    PvpState& state = Settled(call);
    // Noted before the branch, so that EndBattle can tell a chain from a card battle.
    state.battleIdx = call.request.Int("idx");
    if (state.battleIdx == kContinuousBattleIdx) return StartChain(call);

    UserInfo& info = call.Info();
    // The rival is remembered here because EndBattle's request supplies only the result, and the
    // points depend on who was fought.
    state.rivalIdx = call.request.Pick("idx", state.cards).rivalIdx;
    // The wait for the next ticket does not run while they are full.
    if (info.battleTicket >= MaxBattleTickets(info)) info.refillBattleTime = call.now;
    // The charge must follow the test for full tickets, which would otherwise see the lowered
    // count.
    Spend(info, RewardType::pvpCharge, 1);
    call.Reply("battleTicket", info.battleTicket);
    call.Reply("refillBattleTime", info.refillBattleTime);
}

void EndChain(Call& call) {
    const int beaten = call.request.Int("clearedWaveNum", 0, kChainLength);
    const UserInfo& info = call.Info();
    // Sums the rising pay of the opponents beaten. Four beaten give 30 + 60 + 90 + 120 = 300 stage
    // victories, the same as 30 * 4 * 5 / 2.
    const double stageWins = kChainStageWins * beaten * (beaten + 1) / 2;
    const double gold = std::round(stageWins * StagePay(info, RewardType::gold, info.clearedStageNum, Boost::Ignored));
    Grant(call, {RewardType::gold, gold});
    call.Reply("addGold", gold);
}

// Steps back one day of 86400 seconds for each unit of the day type, then takes that moment's PVP
// day key.
int PvpDay(const Call& call, PvpDayType day) {
    constexpr double kSecondsPerDay = 86400;
    return PvpDayKey(call.now.AddSeconds(-kSecondsPerDay * ToInt(day)));
}

void EndBattle(Call& call) {
    PvpState& state = Settled(call);
    const bool won = call.request.Int("result", 0, 1) == 1;
    // Taking the index also closes the battle, so a second report of the same battle finds
    // kNoBattle and is refused.
    const int idx = std::exchange(state.battleIdx, PvpState::kNoBattle);
    Require(idx != PvpState::kNoBattle, "시작하지 않은 전투입니다.");
    if (idx == kContinuousBattleIdx) return EndChain(call);

    UserInfo& info = call.Info();
    // The rival is copied, because the standings are a temporary that is gone after this
    // statement.
    const Rival rival = PlaceOf(PvpStandings(call.Player()), state.rivalIdx).rival;
    // The points depend on both scores as they stood before the battle, so they are worked out
    // before the player's score changes.
    const int points = AttackPoints(won, info.pvpPoint, rival.pvpPoint);
    info.pvpPoint += points;
    ++(won ? state.victory : state.defeat);
    // The next GetPvpDetail then draws opponents from the new standings.
    state.cards.clear();
    RecordBattle(call.Player(), call.now, call.now,
                 {.result = won ? 1 : 0, .userNickName = rival.userNickName, .otherPvpPoint = rival.pvpPoint});
    call.Reply("rewardPoint", points);
    // A defeat ends here, with its points already booked and reported; the grants below are for
    // victories.
    if (!won) return;

    Grant(call, {RewardType::dia, kVictoryDia});
    Grant(call, {RewardType::itemShopTicket, kVictoryShopTickets});
    call.Reply("rewardDia", kVictoryDia);
    call.Reply("rewardItemShopTicket", kVictoryShopTickets);
}

void PvpRanking(Call& call) {
    // Any accepted rank type other than Top gives the rows around the player.
    const bool top = call.request.Int("rankType", 0, ToInt(PvpRankType::My)) == ToInt(PvpRankType::Top);
    Settled(call);
    const Standings standings = PvpStandings(call.Player());
    std::vector<BattleRankingInfo> rows;
    for (const auto& [rank, rival] : top ? standings.Top() : standings.AroundPlayer())
        rows.push_back({rank, rival.userNickName, rival.pvpPoint, rival.clearedStageNum, rival.victory, rival.defeat});
    call.Reply("rankings", rows);
}

void PvpHistory(Call& call) {
    const int day = PvpDay(call, static_cast<PvpDayType>(call.request.Int("day", 0, ToInt(PvpDayType::Yesterday))));
    std::vector<BattlePVPHistoryInfo> rows;
    for (const PastBattle& battle : Settled(call).history) {
        // Battles are matched by PVP day key and not by age, so "yesterday" means the previous PVP
        // day, not the last 24 hours.
        if (battle.pvpDay == day) rows.push_back(battle.row);
    }
    call.Reply("histories", rows);
}

const Action kActions[] = {
    {"/getPVPDetail", GetPvpDetail}, {"/changePVPList", ChangePvpList}, {"/buyBattleTicket", BuyBattleTicket},
    {"/startBattle", StartBattle},   {"/endBattle", EndBattle},         {"/pvpRanking", PvpRanking},
    {"/pvpHistory", PvpHistory},
};

}  // namespace
}  // namespace lantern::standin
