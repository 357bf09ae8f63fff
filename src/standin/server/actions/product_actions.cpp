// The product shop: gems, store receipts and rewarded videos.

#include "game/foundation/rules/tables/csv_reader.h"
#include "game/foundation/rules/tables/shop_csv_data.h"
#include "game/profile/rules/calendar.h"
#include "game/profile/rules/purchase_rules.h"
#include "game/shell/rules/product_prices.h"
#include "standin/server/action.h"
#include "standin/server/days.h"
#include "standin/server/items.h"
#include "standin/server/rewards.h"

namespace lantern::standin {
namespace {

// Sells the shop's products against gems, store receipts or watched videos, and delivers what they
// contain. BuyProduct drives the rest: it looks up the product, checks the sale limits, takes the
// payment that the price type calls for, delivers the rewards and books the purchase. The limits
// are read from the counters in the player's record, so booking has to follow every delivery.
constexpr std::size_t kLongestReceipt = 16384;
constexpr int kBoxLeastGrade = 2;

void RequireOnSale(const Call& call, const ShopCsvData& product) {
    Require(IsOnSale(product, call.now), "판매 중인 상품이 아닙니다.");

    const int bought = call.Info().purchasedProducts.ValueOr(product.productId, 0);
    // The default of -1 tells a product without an entry from one whose counter stands at 0. Tests
    // for a counter below 0 thus mean "no entry at all".
    const int counter = call.Info().periodProducts.ValueOr(product.productId, -1);
    // For this and the other numeric limits, a value below 1 means that the limit does not apply.
    Require(product.limitCount < 1 || bought < product.limitCount, "더 이상 구입할 수 없습니다.");
    Require(product.period < 1 || counter < 0, "이미 적용중입니다.");
    Require(product.monthlyLimit < 1 || counter < product.monthlyLimit, "이번 달에는 더 이상 구입할 수 없습니다.");
    Require(!IsSoldOutToday(call.Info(), product), "오늘은 더 이상 구입할 수 없습니다.");
    // The weekly limit is a weekday number held as text, and empty means any day. On the right
    // day, an existing counter still blocks a second purchase.
    Require(
        product.weeklyLimit.empty() || (CsvReader::getInt(product.weeklyLimit) == call.now.DayOfWeek() && counter < 0),
        "오늘은 구입할 수 없습니다.");
    Require(call.Info().periodProducts.ValueOr(product.productId + "_count", 0) < 1, "이미 적용중입니다.");
}

void PayGems(UserInfo& info, const ShopCsvData& product) {
    Require(info.clearedStageNum >= kGemShopStage, "스테이지 2에서 승리해야 구입할 수 있습니다.");
    Spend(info, RewardType::dia, GemPrice(info, product));
}

/// The stand-in has no store to ask, so it takes any receipt, once.
void PayReceipt(Call& call) {
    const std::string& receipt = call.request.Text("rawreceipt", kLongestReceipt);
    Require(!receipt.empty());
    Require(call.accounts.Claim("receipt", receipt, call.Info().userIdx), "alreadyUsed");
}

// Serves as an action of its own, which only checks the waiting time, and as the first step of
// PayVideo, which then restarts that time.
void CheckRewardAd(Call& call) {
    RequireDue(call.now >= RewardAdBlockEnd(call.Info().lastRewardAdTime), "광고를 보려면 시간이 더 지나야 합니다.");
}

void PayVideo(Call& call) {
    CheckRewardAd(call);
    call.Info().lastRewardAdTime = call.now;
    call.Reply("lastRewardAdTime", call.now);
}

/// Items come from one of the two level ranges that the purchase popup offers.
void GiveBoxItems(Call& call, double count) {
    // A request without the flag gets the lower level range.
    const bool upper = call.request.Has("useUp") && call.request.Bool("useUp");
    // The level is read once, so all the items of one purchase come from the same range.
    const int lower = BoxLevel(call.Info());
    for (int given = 1; given <= count; ++given)
        GiveItem(call, RollItem(call.dice, lower + (upper ? kBoxLevelStep : 0), kBoxLeastGrade));
}

void Deliver(Call& call, const ShopCsvData& product) {
    // A product that runs for a period skips the reward loop below; MailDailyShare handles it
    // instead.
    if (product.period >= 1) return MailDailyShare(call, product);
    for (const TOLReward& reward : product.rewards) {
        // For items the amount is a number of separate rolls, each with its own result, and not a
        // quantity to grant.
        if (reward.type == RewardType::item)
            GiveBoxItems(call, reward.amount);
        else
            Grant(call, reward);
    }
}

void BuyProduct(Call& call) {
    UserInfo& info = call.Info();
    const ShopCsvData& product = call.request.Lookup("productId", ShopCsvData::dict);
    // A used receipt is reported before any limit, so that the client stops presenting it.
    if (product.priceType == ShopCsvData::PriceType::cash) PayReceipt(call);
    RequireOnSale(call, product);
    // Gems and videos are charged only after the limits have passed.
    if (product.priceType == ShopCsvData::PriceType::dia) PayGems(info, product);
    if (product.priceType == ShopCsvData::PriceType::ad) PayVideo(call);

    // Cap and fullness are noted before delivery and booking, since the purchase itself may raise
    // the cap. RefillBattleTicket counts from refillBattleTime, so a stale time would pay out the
    // whole full period at once.
    const int ticketCap = MaxBattleTickets(info);
    const bool ticketsWereFull = info.battleTicket >= ticketCap;
    Deliver(call, product);
    // Booking may name a reward counter, which then goes up by one; without a name nothing more is
    // added.
    if (const auto counter = BookPurchase(info, product).rewardUpCounter) AddRewardUpCount(info, *counter, 1);
    call.Withhold("totalPurchasedCash");

    // The time spent at the old cap earns no tickets.
    if (ticketsWereFull && MaxBattleTickets(info) > ticketCap) {
        info.refillBattleTime = call.now;
        call.Reply("refillBattleTime", call.now);
    }
}

const Action kActions[] = {
    {"/buyProduct", BuyProduct},
    {"/checkRewardAd", CheckRewardAd},
};

}  // namespace
}  // namespace lantern::standin
