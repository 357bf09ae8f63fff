#pragma once

#include "game/character/rules/stat_types.h"
#include "standin/server/call.h"

// Paying and being paid. Currencies reach the client as a patch; the rest goes under its own key of the reply.

namespace lantern::standin {

using RewardType = TOLReward::Type;

/// Takes a currency or tickets. Refuses, naming what is short.
void Spend(UserInfo& info, RewardType type, double amount);

/// Gives any kind of reward. Experience goes to every character and is replied as "exp"; items are replied as
/// "items" and refuse when they do not fit. Kinds that a purchase record alone puts in force give nothing here.
void Grant(Call& call, const TOLReward& reward);

/// Appends to the inventory, and to the reply's list `replyKey`. Refuses when the inventory is full.
void GiveItem(Call& call, const Shared<ItemInfo>& given, std::string_view replyKey = "items");

/// Levels up and unlocks adventures, as the client will. Neither adds to the reply.
void GiveExp(CharacterInfo& character, double amount);
void GiveExpToAll(UserInfo& info, double amount);

/// Adds an unclaimed mail. It must not hold experience, which a claim cannot report.
MailInfo SendMail(Account& account, DateTime now, std::string title, std::string message,
                  std::vector<TOLReward> rewards);

/// The account stat as the client's screens read it, with a running boost.
double UserStatOf(const UserInfo& info, UserStat stat);

enum class Boost { Counted, Ignored };

/// What one win of `stage` pays this player in gold, ingots or experience.
double StagePay(const UserInfo& info, RewardType type, int stage, Boost boost);

}  // namespace lantern::standin
