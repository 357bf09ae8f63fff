/*
 * Lays the products of one category out on a pool of cards. Each refresh walks the shop table,
 * fills the cards in table order, clones the template when they run out and hides what is left
 * over. Purchases, attendance and changes to the stats that packs depend on start it again.
 */
#include "game/shell/shop/shop_view.h"

#include "engine/scene/instantiate.h"
#include "game/profile/user.h"
#include "game/shell/rules/product_prices.h"
#include "game/shell/shop/product_offer.h"
#include "game/shell/shop/shop_item.h"

namespace lantern {
namespace {

using enum UserStat;

constexpr UserStat kPackStats[] = {stageGoldUp,    stageExpUp,    stageIngotUp,    multiplyIngot,
                                   stageGoldUpBy6, stageExpUpBy6, multiplyIngotBy6};

/// Only the first limit that a product has counts.
bool IsWithinLimit(const ShopCsvData& product, DateTime now) {
    // With a limitCount of 2 and a weekly day, only the count decides. A period product is listed
    // while its value is negative, so 0 already hides it, whereas a monthlyLimit of 3 admits
    // values up to 2.
    const User& user = *User::instance;
    if (product.limitCount >= 1) return user.GetPurchasedProductCount(product.productId) < product.limitCount;
    if (product.period >= 1) return user.GetPeriodProduct(product.productId) < 0;
    if (!product.weeklyLimit.empty()) return IsOfferOfTheDay(product, now);
    if (product.monthlyLimit >= 1) return user.GetPeriodProduct(product.productId) < product.monthlyLimit;
    return true;
}

}  // namespace

REGISTER_COMPONENT(ShopView);

void ShopView::Awake() {
    User& user = *User::instance;
    user.EventPurchaseProduct.Add(this, [this](const auto&, int) { RefreshShopItems(); });
    user.eventAttendance.Add(this, &ShopView::RefreshShopItems);
    user.EventChangeUserStat.Add(this, [this](UserStat stat, double) {
        if (std::ranges::count(kPackStats, stat) > 0) RefreshShopItems();
    });
}

void ShopView::RefreshShopItems() {
    const DateTime now = User::instance->GetModServerTime();
    const Ref<GameObject> content = Owner().Child(0)->Child(0);
    int filled = 0;
    bool anyListed = false;
    for (const auto& [id, product] : ShopCsvData::dict) {
        if (product.category != category || !IsOnSale(product, now)) continue;
        // With 3 cards and 5 products, two are cloned. The template itself must exist, as it is
        // the source.
        if (filled == content->ChildCount()) Instantiate(content->Child(0), {.parent = content});
        ShopItem& card = *content->Child(filled++)->GetComponent<ShopItem>();
        // Comes before SetComplete, since it enables the button and writes the price that
        // SetComplete replaces.
        card.SetData(product);

        const bool listed = IsWithinLimit(product, now);
        anyListed |= listed;
        if (!listed && product.limitCount >= 1 && category == ShopCsvData::Category::etc) {
            card.SetComplete();
        } else {
            card.Owner().SetActive(listed);
        }
    }
    while (filled < content->ChildCount()) content->Child(filled++)->SetActive(false);
    // Cards marked as bought do not count as listed, so this can show beside them.
    if (itemNone) itemNone->SetActive(!anyListed);
}

}  // namespace lantern
