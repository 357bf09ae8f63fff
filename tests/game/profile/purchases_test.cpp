/*
 * Follows purchases from the shop's counters to the store and the server. The first tests call the
 * profile directly and read its period counters and stats. The StorePurchases tests buy through
 * InAppManager, answer the store's sheet and then confirm the purchase or restart the store on the
 * same file. A purchase stays in that file until it is settled, and this is what lets a later run
 * deliver it.
 */
#include "engine/assets/resources.h"
#include "engine/ui/button.h"
#include "game/profile/profile_fixture.h"
#include "game/profile/services/in_app_manager.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "standin/services/local_store.h"
#include "standin/services/sheet.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::SizeIs;
using PriceType = ShopCsvData::PriceType;
using Books = ProfileTest;

TEST_F(Books, TheFirstLimitThatAProductHasDecidesItsCounter) {
    ShopCsvData& period = AddProduct("period", PriceType::cash, {5900});
    period.period = 30;
    // Passed over because the product has a period: 30 is counted from today, which leaves 29.
    period.weeklyLimit = "1";
    ShopCsvData& weekly = AddProduct("weekly", PriceType::dia, {1, 2});
    // The weekly counter holds the number in this text, not how often the product was bought. The
    // monthly limit below is ignored.
    weekly.weeklyLimit = "3";
    weekly.monthlyLimit = 5;
    AddProduct("monthly", PriceType::cash, {100}).monthlyLimit = 3;
    // Several prices and no limit still need a count of purchases. One price and no limit, as in
    // "plain", keeps no counter and reads as -1.
    AddProduct("rising", PriceType::dia, {1, 2});
    AddProduct("plain", PriceType::dia, {1});

    for (const char* id : {"period", "weekly", "monthly", "monthly", "rising", "plain"}) Profile().PurchaseProduct(id);

    EXPECT_THAT(PeriodCounters(),
                ElementsAre(Pair("period", 29), Pair("weekly", 3), Pair("monthly", 2), Pair("rising", 1)));
    EXPECT_TRUE(Profile().IsPurchasedWeeklyProduct(3));
    // Only cash products add up: 5900 + 2 * 100.
    EXPECT_EQ(Info().totalPurchasedCash, 6100);
    EXPECT_EQ(Profile().GetPurchasedProductCount("monthly"), 2);
    EXPECT_EQ(Profile().GetPeriodProduct("plain"), -1);
}

TEST_F(Books, ABoostLastsForOneWonStage) {
    AddProduct("gold_reward_up", PriceType::dia, {20, 40});
    Profile().userStats[UserStat::stageGoldUp] = 1.5;
    std::vector<double> announced;
    Profile().EventChangeUserStat.Add([&](UserStat, double value) { announced.push_back(value); });

    // With no boost left, taking one away neither announces anything nor makes the count negative.
    // The last call repeats this after the boost is used up.
    Profile().AddStageRewardUpCount("gold_reward_up_count", -1);
    Profile().PurchaseProduct("gold_reward_up");
    Profile().AddStageRewardUpCount("gold_reward_up_count", -1);
    Profile().AddStageRewardUpCount("gold_reward_up_count", -1);

    // Buying multiplies 1.5 by 100, and the one won stage brings it back to 1.5.
    EXPECT_THAT(announced, ElementsAre(150, 1.5));
    EXPECT_EQ(Profile().GetPeriodProduct("gold_reward_up_count"), 0);
}

/// Buys from the local store, whose file stands for the purchases that are not confirmed yet.
class StorePurchases : public ProfileTest {
protected:
    StorePurchases() { AddProduct("gems", PriceType::cash, {1200}); }

    /// As at the start of a run.
    void OpenStore() {
        // The old manager has to go before the new one is made. The file stays, so purchases not
        // yet confirmed carry over as they would between two runs.
        if (InAppManager::instance) DestroyImmediate(&InAppManager::instance->Owner());
        Platform::Current().store = std::make_shared<standin::LocalStore>(file_);
        GameObject::Create("Services")->AddComponent<InAppManager>();
        RunFrames(3);
    }

    void Buy(const std::string& productId = "gems") {
        InAppManager::instance->BuyProduct(
            productId, [this](const std::string&, const std::string& receipt) { receipts.push_back(receipt); },
            [this] { ++failures; });
    }

