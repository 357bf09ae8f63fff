// Logging in, and the actions that the client's clock sends by itself.

#include "engine/core/crypto.h"
#include "game/foundation/rules/game_const.h"
#include "game/profile/rules/calendar.h"
#include "game/profile/rules/purchase_rules.h"
#include "standin/server/action.h"
#include "standin/server/days.h"
#include "standin/server/new_account.h"
#include "standin/server/pvp_ladder.h"
#include "standin/server/rewards.h"

namespace lantern::standin {
namespace {

/// While the player is away the line-up wins this often, and once an hour a win pays fiftyfold.
constexpr double kSecondsPerIdleWin = 30;
constexpr double kSecondsPerIdleBonus = 3600;
constexpr double kIdleBonusFactor = 50;
// One stone per 1200 seconds, before the stageStoneUp stat multiplies it.
constexpr double kSecondsPerIdleStone = 1200;

// Ties the call to an existing account. An unknown id and a wrong key get the same answer, and a
// block is reported only once the key has matched. SetPlayer comes last, so a refused login leaves
// no player set here.
void Admit(Call& call) {
    const auto account = call.accounts.LoadByUserId(call.request.Text("userId"));
    const std::string& key = call.request.Text("loginKey");
    Require(account && SecretsEqual(key, account->userInfo.loginKey),
            "계정을 찾을 수 없거나 로그인 키가 맞지 않습니다.");
    Require(!account->blocked, "gameBlock");
    call.SetPlayer(account);
}

// An empty user id asks for a new account; any other must pass Admit. Either way the steps below
// work on call.Player(), and the reply is built only after days and PVP have been brought up to
// date.
void NewLogin(Call& call) {
    const bool first = call.request.Text("userId").empty();
    if (first)
        CreateAccount(call);
    else
        Admit(call);

    Account& account = call.Player();
    NoteVisit(account, call.now);
    const int days = UnsettledDays(account, call.now);
    // All the missed days are settled in one go here, unlike CheckAttendance, which settles one.
    if (days > 0) SettleDays(call, days);
    ClosePvpDay(account, call.dice, call.now);

    UserInfo& info = account.userInfo;
    // Each login replaces the token, and this must happen before the record is copied for the
    // reply.
    info.httpToken = NewSecret();
    if (info.notice && info.notice->untilDate <= call.now) info.notice.reset();
    Json record = ToWire(info);
    // The fields are removed from the outgoing copy only; the account keeps its values.
    for (const char* clientsOwn : {"goldForSync", "ingotForSync", "statAllAdd"}) record.Erase(clientsOwn);

    call.Reply("first", first);
    call.Reply("userInfo", record);
    call.Reply("mails", account.mails);
    call.Reply("serverTime", call.now);
    call.Reply("pvpNum", PvpDayKey(call.now));
    call.Reply("isAttendance", first || days > 0);
    call.MarkClientUpToDate();
}

void GetOffLineReward(Call& call) {
    UserInfo& info = call.Info();
    // The smallest of the client's figure, the absence on record and the cap counts, so the
    // client's figure can lower the pay but not raise it.
    const double seconds =
        std::min({call.request.Number("elapsedTime"), call.Player().unpaidAbsence, kMaxOffLineSeconds});
    Require(seconds > kShortestAbsence && info.clearedStageNum >= 1, "받을 보상이 없습니다.");
    // The whole absence is used up, even when the cap or the client's figure means that only part
    // of it is paid.
    call.Player().unpaidAbsence = 0;

    const int bonusCount = static_cast<int>(seconds / kSecondsPerIdleBonus);
    // A bonus win is already among the ordinary wins, so it adds 49 more and not 50. For 7200
    // seconds that is 240 wins and 2 bonuses, or 240 + 98 = 338.
    const double wins = std::trunc(seconds / kSecondsPerIdleWin) + bonusCount * (kIdleBonusFactor - 1);
    // Returns the truncated amount that it granted, so the reply shows exactly what was paid.
    const auto pay = [&](RewardType type, double amount) {
        Grant(call, {type, std::trunc(amount)});
        return std::trunc(amount);
    };
    const auto payWins = [&](RewardType type) {
        return pay(type, wins * StagePay(info, type, info.clearedStageNum, Boost::Ignored));
    };
    call.Reply("addGold", payWins(RewardType::gold));
    call.Reply("addIngot", payWins(RewardType::ingot));
    call.Reply("addStone",
               pay(RewardType::stone, seconds / kSecondsPerIdleStone * UserStatOf(info, UserStat::stageStoneUp)));
    payWins(RewardType::exp);
    call.Reply("elapsedTime", seconds);
    call.Reply("bonusCount", bonusCount);
}

void CheckAttendance(Call& call) {
    RequireDue(UnsettledDays(call.Player(), call.now) > 0, "오늘은 이미 출석했습니다.");
    // A running client counts one day, however long it was suspended.
    SettleDays(call, 1);
    call.Withhold("attendanceDay");
}

void RefillBattleTicket(Call& call) {
    UserInfo& info = call.Info();
    const int room = MaxBattleTickets(info) - info.battleTicket;
    // Counts whole intervals only, and saturates so that a very long gap still fits an int.
    const int due = SaturateTo<int>(call.now.SecondsSince(info.refillBattleTime) / GameConst::RefillBattleTicketTime);
    // The client may claim fewer tickets than are due but never more. With full tickets there is
    // no room, the count falls below 1 and the call is refused.
    const int count = std::min({call.request.Int("completeCount", 1), due, room});
    RequireDue(count >= 1);

    info.battleTicket += count;
    // Filling up restarts the clock; otherwise it moves on by the paid intervals, so the started
    // one is not lost. After 2.5 intervals with 2 tickets paid and room left, half an interval
    // still counts.
    info.refillBattleTime =
        count == room ? call.now : info.refillBattleTime.AddSeconds(count * GameConst::RefillBattleTicketTime);
    call.Withhold("battleTicket");
    call.Reply("applyCompleteCount", count);
    call.Reply("refillBattleTime", info.refillBattleTime);
}

void CalcPvpResult(Call& call) {
    // The client names the PVP day it believes has begun, and a key that differs from the server's
    // current one is refused.
    RequireDue(call.request.Int("pvpNum") == PvpDayKey(call.now), "정산할 시간이 아닙니다.");
    if (const auto mail = ClosePvpDay(call.Player(), call.dice, call.now)) call.Reply("mail", *mail);
    call.Reply("pvpLeague", call.Info().pvpLeague);
}

const Action kActions[] = {
    {"/newLogin", NewLogin, Access::Anyone}, {"/getOffLineReward", GetOffLineReward},
    {"/checkAttendance", CheckAttendance},   {"/refillBattleTicket", RefillBattleTicket},
    {"/calcPVPResult", CalcPvpResult},
};

}  // namespace
}  // namespace lantern::standin
