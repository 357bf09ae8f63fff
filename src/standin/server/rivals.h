#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/profile/rules/user_info.h"

namespace lantern::standin {

/// A player as the rankings know one.
struct Rival {
    /// Negative for a generated player.
    int userIdx = 0;
    std::string userNickName;
    int clearedStageNum = 0;
    int clearedDungeonNum = 0;
    int pvpPoint = 0;
    int victory = 0;
    int defeat = 0;
};

/// The generated players who keep the player company. They are the same on every server and in every run.
const std::vector<Rival>& Rivals();
/// Without a PVP record, which the account's `UserInfo` does not hold.
Rival AsRival(const UserInfo& info);

/// The player among the generated players, by one score. The player wins ties.
class Standings {
public:
    struct Place {
        /// From 1.
        int rank;
        Rival rival;
    };

    Standings(const Rival& player, int Rival::*score);

    const std::vector<Place>& All() const { return places_; }
    int PlayerRank() const { return playerRank_; }
    std::span<const Place> Top() const;
    /// The player with a few neighbours on either side.
    std::span<const Place> AroundPlayer() const;

private:
    std::vector<Place> places_;
    int playerRank_ = 0;
};

}  // namespace lantern::standin
