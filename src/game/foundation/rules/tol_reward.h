#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/enum.h"
#include "engine/core/fields.h"

namespace lantern {

/// A kind of reward and how many of it. Tables, stages, dungeons and mails all speak of rewards this way.
struct TOLReward {
    MEMBER_ENUM(Type, none, gold, dia, exp, item, material, soulTicket, stone, itemShopTicket, ingot, artifactFragment,
                cash, allExp, pvpCharge, gold_pack, exp_pack, ingot_pack, gold_reward_up, exp_reward_up,
                ingot_reward_up, etc, runeCoin, dungeonTicket, resetTicket, speed2x, dungeonSpeed, petLottoTicket,
                petSelectTicket, itemShopExpand, highStone);
    /// How an adventure's reward or bonus grows with its level.
    MEMBER_ENUM(IncreaseType, pow, add, add10x);

    Type type = Type::none;
    double amount = 0;
    std::string id;
    RECORD(TOLReward, type, amount, id)

    TOLReward() = default;
    TOLReward(Type type, double amount, std::string id = {}) : type(type), amount(amount), id(std::move(id)) {}

    /// What the player calls a kind; empty for the kinds without a name.
    static std::string_view TypeName(Type type);

    /// "골드 +80" for `x` to the power `y`, times `multiply`, times the amount. Gems and equipment-shop
    /// tickets that do not grow (`x` is 0) show their exact count.
    std::string GetRewardText(double multiply, double x, double y, bool useTypeName) const;

    bool operator==(const TOLReward&) const = default;
};

}  // namespace lantern