    void AnswerSheet(bool confirm) {
        const auto sheet = scene.FindComponent<standin::Sheet>();
        (confirm ? sheet->buttonConfirm : sheet->buttonCancel)->onClick.Raise();
        // The store's answer needs a few frames to reach the callbacks.
        RunFrames(3);
    }

    // Maps each delivery to its product id. Call it before OpenStore, so that the file is there
    // when the store is created.
    void LeaveUnconfirmed(const std::string& purchases) { WriteFileAtomically(file_, purchases); }
    Json Unconfirmed() const { return Json::Parse(ReadFile(file_)); }

    std::vector<std::string> receipts;
    int failures = 0;

private:
    TemporaryFolder folder_;
    std::string file_ = folder_.Path() + "/store.json";
};

TEST_F(StorePurchases, OnlyOneRunsAtATimeUntilItIsSettled) {
    OpenStore();
    EXPECT_EQ(InAppManager::instance->GetLocalizedPriceString("gems", "?"), "1,200원");
    Buy("unknown");
    Buy();
    AnswerSheet(false);
    // One failure for the product that the store does not know, one for the cancelled sheet.
    EXPECT_EQ(failures, 2);

    Buy();
    Buy();
    EXPECT_EQ(failures, 3) << "the sheet is still open";
    AnswerSheet(true);
    Buy();
    EXPECT_EQ(failures, 4) << "the server has not granted it yet";
    EXPECT_THAT(receipts, SizeIs(1));

    InAppManager::instance->ConfirmPendingPurchase("gems", true);
    // Confirming again finds nothing pending and does no harm.
    InAppManager::instance->ConfirmPendingPurchase("gems", true);
    EXPECT_EQ(Unconfirmed(), Json::Object());
    Buy();
    // The count has not moved, so the new purchase was accepted once the old one was settled.
    EXPECT_EQ(failures, 4);
}

TEST_F(StorePurchases, AnInterruptedOneIsGrantedOnceAfterTheNextLogin) {
    OpenStore();
    Buy();
    AnswerSheet(true);

    OpenStore();
    EXPECT_EQ(SentPath(), "") << "not before the login";
    InAppManager::instance->ProcessReservedPending();
    ASSERT_EQ(SentPath(), "/buyProduct");
    EXPECT_EQ(SentBody().At("rawreceipt"), Json(receipts.at(0)));
    // Sending the receipt is not enough to settle it; the entry stays until the server accepts.
    EXPECT_THAT(Unconfirmed().Members(), SizeIs(1));
    http->Reply(R"({"success":true,"mails":[{"mailIdx":1}]})");
    EXPECT_EQ(Profile().GetPurchasedProductCount("gems"), 1);
    EXPECT_THAT(Profile().mails, SizeIs(1));

    OpenStore();
    InAppManager::instance->ProcessReservedPending();
    // The accepted purchase has left the file, so another start has nothing to deliver.
    EXPECT_EQ(SentPath(), "");
}

TEST_F(StorePurchases, EachAnswerSettlesItsOwnDeliveryOfOneProduct) {
    // Three deliveries share one product, so they can only be settled one by one and not by
    // product id. "gone" is not in the shop table and no request is sent for it, which is why
    // three replies are enough.
    LeaveUnconfirmed(R"({"refused":"gems","used":"gems","garbled":"gems","retired":"gone"})");
    OpenStore();
    InAppManager::instance->ProcessReservedPending();
    ContainedErrors errors;
    http->Reply(R"({"failReason":"busy"})");
    http->Reply(R"({"failReason":"alreadyUsed"})");
    http->Reply(R"({"success":true,"items":5})");

    EXPECT_THAT(errors.Take(), SizeIs(1));
    EXPECT_EQ(SentPath(), "");
    // Only the delivery that the server calls already used is removed. The busy one and the one
    // whose reply could not be read remain for another try.
    EXPECT_EQ(Unconfirmed(), Json::Parse(R"({"refused":"gems","garbled":"gems","retired":"gone"})"));
    EXPECT_EQ(Profile().GetPurchasedProductCount("gems"), 0);
    // A refusal of a delivery left from before is not shown to the player.
    EXPECT_EQ(Toast(), "");
}

}  // namespace
}  // namespace lantern
