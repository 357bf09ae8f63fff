/*
 * Drives the shop through its interface and checks which cards are listed, what they show and how
 * the reward of a video is claimed. The product table is static: SetUp takes every row off sale,
 * and Stock puts single rows back on the page that Cards reads. After an edit the tests refresh
 * the page with TurnTheDay or by opening the shop, and only then look at it. Requests wait until a
 * test replies with Answer, so the replies follow the order in which the client asks.
 */
#include "engine/ui/text.h"
#include "game/foundation/rules/tables/shop_csv_data.h"
#include "game/modes/modes_fixture.h"
#include "game/shell/shop/shop_item.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Category = ShopCsvData::Category;

/// A shop that sells only what the test stocks, on its first page. It is Wednesday noon.
class ProductShop : public ModesTest {
protected:
    void SetUp() override {
        LogIn();
        for (auto& [id, product] : ShopCsvData::dict) product.sale = 0;
    }
    // Gives the live row of the table, not a copy, so that a test can go on changing it. The
    // category is forced because Cards looks at Page_etc alone.
    static ShopCsvData& Stock(const std::string& id) {
        ShopCsvData& product = ShopCsvData::dict.At(id);
        product.sale = 1;
        product.category = Category::etc;
        return product;
    }
    // Looked up afresh at each call, since a refresh may hide cards or give them to other
    // products.
    static std::vector<Ref<ShopItem>> Cards() {
        return Ui("ShopFrame/Frame/Page_etc").GetComponentsInChildren<ShopItem>();
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& card : Cards()) names.push_back(card->textName->text);
        return names;
    }
    static void TurnTheDay() { User::instance->eventAttendance.Raise(); }
};

TEST_F(ProductShop, ListsByWindowAndLimitAndHidesTheCardsLeftOver) {
    using Row = ShopCsvData;
    struct Case {
        const char* what;
        void (*change)(Row&);
        bool listed;
    };
    // Noon here is 03:00 UTC, so a start at 02:00Z has passed and one at 04:00Z has not. Two
    // pieces count as bought: a monthly limit of 3 leaves one, a limit of 2 leaves none. A start
    // that can't be read counts as begun, an end that can't be read as over.
    const Case cases[] = {
        {"plain", [](Row&) {}, true},
        {"off sale", [](Row& row) { row.sale = 0; }, false},
        {"bad start", [](Row& row) { row.fromDate = "soon"; }, true},
        {"bad end", [](Row& row) { row.untilDate = "never"; }, false},
        {"begun", [](Row& row) { row.fromDate = "2026-03-11T02:00:00Z"; }, true},
        {"not begun", [](Row& row) { row.fromDate = "2026-03-11T04:00:00Z"; }, false},
        {"below the month's limit", [](Row& row) { row.monthlyLimit = 3; }, true},
        {"at the month's limit", [](Row& row) { row.monthlyLimit = 2; }, false},
        {"today's", [](Row& row) { row.weeklyLimit = "3"; }, true},
        {"tomorrow's", [](Row& row) { row.weeklyLimit = "4"; }, false},
        {"at the day's limit", [](Row& row) { row.dayLimit = 2; }, true},
        {"running period", [](Row& row) { row.period = 7; }, false},
    };
    // A copy, taken after Stock, so it is already on sale and in the right category.
    const Row plain = Stock("etc_resetTicket");
    Info().periodProducts["etc_resetTicket"] = 2;
    Click("ShopButton");
    for (const auto& [what, change, listed] : cases) {
        // Assigning the copy undoes the previous case, and the assignment yields the live row for
        // the change to edit.
        change(Stock("etc_resetTicket") = plain);
        TurnTheDay();
        EXPECT_EQ(Cards().size(), listed ? 1 : 0) << what;
        EXPECT_EQ(Shows("ShopFrame/Frame/Page_etc/None"), !listed) << what;
    }
}

