/*
 * Applies purchases and received goods to the profile already in memory, and answers questions
 * about what was bought. PurchaseProduct lets BookPurchase update userInfo and then carries out
 * the side effects it reports, such as weekday marks and reward-up factors. These are the same
 * marks and factors that RestorePurchaseMarkers rebuilds at login, so the two must agree.
 */
#include "engine/core/record_json.h"
#include "game/foundation/rules/json_object_extension.h"
#include "game/foundation/rules/tables/shop_csv_data.h"
#include "game/modes/stage/stage_system.h"
#include "game/profile/rules/mail_info.h"
#include "game/profile/rules/purchase_rules.h"
#include "game/profile/user.h"

namespace lantern {

void User::PurchaseProduct(const std::string& productId) {
    const BookedPurchase booked = BookPurchase(*userInfo, ShopCsvData::dict.At(productId));
    if (booked.weekday) purchasedWeeklyProducts[*booked.weekday] = true;
    if (booked.rewardUpCounter) AddStageRewardUpCount(*booked.rewardUpCounter, 1);
    if (productId == "etc_speed2x") StageSystem::instance->RefreshGameTimeScale();
    // Raised last, so listeners get the count after booking.
    EventPurchaseProduct.Raise(productId, GetPurchasedProductCount(productId));
}

// Each field is optional, and only the goods present in the reply are applied.
void User::ReceiveGoods(const Json& reply) {
    if (const Json* items = reply.Find("items")) {
        for (const auto& item : FromJson<std::vector<Shared<ItemInfo>>>(*items)) {
            item->SetValues();
            AddItem(item);
        }
    }
    if (reply.Has("exp")) AddAllExp(JSONObjectExtension::GetFieldNumber(reply, "exp"));
    if (const Json* time = reply.Find("refillBattleTime")) SetRefillBattleTime(FromJson<DateTime>(*time));
    if (const Json* newMails = reply.Find("mails")) AddMails(FromJson<std::vector<Shared<MailInfo>>>(*newMails));
}

void User::AddStageRewardUpCount(const std::string& rewardUpCountId, int value) {
    const auto stat = AddRewardUpCount(*userInfo, rewardUpCountId, value);
    if (!stat) return;
    // Only the direction of value matters, not its size: 3 multiplies once, just as 1 does, and -1
    // divides the factor out again.
    userStats[*stat] = value >= 1 ? userStats[*stat] * kRewardUpFactor : userStats[*stat] / kRewardUpFactor;
    CallEventChangeUserStat(*stat);
}

void User::PurchaseLimitItem(const std::string& key, int count) {
    userInfo->periodProducts[key] += count;
}

int User::GetPurchasedProductCount(const std::string& productId) const {
    return userInfo->purchasedProducts.ValueOr(productId, 0);
}

int User::GetPeriodProduct(const std::string& productId) const {
    // Returns -1 for a missing entry, because 0 may be a stored value.
    return userInfo->periodProducts.ValueOr(productId, -1);
}

bool User::IsPurchasedWeeklyProduct(int dayOfWeek) const {
    return purchasedWeeklyProducts.ValueOr(dayOfWeek, false);
}

}  // namespace lantern
