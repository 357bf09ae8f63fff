#include "standin/server/pvp_ladder.h"

#include <algorithm>

#include "game/modes/rules/opponent.h"
#include "game/profile/rules/calendar.h"
#include "standin/server/days.h"
#include "standin/server/refusal.h"

namespace lantern::standin {
namespace {

/// Each card draws from a band of the standings this many places deep.
constexpr int kPlacesPerCard = 12;
constexpr std::size_t kHistoryRowsPerDay = 20;

constexpr double kSecondsPerHour = 3600;
/// About six attacks in a day.
constexpr double kAttackChancePerHour = 0.25;
/// A defence holds this much more often for each point that the player leads by, within the bounds below.
constexpr double kHoldPerPoint = 1.0 / 400;
constexpr double kLeastHold = 0.2;
constexpr double kMostHold = 0.8;
constexpr int kDefenceType = 1;

/// Where the PVP day of `time` began.
DateTime PvpDayStart(DateTime time) {
    return ToGameTime(time).AddHours(1).Date().AddHours(-1);
}

/// The first whole hour of the clock after `time`.
DateTime NextHour(DateTime time) {
    constexpr std::int64_t kHour = 3'600'000;
    const std::int64_t milliseconds = time.UnixMilliseconds();
    const std::int64_t floored = milliseconds - ((milliseconds % kHour) + kHour) % kHour;
    return DateTime::FromUnixMilliseconds(floored + kHour, kGameOffsetMinutes);
}

void Defend(Account& account, Dice& dice, DateTime when, DateTime now) {
    PvpState& state = account.State<PvpState>();
    UserInfo& info = account.userInfo;
    const Rival attacker = DrawRivals(dice, PvpStandings(account), 1).front().rival;
    const double hold = std::clamp(0.5 + (info.pvpPoint - attacker.pvpPoint) * kHoldPerPoint, kLeastHold, kMostHold);
    const bool held = dice.Between(0.0, 1.0) < hold;
    info.pvpPoint += DefencePoints(held, info.pvpPoint, attacker.pvpPoint);
    ++(held ? state.victory : state.defeat);
    RecordBattle(account, when, now,
                 {.result = held ? 1 : 0,
                  .type = kDefenceType,
                  .userNickName = attacker.userNickName,
                  .otherPvpPoint = attacker.pvpPoint});
}

}  // namespace

PvpState& OpenPvp(Call& call) {
    Require(call.Info().clearedStageNum >= kPvpOpenStage, "아직 PVP를 할 수 없습니다.");
    return call.Player().State<PvpState>();
}

Standings PvpStandings(Account& account) {
    const PvpState& state = account.State<PvpState>();
    Rival player = AsRival(account.userInfo);
    player.victory = state.victory;
    player.defeat = state.defeat;
    return {player, &Rival::pvpPoint};
}

std::vector<Standings::Place> DrawRivals(Dice& dice, const Standings& standings, int count) {
    auto others = standings.All();
    others.erase(others.begin() + standings.PlayerRank() - 1);
    const int depth = count * kPlacesPerCard;
    const int first = std::clamp(standings.PlayerRank() - 1 - depth / 2, 0, static_cast<int>(others.size()) - depth);
    std::vector<Standings::Place> drawn;
    for (int band = 0; band < count; ++band)
        drawn.push_back(others[first + band * kPlacesPerCard + dice.Between(0, kPlacesPerCard - 1)]);
    return drawn;
}

/// Beating a better placed rival gains more, and losing to one costs less.
int AttackPoints(bool won, int points, int rivalPoints) {
    const int lead = std::clamp((rivalPoints - points) / 5, -10, 10);
    return won ? 20 + lead : -std::min(points, 10 - lead / 2);
}

/// Half as much as an attack, as the player did not choose the fight.
int DefencePoints(bool won, int points, int rivalPoints) {
    return AttackPoints(won, points, rivalPoints) / 2;
}

void RecordBattle(Account& account, DateTime when, DateTime now, BattlePVPHistoryInfo row) {
    auto& history = account.State<PvpState>().history;
    const int day = PvpDayKey(when);
    const int yesterday = PvpDayKey(now.AddDays(-1));
    std::erase_if(history, [&](const PastBattle& battle) { return battle.pvpDay < yesterday; });
    row.rank = PvpStandings(account).PlayerRank();
    row.pvpPoint = account.userInfo.pvpPoint;
    history.insert(history.begin(), {day, std::move(row)});
    // The oldest row of the day goes when the day has too many.
    if (std::ranges::count(history, day, &PastBattle::pvpDay) > static_cast<std::ptrdiff_t>(kHistoryRowsPerDay)) {
        const auto oldest = std::ranges::find(history.rbegin(), history.rend(), day, &PastBattle::pvpDay);
        history.erase(std::next(oldest).base());
    }
}

void SettleDefences(Account& account, Dice& dice, DateTime now) {
    if (account.userInfo.clearedStageNum < kPvpOpenStage) return;
    PvpState& state = account.State<PvpState>();
    // Nobody attacks before the player has come to PVP.
    if (state.defendedUntil == DateTime()) {
        state.defendedUntil = now;
        return;
    }
    const bool dayOpen = account.settledPvpNum < PvpDayKey(now);
    const DateTime until = dayOpen ? std::min(now, PvpDayStart(now)) : now;
    const DateTime from = std::max(state.defendedUntil, PvpDayStart(now).AddDays(-1));
    for (DateTime hour = NextHour(from); hour <= until; hour = hour.AddSeconds(kSecondsPerHour)) {
        if (dice.Between(0.0, 1.0) >= kAttackChancePerHour) continue;
        // Within the hour, but after whatever the history already holds and before the hour ends, so that an
        // attack in the last hour of a PVP day stays in that day.
        const DateTime earliest = std::max(hour.AddSeconds(-kSecondsPerHour), state.defendedUntil);
        constexpr double kMillisecond = 0.001;
        Defend(account, dice, earliest.AddSeconds(dice.Between(0.0, hour.SecondsSince(earliest) - kMillisecond)), now);
    }
    state.defendedUntil = std::max(state.defendedUntil, until);
}

std::optional<MailInfo> ClosePvpDay(Account& account, Dice& dice, DateTime now) {
    SettleDefences(account, dice, now);
    auto mail = SettlePvpDay(account, now);
    SettleDefences(account, dice, now);
    return mail;
}

}  // namespace lantern::standin
