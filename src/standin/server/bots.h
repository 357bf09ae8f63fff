#pragma once

#include "game/character/rules/battle_user_info.h"
#include "standin/server/dice.h"
#include "standin/server/rivals.h"

namespace lantern::standin {

// The line-ups with which the generated players fight.

/// What makes one girl of a bot, always the same. Far smaller than her record, which matters because the account that
/// keeps it is read and written by every action.
struct BotGirl {
    std::string uniqueId;
    int level = 1;
    int grade = 1;
    int upgrade = 0;
    int itemGrade = 0;
    int runeLevel = 0;
    int adventureLevel = 1;
    /// For her items' options.
    int seed = 0;
    RECORD(BotGirl, uniqueId, level, grade, upgrade, itemGrade, runeLevel, adventureLevel, seed)
};

struct Bot {
    /// The `userIdx` of its `Rival`.
    int rivalIdx = 0;
    std::vector<BotGirl> girls;
    std::vector<PetInfo> pets;
    RECORD(Bot, rivalIdx, girls, pets)
};

/// The generated player's own line-up, as large and as far developed as the player's PVP line-up, with about
/// `strength` times its power. It fields other girls than the player's where it can.
Bot MakeBot(const UserInfo& player, const Rival& rival, double strength);

/// The record that the client fights.
BattleUserInfo AsOpponent(const Bot& bot, const Standings::Place& place);

}  // namespace lantern::standin
