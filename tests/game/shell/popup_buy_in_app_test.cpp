/*
 * Covers the purchase popup, both for products paid in gems and for those paid at the store. Open
 * hands the popup a product and a callback, and the callback count shows whether a purchase was
 * reported as done. Gem purchases go straight to /buyProduct, while store purchases pass the
 * store's sheet first and send a receipt along. Answer then decides whether the purchase is
 * granted, refused or broken.
 */
#include "game/shell/shop/popup_buy_in_app.h"

#include "engine/ui/button.h"
#include "game/character/rules/character_info.h"
#include "game/foundation/rules/tables/shop_csv_data.h"
#include "game/modes/modes_fixture.h"
#include "standin/services/saved_file.h"
#include "standin/services/sheet.h"

namespace lantern {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class PurchasePopup : public ModesTest {
protected:
    static constexpr const char* kConfirm = "PopupBuyInApp/Frame/Buttons/Confirm";

    void Open(const std::string& productId) {
        Ui("PopupBuyInApp")
            .GetComponent<PopupBuyInApp>()
            ->SetShopCsvData(ShopCsvData::dict.At(productId), Delegate<void()>([this] { ++callbacks; }));
        Run(0.2);
    }
    /// Confirms here and at the store.
    void Pay() {
        Click(kConfirm);
        Run(0.2);
        // The sheet is looked up after the popup has had time to pass the purchase on to the
        // store.
        Scene::Current().FindComponent<standin::Sheet>()->buttonConfirm->onClick.Raise();
        Run(0.3);
    }

    int callbacks = 0;
};

TEST_F(PurchasePopup, RefusesForRoomThenStageThenLimitThenGems) {
    // All four obstacles stand at once: 48 items leave no room, stage 2 is not cleared, the day's
    // single purchase is used up, and 299 gems fall one short of 300. Removing them one at a time
    // proves the order of the checks.
    LogIn(R"({"dia":299,"periodProducts":{"etc_itemBox":1}})");
    ShopCsvData::dict.At("etc_itemBox").dayLimit = 1;
    Info().clearedStageNum = 1;
    Info().items.resize(48);
    Open("etc_itemBox");
    EXPECT_EQ(Texts(std::string(kConfirm) + "/Gems"), "-");

    const std::pair<const char*, void (*)()> obstacles[] = {
        {"인벤토리에 빈칸이 부족합니다.", [] { Info().items.resize(47); }},
        {"스테이지 2에서 승리해야 구입할 수 있습니다.", [] { Info().clearedStageNum = 2; }},
        {"오늘은 더 이상 구입할 수 없습니다.", [] { Info().periodProducts.Clear(); }},
        {"보석이 부족합니다.", [] { Info().dia = 300; }}};
    for (const auto& [toast, remove] : obstacles) {
        Click(kConfirm);
        EXPECT_EQ(Toast(), toast);
        remove();
    }
    // None of the four refused taps may have sent anything.
    EXPECT_THAT(Pending(), IsEmpty());
    Click(kConfirm);
    EXPECT_EQ(Pending(), Paths{"/buyProduct"});
}

TEST_F(PurchasePopup, OffersTwoLevelsAndBooksOnlyAGrantedPurchase) {
    LogIn();
    // Level 23 lies between 20 and 25, and those are the two levels on offer.
    Girl("Cleric").characterInfo()->level = 23;
    Open("etc_itemBox");
    EXPECT_THAT(Texts("PopupBuyInApp"),
                AllOf(HasSubstr("20~25"), HasSubstr("20레벨로 구입"), HasSubstr("25레벨로 구입")));
    // Both levels cost the same gems, and both buttons say so.
    for (const char* button : {kConfirm, "PopupBuyInApp/Frame/Buttons/ConfirmUp"}) {
        EXPECT_TRUE(Shows(std::string(button) + "/Gems/Gem")) << button;
        EXPECT_EQ(Texts(std::string(button) + "/Gems"), "300") << button;
    }

    Click("PopupBuyInApp/Frame/Buttons/ConfirmUp");
    // While the request waits, the other button is off as well, so a second purchase cannot start.
    EXPECT_FALSE(Ui(kConfirm).GetComponent<Button>()->interactable);
    EXPECT_EQ(Answer("/buyProduct", kRefusal).At("useUp"), Json(true));
    EXPECT_EQ(callbacks, 0);

    // The refusal left the popup open with its buttons working, so the lower level can be tried at
    // once.
    Click(kConfirm);
    const Json body = Answer("/buyProduct", R"({"items":[{"level":20,"attributes":{"attack":3}}]})");
    EXPECT_EQ(body.At("useUp"), Json(false));
    // A gem purchase has no receipt. Store purchases do send one.
    EXPECT_FALSE(body.Has("rawreceipt"));
    EXPECT_EQ(Info().items.size(), 1U);
    EXPECT_EQ(User::instance->GetPurchasedProductCount("etc_itemBox"), 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(Shows("PopupBuyInApp"));
}

TEST_F(PurchasePopup, AStorePurchaseIsConsumedOnlyWhenGrantedOrAlreadyUsed) {
    // With no gems and no stage cleared, a product from the store can still be bought.
    LogIn(R"({"clearedStageNum":0,"currentStageNum":1,"dia":0})");
    // What the store would deliver again at the next start.
    const auto kept = [this] { return standin::ReadSavedFile(folder.Path() + "/store.json").Members().size(); };
    // The counts add up over the rounds. A grant and an already used receipt leave nothing behind,
    // a refusal keeps one purchase, and an unreadable reply keeps a second beside it.
    const std::pair<const char*, std::size_t> cases[] = {
        {"{}", 0}, {R"({"success":false,"failReason":"alreadyUsed"})", 0}, {kRefusal, 1}, {R"({"items":"broken"})", 2}};
    for (const auto& [reply, expected] : cases) {
        Open("dia_500");
        Pay();
        EXPECT_TRUE(Answer("/buyProduct", reply).Has("rawreceipt"));
        EXPECT_EQ(kept(), expected) << reply;
    }
    // The refusals are ordinary answers, and the unreadable reply alone is logged as an error.
    EXPECT_EQ(errors.Take().size(), 1U);
}

}  // namespace
}  // namespace lantern
