/*
 * Tests purchases: which products can be bought when, what they cost and pay, and how receipts are
 * honoured. Requests are built by Order(), and the clock is moved to reach weekdays, new days and
 * six-hour blocks. Limits and used receipts carry over between the steps, so their order matters.
 */
#include "game/foundation/rules/tables/shop_csv_data.h"
#include "game/modes/rules/stage_rewards.h"
#include "standin/server_fixture.h"

namespace lantern::standin {
namespace {

constexpr double kDay = 86400;

// The receipt field is left out when no receipt is given, as for products paid with gems or a
// video. The result can be extended with further fields through Set().
Json Order(std::string_view productId, std::string_view receipt = "") {
    Json order = Json::Object({{"productId", productId}});
    return receipt.empty() ? order : order.Set("rawreceipt", receipt);
}

using ProductActions = ServerTest;

TEST_F(ProductActions, EveryProductCanBeBoughtOnItsDay) {
    Join("advanced");
    for (const auto& [id, product] : ShopCsvData::dict) {
        // An empty limit means any day. Otherwise the clock moves on one day at a time until the
        // weekday matches, and the purchase must be refused on the days before.
        while (!product.weeklyLimit.empty() && std::to_string(now.DayOfWeek()) != product.weeklyLimit) {
            Refused("/buyProduct", Order(id));
            Pass(kDay);
        }
        // A receipt of its own for each product keeps the refusal of used receipts out of this
        // test.
        Accepted("/buyProduct", Order(id, "receipt for " + id));
        const bool once =
            product.limitCount == 1 || product.period > 0 || !product.weeklyLimit.empty() || id.ends_with("reward_up");
        // The receipt is new, so the refusal must come from the product's limit.
        if (once) Refused("/buyProduct", Order(id, "another receipt"));
    }
}

TEST_F(ProductActions, GemPricesRiseUntilTheDaysLimit) {
    Join();
    // The prices of one day are 300, 600 and 1200. From 2099 the first two leave 1199, one gem
    // short of the third.
    Edit([](UserInfo& info) { info.dia = 2099; });
    EXPECT_EQ(Refused("/buyProduct", Order("etc_gold_pack")), "스테이지 2에서 승리해야 구입할 수 있습니다.");
    Edit([](UserInfo& info) { info.clearedStageNum = 2; });
    EXPECT_EQ(Accepted("/buyProduct", Order("etc_gold_pack")).At("updateUserInfo"),
              Json::Object({{"gold", StageGold(2) * 1800}, {"dia", 1799}}));
    EXPECT_EQ(Accepted("/buyProduct", Order("etc_gold_pack")).At("updateUserInfo").At("dia"), Json(1199));
    EXPECT_EQ(Refused("/buyProduct", Order("etc_gold_pack")), "보석이 부족합니다.");
    Edit([](UserInfo& info) { info.dia = 5000; });
    Accepted("/buyProduct", Order("etc_gold_pack"));
    EXPECT_EQ(Refused("/buyProduct", Order("etc_gold_pack")), "오늘은 더 이상 구입할 수 없습니다.");
    Pass(kDay);
    Accepted("/checkAttendance");
    // After the third purchase 3800 gems were left, and the price is back at 300.
    EXPECT_EQ(Accepted("/buyProduct", Order("etc_gold_pack")).At("updateUserInfo").At("dia"), Json(3500));
}

TEST_F(ProductActions, AReceiptCountsOnceAndOnlyWhenItWasHonoured) {
    Join("stage20");
    Refused("/buyProduct", Order("dia_500"));
    // The box brings six items. With 45 held they would make 51, while the 44 after the next edit
    // end at 50.
    Edit([](UserInfo& info) { info.items.resize(45, info.items[0]); });
    EXPECT_EQ(Refused("/buyProduct", Order("sale_itemBox", "paid")), "인벤토리에 빈칸이 부족합니다.");

    Edit([](UserInfo& info) { info.items.pop_back(); });
    // The same receipt is accepted now, because the refused attempt did not use it up.
    const Json reply = Accepted("/buyProduct", Order("sale_itemBox", "paid").Set("useUp", true));
    const auto items = FromJson<std::vector<ItemInfo>>(reply.At("items"));
    ASSERT_EQ(items.size(), 6U);
    for (const ItemInfo& item : items) EXPECT_TRUE(item.level == 25 && item.grade >= 2);
    EXPECT_FALSE(reply.At("updateUserInfo").Has("totalPurchasedCash"));
    EXPECT_EQ(Refused("/buyProduct", Order("sale_itemBox", "paid")), "alreadyUsed");

    Join();
    // A used receipt stays used for another account and another product.
    EXPECT_EQ(Refused("/buyProduct", Order("dia_500", "paid")), "alreadyUsed");
}

TEST_F(ProductActions, APeriodProductPaysEachOfItsDaysEvenWhileThePlayerIsAway) {
    Join();
    EXPECT_EQ(Accepted("/buyProduct", Order("premium_stone_7", "first")).At("mails").Items().size(), 1U);
    Pass(30 * kDay);
    EXPECT_TRUE(Login().At("isAttendance").AsBool());
    // One mail came with the purchase and six more were delivered by the login after 30 days. The
    // period is over by then, so the product can be bought again.
    EXPECT_EQ(std::ranges::count(Stored()->mails, ShopCsvData::dict.At("premium_stone_7").name, &MailInfo::title), 7);
    Accepted("/buyProduct", Order("premium_stone_7", "second"));
}

TEST_F(ProductActions, OneVideoPaysInEachSixHourBlock) {
    Join();
    Accepted("/checkRewardAd");
    EXPECT_EQ(FromJson<DateTime>(Accepted("/buyProduct", Order("ad_dia")).At("lastRewardAdTime")), now);
    // The first block began at noon, so one second is missing until the next one at 18:00.
    Pass(6 * 3600 - 1);
    Refused("/buyProduct", Order("ad_dia"));
    EXPECT_TRUE(Post("/checkRewardAd").Has("serverTime"));
    Pass(1);
    Accepted("/buyProduct", Order("ad_dia"));
}

}  // namespace
}  // namespace lantern::standin