TEST_F(ProductShop, PacksShowWhatTheyHoldNow) {
    Stock("etc_gold_pack");
    Click("ShopButton");
    const std::string before = Cards().at(0)->textDesc->text;
    // No refresh follows, so the open card has to take up the boost by itself.
    User::instance->AddStageRewardUpCount("gold_reward_up_count", 1);
    const std::string boosted = Cards().at(0)->textDesc->text;
    EXPECT_NE(boosted, before);

    Click("ShopButton");
    // Unlike the boost, a newly cleared stage is looked for only after the shop is opened again.
    ++Info().clearedStageNum;
    Click("ShopButton");
    EXPECT_NE(Cards().at(0)->textDesc->text, boosted);
}

TEST_F(ProductShop, AReusedCardGrantsTheVideoThatWasClickedOnceAndShowsItsOwnPrice) {
    Stock("ad_dia");
    Stock("etc_gold_pack");
    Click("ShopButton");
    // The same card object is held throughout while the refreshes give it to ad_dia, to the gold
    // pack and back.
    const Ref<ShopItem> card = Cards().at(0);
    card->OnClickBuy();
    Answer("/checkRewardAd");

    ShopCsvData::dict.At("ad_dia").sale = 0;
    TurnTheDay();
    EXPECT_THAT(Names(), ElementsAre("골드 꾸러미"));
    Stock("ad_dia");
    TurnTheDay();
    EXPECT_EQ(card->textPrice->text, "광고보기");
    ShopCsvData::dict.At("ad_dia").sale = 0;
    TurnTheDay();

    // One video reports twice that it was watched and once that it failed. Only the first report
    // may send a request, which the empty Pending below confirms.
    for (const bool result : {true, true, false}) card->RewardResultCallback(result);
    Run(0.3);
    EXPECT_TRUE(Shows("ShopFrame/AdWaitPanel"));
    // The card shows the gold pack by now, yet the request must name the product whose video was
    // started.
    EXPECT_EQ(Answer("/buyProduct", R"({"lastRewardAdTime":"2026-03-11T12:00:00+09:00"})").At("productId"),
              Json("ad_dia"));
    EXPECT_THAT(Pending(), IsEmpty());
    EXPECT_EQ(card->textPrice->text, "300");
}

TEST_F(ProductShop, ARefusedVideoResetsTheClockAndARefusedRewardBooksNothing) {
    Stock("ad_dia");
    Click("ShopButton");
    Cards().at(0)->OnClickBuy();
    // The refusal carries the server's time, an hour before the test's noon, and the clock must
    // take it over.
    Answer("/checkRewardAd", R"({"success":false,"failReason":"x","serverTime":"2026-03-11T11:00:00+09:00"})");
    Run(0.3);
    EXPECT_EQ(Toast(), "광고를 보려면 시간이 더 지나야 합니다.");
    EXPECT_FALSE(Shows("ShopFrame/AdWaitPanel"));
    EXPECT_EQ(User::instance->GetModServerTime().Hour(), 11);

    Cards().at(0)->OnClickBuy();
    Answer("/checkRewardAd");
    Cards().at(0)->RewardResultCallback(true);
    Answer("/buyProduct", kRefusal);
    EXPECT_THAT(Toast(), StartsWith("광고 보상 획득 실패: "));
    EXPECT_EQ(User::instance->GetPurchasedProductCount("ad_dia"), 0);
}

TEST_F(ProductShop, TheLastEventAloneDecidesTheDot) {
    Stock("sale_pvp_5000").eventNotice = true;
    TurnTheDay();
    EXPECT_TRUE(Shows("ShopButton/Dot"));
    // The first event is still flagged and not bought, yet the dot goes out as soon as this one is
    // bought.
    Stock("sale_starter");
    User::instance->PurchaseProduct("sale_starter");
    EXPECT_FALSE(Shows("ShopButton/Dot"));
}

}  // namespace
}  // namespace lantern
