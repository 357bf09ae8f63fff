/*
 * Plays the equipment, shop and rune screens against a test server and checks that the client ends
 * with the same account as the server. Replies are held, refused and released so that purchases,
 * moves and upgrades overlap; Drain then settles them before the two sides are compared. The later
 * tests open a screen, change the account behind it and check that the open view follows.
 */
#include <random>

#include "engine/ui/text.h"
#include "game/character/rules/artifact_info.h"
#include "game/equipment/items/description_lines.h"
#include "game/equipment/items/item.h"
#include "game/equipment/items/popup_manage_item.h"
#include "game/equipment/runes/rune.h"
#include "game/equipment/runes/rune_view.h"
#include "game/equipment/shop/popup_buy_item.h"
#include "game/profile/http_network_manager.h"
#include "game/screens/screens_fixture.h"
#include "play/agreement.h"

namespace lantern {
namespace {

using testing::IsEmpty;

class EquipmentScreens : public ScreensTest {
protected:
    // Releases the held replies, then gives the game a second to work through them; compared
    // earlier, the client could still have requests open.
    void Drain() {
        game.Http().Release();
        game.Wait(1);
    }
    /// The first row of a new stock, as a purchase that does not wait for the popup.
    static void BuyAnItem() {
        // The refresh is sent first, so that row 0 belongs to the new stock; neither request waits
        // here for its answer.
        HttpNetworkManager::instance->ReqInfo("/refreshItemShop", Json::Object({{"price", 1}}));
        HttpNetworkManager::instance->ReqInfo("/buyItem", Json::Object({{"idx", 0}})).Then([](const Json& reply) {
            // A reply without addItems grants nothing. Otherwise SetValues runs before AddItem, so
            // the account receives an item with its values already set.
            if (!reply.Has("addItems")) return;
            const auto item = FromJson<Shared<ItemInfo>>(reply.At("addItems").Items().at(0));
            item->SetValues();
            User::instance->AddItem(item);
        });
    }
    static Shared<ItemInfo> Legendary() {
        // The account must own an item of grade 4, because the search result is dereferenced
        // directly.
        return *std::ranges::find_if(Info().items, [](const auto& item) { return item->grade == 4; });
    }
};

TEST_F(EquipmentScreens, RandomActionsWithHeldAndRefusedRepliesEndAsOnTheServer) {
    Give(Json::Object({{"gold", 1e24}, {"ingot", 1e14}}));
    // The seed is fixed and the standard defines this generator's sequence, so a failing burst can
    // be repeated.
    std::minstd_rand random(7);
    User& user = *User::instance;
    auto& popup = The<PopupManageItem>();
    const std::array girls{Girl("Warrior"), Girl("Archer")};
    constexpr std::array kRefusable{"/upgradeItem", "/sellItem", "/inheritItem", "/modifyItem", "/enchantItem"};

    for (int burst = 0; burst < 40; ++burst) {
        SCOPED_TRACE(burst);
        game.Http().Hold();
        // Two bursts in three, on average, have a refusal prepared for one of the five requests.
        if (random() % 3 != 0) game.Server().RefuseNext(kRefusable.at(random() % kRefusable.size()), "no");
        BuyAnItem();
        for (int action = 0; action < 5; ++action) {
            const auto& girl = girls.at(random() % girls.size());
            // Read anew for each action, as earlier ones in the burst may have moved items. An
            // empty slot gives null, and so does an empty bag for the spare, hence the guards
            // below.
            const auto worn = girl->characterInfo()->equippedItems.at(random() % ItemInfo::kSlotCount);
            const auto spare = Info().items.empty() ? nullptr : Info().items[random() % Info().items.size()];
            const auto any = worn && random() % 2 == 0 ? worn : spare;
            // Selling and inheriting need more than four items, which keeps the bag from running
            // empty and also guarantees a spare.
            const bool plenty = Info().items.size() > 4;
            popup.SetItemInfo(any);
            const auto kind = random() % 8;
            if (kind == 0 && spare) user.EquipItem(girl, spare);
            if (kind == 1 && worn) user.UnequipItem(girl, worn);
            if (kind == 2 && plenty) user.SellItem(spare);
            if (kind == 3 && plenty) user.InheritEquipItem(girl, spare);
            if (kind == 4 && any) popup.OnClickModify();
            if (kind == 5 && any) popup.OnClickEnchant();
            // Kinds 6 and 7 both upgrade, so upgrades are drawn twice as often as any other
            // action.
            if (kind >= 6 && any && any->upgrade < 8) popup.OnClickUpgrade();
            game.RunFrame();
        }
        Drain();
        // Stops at the first mismatch, since later bursts would build on an account that is
        // already wrong.
        ASSERT_THAT(DifferencesFromServer(game), IsEmpty());
    }
}

TEST_F(EquipmentScreens, APurchaseThatCrossesMovesOfItemsKeepsTheServersOrder) {
    Give(Json::Object({{"gold", 1e24}, {"ingot", 1e14}}));
    User& user = *User::instance;
    const auto warrior = Girl("Warrior");
    const auto& worn = warrior->characterInfo()->equippedItems;
    const auto legendary = Legendary();
    // The worn list is a reference and changes with the moves below, so both items are copied out
    // of it first.
    const auto displaced = worn.at(legendary->equipIdx);
    const auto takenOff = worn.at(0);
    Tap("ItemShopFrame/Viewport/Content/Item");

    game.Http().Hold("/buyItem");
    The<PopupBuyItem>().buttonBuy->onClick.Raise();
    user.EquipItem(warrior, legendary);
    user.UnequipItem(warrior, takenOff);
    user.SellItem(Info().items.front());
    user.UpgradeItem(takenOff);
    user.SellItem(displaced);
    game.RunFrame();
    Drain();
    // The purchase was sent before the unequip, so the server lists the bought item first. A
    // client that appended it when the late reply came would have it last instead.
    EXPECT_EQ(Info().items.back(), takenOff);
    EXPECT_THAT(DifferencesFromServer(game), IsEmpty());

    // Answered requests no longer count.
    The<PopupBuyItem>().SetItemInfo(Info().shopItems.at(1));
    Tap("PopupBuyItem/Buy");
    Drain();
    // With the earlier requests answered, a new purchase goes to the very end, behind the item
    // taken off.
    EXPECT_NE(Info().items.back(), takenOff);
    EXPECT_THAT(DifferencesFromServer(game), IsEmpty());
}

TEST_F(EquipmentScreens, AGrantedItemTakesTheLastCellFromAWaitingUnequip) {
    // Counts the purchases sent, because the bag grows only when their replies arrive. At 49 items
    // one cell is left.
    for (auto count = Info().items.size(); count < 49; ++count) BuyAnItem();
    game.Wait(3);
    User& user = *User::instance;
    const auto warrior = Girl("Warrior");
    const auto helmet = warrior->characterInfo()->equippedItems.at(0);

    game.Http().Hold();
    BuyAnItem();
    user.UpgradeItem(Info().items.at(1));
    // The client still knows of 49 items, so the helmet gets index 49, the very cell that the
    // purchase sent earlier will claim.
    ASSERT_EQ(user.UnequipItem(warrior, helmet), 49);
    user.SellItem(Info().items.at(3));
    Drain();
    // The 49 items and the purchase make 50: the helmet stays on the warrior and the sale does not
    // lower the count.
    EXPECT_EQ(Info().items.size(), 50U);
    EXPECT_EQ(warrior->characterInfo()->equippedItems.at(0), helmet);
    EXPECT_THAT(DifferencesFromServer(game), IsEmpty());
}

TEST_F(EquipmentScreens, AGrantKeepsItsPlaceBeforeAnUnequipWhenALaterSaleIsRefused) {
    const auto warrior = Girl("Warrior");
    game.Server().RefuseNext("/sellItem", "no");
    BuyAnItem();
    User::instance->UnequipItem(warrior, warrior->characterInfo()->equippedItems.at(0));
    // This is the refused request. Undoing the sale must leave the granted item ahead of the one
    // taken off, in the order in which they were asked for.
    User::instance->SellItem(Info().items.at(0));
    game.Wait(1);
    EXPECT_THAT(DifferencesFromServer(game), IsEmpty());
}

TEST_F(EquipmentScreens, AnEnchantFollowsItsItemAndKeepsAnUpgradeClickedMeanwhile) {
    const auto item = Legendary();
    const auto warrior = Girl("Warrior");
    const auto before = warrior->characterInfo()->equippedItems.at(item->equipIdx);
    const double power = warrior->GetPower();
    auto& popup = The<PopupManageItem>();
    popup.SetItemInfo(item);

    game.Http().Hold("/enchantItem");
    popup.OnClickEnchant();
    // Clicked while the enchant waits, after which the item moves to the warrior. The late reply
    // has to find it there and raise the enchant to 1 without setting the upgrade back to 0.
    popup.OnClickUpgrade();
    User::instance->EquipItem(warrior, item);
    game.RunFrame();
    Drain();
    EXPECT_EQ(std::pair(item->enchant, item->upgrade), std::pair(1, 1));
    EXPECT_THAT(DifferencesFromServer(game), IsEmpty());

    // With the former item on again, nothing of the enchanted one may remain in the power. The
    // ratio makes the tolerance relative.
    User::instance->EquipItem(warrior, before);
    EXPECT_NEAR(warrior->GetPower() / power, 1, 1e-9);
}

TEST_F(EquipmentScreens, ARowPickedWhileTheShopRefreshesCannotBeBought) {
    Tap("ButtonRefresh");
    game.Http().Hold("/refreshItemShop");
    Tap("PopupItemShopScroll/Refresh/Buy");
    // The rows still show the old stock while the refresh is held, so buying one could fetch a
    // different item.
    Tap("ItemShopFrame/Viewport/Content/Item");
    EXPECT_FALSE(The<PopupBuyItem>().buttonBuy->interactable);
    const auto owned = Info().items.size();
    // As after the reply to an earlier purchase, which unlocks the button.
    The<PopupBuyItem>().buttonBuy->onClick.Raise();
    Release();
    EXPECT_EQ(Count("PopupBuyItem"), 0);
    EXPECT_EQ(Info().items.size(), owned);
}

TEST_F(EquipmentScreens, AGirlObtainedWhileHerRunesShowGetsHerOwn) {
    Select("FrostMage");
    game.Settle();
    Tap("StatView/Buy");
    game.Http().Hold("/buyCharacter");
    Tap("PopupBuyCharacter/*/Confirm");
    // The tab opens before the purchase is answered, so its cells must switch to the new girl's
    // runes when the reply arrives.
    Tap("RuneTab");
    Release();

    const auto cells = The<RuneView>().runesParent->GetComponentsInChildren<Rune>();
    EXPECT_EQ(cells.at(3)->runeInfo, Info().myCharacters.at(10)->runes.at(3));
    EXPECT_EQ(RuneAddress(*cells.at(3)->runeInfo), Json::Object({{"myCharacterIdx", 10}, {"idx", 3}}));
}

TEST_F(EquipmentScreens, TheRuneTabFollowsAnAccountBonusOfItsRunesAttack) {
    Select("Warrior");
    game.Settle();
    Tap("RuneTab");
    Tap("Runes/Rune1");
    Tap("Side/Upgrade");
    Tap("PopupRuneUpgrade/*/Confirm");
    Release();
    const auto rune = Girl("Warrior")->characterInfo()->runes.at(0);
    ASSERT_EQ(rune->level, 1);
    const std::string before = rune->GetDescs().at(0);
    // Makes sure that the old text is on screen, or its absence later would mean nothing.
    ASSERT_TRUE(Shows(before));

    // As the artifact screen does once the server has made it.
    User::instance->AddArtifact(
        MakeShared<ArtifactInfo>(ArtifactInfo{.uniqueId = "FirstLantern", .level = 1, .grade = 5}));
    game.Settle();
    // The artifact has to change the description, otherwise the two checks after it would
    // contradict each other.
    EXPECT_NE(rune->GetDescs().at(0), before);
    EXPECT_FALSE(Shows(before));
    EXPECT_TRUE(Shows(rune->GetDescs().at(0)));
}

TEST_F(EquipmentScreens, TheRuneTabFollowsTheLevelOfItsGirlWhileBattlesGoOn) {
    const auto girl = Girl("Warrior");
    // The next level of a rune in the first slot takes level 36, and five more for each level it has.
    girl->characterInfo()->runes.at(0)->level = (girl->characterInfo()->level + 1 - 36) / 5;
    Select("Warrior");
    game.Settle();
    Tap("RuneTab");
    // Kept as a reference, so the same label has to change colour while the tab stays open.
    const Text& requirement = *The<RuneView>().textUpgradeInfo;
    ASSERT_EQ(requirement.color, (Color{1, 0, 0}));

    girl->AddLevel(1);
    game.Settle();
    EXPECT_EQ(requirement.color, kParchmentGreen);
}

}  // namespace
}  // namespace lantern
