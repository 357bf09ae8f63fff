#pragma once

namespace lantern {

struct BattleUserInfo;

/// Winning this stage opens PVP.
inline constexpr int kPvpOpenStage = 12;
inline constexpr int kOpponentCardCount = 3;
/// In gems.
inline constexpr int kBattleTicketRefillPrice = 100;
/// The "idx" that starts a continuous battle instead of one against a card.
inline constexpr int kContinuousBattleIdx = 99;

/// Throws unless a card and a battle can be built from this record. Call it as soon as a reply brings one.
void CheckOpponent(const BattleUserInfo& opponent);

}  // namespace lantern
