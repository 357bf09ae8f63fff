#pragma once

#include <optional>

#include "game/modes/rules/ranking_rows.h"
#include "game/profile/rules/mail_info.h"
#include "standin/server/bots.h"
#include "standin/server/call.h"

// The player's PVP record: standings, battle history, and the attacks of the generated players.

namespace lantern::standin {

struct PastBattle {
    int pvpDay = 0;
    BattlePVPHistoryInfo row;
    RECORD(PastBattle, pvpDay, row)
};

struct PvpState {
    static constexpr auto kKey = "pvp";
    static constexpr int kNoBattle = -1;
    /// Empty until the lobby asks for new ones.
    std::vector<Bot> cards;
    /// The "idx" of the battle that was started and has not ended, and whom a card's battle is against.
    int battleIdx = kNoBattle;
    int rivalIdx = 0;
    /// Of attacks and defences together.
    int victory = 0;
    int defeat = 0;
    /// Newest first.
    std::vector<PastBattle> history;
    /// The hours up to here have had their attacks. The zero date until the player first comes to PVP.
    DateTime defendedUntil;
    RECORD(PvpState, cards, battleIdx, rivalIdx, victory, defeat, history, defendedUntil)
};

/// Refuses while PVP is closed to the player.
PvpState& OpenPvp(Call& call);

/// The player among the generated players by PVP points.
Standings PvpStandings(Account& account);

/// One rival from each of `count` bands of the standings that lie around the player, the best placed first.
std::vector<Standings::Place> DrawRivals(Dice& dice, const Standings& standings, int count);

/// What the player's points do on a battle against a rival with `rivalPoints`, attacking or defending.
int AttackPoints(bool won, int points, int rivalPoints);
int DefencePoints(bool won, int points, int rivalPoints);

/// Adds a battle that ended at `when` to the history, with the player's points and rank as they are now.
void RecordBattle(Account& account, DateTime when, DateTime now, BattlePVPHistoryInfo row);

/// Lets the generated players attack in the hours gone by since the last call, but not past the end of a PVP day
/// that is still to be settled. Each whole hour of the clock has the same chance of one attack, however often the
/// account is touched, and only the hours of this PVP day and the one before count.
void SettleDefences(Account& account, Dice& dice, DateTime now);

/// Closes the PVP day unless that is done, after the attacks that came before its end: sets the league and gives the
/// mail that pays for it.
std::optional<MailInfo> ClosePvpDay(Account& account, Dice& dice, DateTime now);

}  // namespace lantern::standin
