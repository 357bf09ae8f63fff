/*
 * Moves currencies, items, experience and mails in and out of an account. The table of purses ties
 * a reward type to its field in UserInfo, and both Spend and Grant change that field through Add.
 * Types without a purse are handled by the switch in Grant, where a pack is priced by StagePay and
 * granted again as its content.
 */
#include "standin/server/rewards.h"

#include "game/character/rules/account_stats.h"
#include "game/character/rules/adventure_rules.h"
#include "game/character/rules/growth_rules.h"
#include "game/foundation/rules/game_const.h"
#include "game/modes/rules/stage_rewards.h"
#include "game/profile/rules/purchase_rules.h"
#include "standin/server/items.h"

namespace lantern::standin {
namespace {

using enum TOLReward::Type;

// Not a hard limit: with no claimed mail to remove, the list grows past it.
constexpr std::size_t kKeptMails = 50;

/// Where an account keeps a kind of reward: as an amount or as a count.
struct Purse {
    RewardType type;
    // Exactly one of the two pointers is set in each row. Add and Spend test this one and
    // otherwise use `count`, so a row with neither would dereference null.
    double UserInfo::*amount;
    int UserInfo::*count;
    std::string_view shortage;
};

constexpr Purse kPurses[] = {
    {gold, &UserInfo::gold, nullptr, "골드가 부족합니다."},
    {ingot, &UserInfo::ingot, nullptr, "강화석이 부족합니다."},
    {artifactFragment, &UserInfo::artifactFragment, nullptr, "유물 조각이 부족합니다."},
    {runeCoin, &UserInfo::runeCoin, nullptr, "룬조각이 부족합니다."},
    {dia, nullptr, &UserInfo::dia, "보석이 부족합니다."},
    {stone, nullptr, &UserInfo::stone, "영혼석이 부족합니다."},
    {highStone, nullptr, &UserInfo::highStone, "상급 영혼석이 부족합니다."},
    {itemShopTicket, nullptr, &UserInfo::itemShopTicket, "장비상점 티켓이 부족합니다."},
    {pvpCharge, nullptr, &UserInfo::battleTicket, "PVP 티켓이 부족합니다."},
    {dungeonTicket, nullptr, &UserInfo::dungeonTicket, "던전 열쇠가 부족합니다."},
    {resetTicket, nullptr, &UserInfo::resetTicket, "영혼 초기화 물약이 부족합니다."},
    {petLottoTicket, nullptr, &UserInfo::petLottoTicket, "펫조각 뽑기 주머니가 부족합니다."},
    {petSelectTicket, nullptr, &UserInfo::petSelectTicket, "펫조각 선택권이 부족합니다."},
};

const Purse* FindPurse(RewardType type) {
    const auto* found = std::ranges::find(kPurses, type, &Purse::type);
    return found == std::end(kPurses) ? nullptr : found;
}

// A count takes only the whole part of the amount, so 0.05 adds nothing. The sum is made as a
// double, which cannot overflow as an int would before SaturateTo narrows it.
void Add(UserInfo& info, const Purse& purse, double amount) {
    // JSON has no infinity, so an account that reached it could not be read back.
    if (purse.amount)
        info.*purse.amount = std::min(info.*purse.amount + amount, std::numeric_limits<double>::max());
    else
        info.*purse.count = SaturateTo<int>(info.*purse.count + std::trunc(amount));
}

// Turns packs into wins of the cleared stage: two packs pay 2 * ShopPackageTime wins, with a
// running boost counted. Before any stage is cleared, stage 1 sets the pay. `content` is never a
// pack itself, so the call back into Grant goes no deeper.
void GrantPack(Call& call, RewardType content, double packs) {
    const double pay = StagePay(call.Info(), content, std::max(1, call.Info().clearedStageNum), Boost::Counted);
    Grant(call, {content, pay * GameConst::ShopPackageTime * packs});
}

}  // namespace

void Spend(UserInfo& info, RewardType type, double amount) {
    const Purse* purse = FindPurse(type);
    // A negative price would pay the player. This is a plain Error and not a Refusal, since no
    // shortage of the player's leads here.
    if (!purse || amount < 0) throw Error("{} {} is no price", amount, EnumName(type));
    // A balance equal to the price is enough. Nothing has changed yet when this refuses.
    Require((purse->amount ? info.*purse->amount : info.*purse->count) >= amount, purse->shortage);
    Add(info, *purse, -amount);
}

void Grant(Call& call, const TOLReward& reward) {
    UserInfo& info = call.Info();
    if (const Purse* purse = FindPurse(reward.type)) return Add(info, *purse, reward.amount);
    switch (reward.type) {
        case gold_pack: return GrantPack(call, gold, reward.amount);
        case ingot_pack: return GrantPack(call, ingot, reward.amount);
        case exp_pack: return GrantPack(call, RewardType::exp, reward.amount);
        case RewardType::exp:
        case allExp:
            GiveExpToAll(info, reward.amount);
            // Adds to what the reply already reports, so grants of 100 and 50 in one call are
            // replied as 150.
            return call.Reply("exp", reward.amount + (call.reply.Has("exp") ? call.reply.At("exp").AsDouble() : 0));
        case item:
            // An amount of 2.5 gives two items. If the inventory fills up midway, GiveItem refuses
            // and the whole action is undone, including the items already added.
            for (int count = 1; count <= reward.amount; ++count) GiveItem(call, RollItem(call.dice, TopLevel(info)));
            return;
        default: return;
    }
}

void GiveItem(Call& call, const Shared<ItemInfo>& given, std::string_view replyKey) {
    Require(std::ssize(call.Info().items) < GameConst::MaxItemCount, "인벤토리에 빈칸이 부족합니다.");
    call.Info().items.push_back(given);
    call.Append(replyKey, given);
}

void GiveExp(CharacterInfo& character, double amount) {
    // The gain comes first, so that unlocking sees the character as it is afterwards.
    GainExp(character, amount);
    UnlockAdventures(character);
}

void GiveExpToAll(UserInfo& info, double amount) {
    for (const auto& character : info.myCharacters) GiveExp(*character, amount);
}

MailInfo SendMail(Account& account, DateTime now, std::string title, std::string message,
                  std::vector<TOLReward> rewards) {
    // Only claimed mails make room, so that no reward is lost.
    const auto claimed = std::ranges::find(account.mails, MailInfo::kClaimed, &MailInfo::state);
    // New mails go to the end, so the claimed one found first is the oldest. At most one is
    // removed for each mail sent.
    if (account.mails.size() >= kKeptMails && claimed != account.mails.end()) account.mails.erase(claimed);
    // The number comes from a counter kept in the account and not from the list's size, so
    // removing a mail never frees its number for another.
    return account.mails.emplace_back(MailInfo{++account.lastMailIdx, std::move(rewards), std::move(title),
                                               std::move(message), MailInfo::kUnclaimed, now});
}

double UserStatOf(const UserInfo& info, UserStat stat) {
    return EffectiveUserStat(AccountStats(info), stat, info.myCharacters);
}

// Multiplies the stage's base by the player's stat. The stat already contains a running boost, so
// ignoring the boost means dividing it out: were the factor 2, a stat of 3 would count as 1.5.
// Without a running boost both modes give the same.
double StagePay(const UserInfo& info, RewardType type, int stage, Boost boost) {
    const std::string counter = RewardUpCounter(type);
    const double stat = UserStatOf(info, RewardUpStat(counter).value());
    const bool takenOff = boost == Boost::Ignored && info.periodProducts.ValueOr(counter, 0) >= 1;
    // Whatever is neither gold nor ingot is paid as experience, so `type` must be one of these
    // three and not a pack.
    const double base = type == gold ? StageGold(stage) : type == ingot ? StageIngot(stage) : StageExp(stage);
    return base * (takenOff ? stat / kRewardUpFactor : stat);
}

}  // namespace lantern::standin
