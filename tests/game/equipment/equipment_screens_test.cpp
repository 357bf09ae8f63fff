#include <random>

#include "game/equipment/items/item.h"
#include "game/equipment/items/popup_manage_item.h"
#include "game/equipment/shop/popup_buy_item.h"
#include "game/screens/screens_fixture.h"
#include "play/agreement.h"

namespace lantern {
namespace {

using testing::IsEmpty;

class EquipmentScreens : public ScreensTest {
protected:
    void Drain() {
        game.Http().Release();
        game.Wait(1);
    }
    static Shared<ItemInfo> Legendary() {
        return *std::ranges::find_if(Info().items, [](const auto& item) { return item->grade == 4; });
    }
};

TEST_F(EquipmentScreens, RandomActionsWithHeldAndRefusedRepliesEndAsOnTheServer) {
    Give(Json::Object({{"gold", 1e24}, {"ingot", 1e14}}));
    std::minstd_rand random(7);
    User& user = *User::instance;
    auto& popup = The<PopupManageItem>();
    const std::array girls{Girl("Warrior"), Girl("Archer")};
    constexpr std::array kRefusable{"/upgradeItem", "/sellItem", "/inheritItem", "/modifyItem", "/enchantItem"};

    for (int burst = 0; burst < 40; ++burst) {
        SCOPED_TRACE(burst);
        game.Http().Hold();
        if (random() % 3 != 0) game.Server().RefuseNext(kRefusable.at(random() % kRefusable.size()), "no");
        for (int action = 0; action < 5; ++action) {
            const auto girl = girls.at(random() % girls.size());
            const auto worn = girl->characterInfo()->equippedItems.at(random() % ItemInfo::kSlotCount);
            const auto spare = Info().items.empty() ? nullptr : Info().items[random() % Info().items.size()];
            const auto any = worn && random() % 2 == 0 ? worn : spare;
            const bool plenty = Info().items.size() > 4;
            popup.SetItemInfo(any);
            const auto kind = random() % 8;
            if (kind == 0 && spare) user.EquipItem(girl, spare);
            if (kind == 1 && worn) user.UnequipItem(girl, worn);
            if (kind == 2 && plenty) user.SellItem(spare);
            if (kind == 3 && plenty) user.InheritEquipItem(girl, spare);
            if (kind == 4 && any) popup.OnClickModify();
            if (kind == 5 && any) popup.OnClickEnchant();
            if (kind >= 6 && any && any->upgrade < 8) popup.OnClickUpgrade();
            game.RunFrame();
        }
        Drain();
        ASSERT_THAT(DifferencesFromServer(game), IsEmpty());
    }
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
    popup.OnClickUpgrade();
    User::instance->EquipItem(warrior, item);
    game.RunFrame();
    Drain();
    EXPECT_EQ(std::pair(item->enchant, item->upgrade), std::pair(1, 1));
    EXPECT_THAT(DifferencesFromServer(game), IsEmpty());

    User::instance->EquipItem(warrior, before);
    EXPECT_NEAR(warrior->GetPower() / power, 1, 1e-9);
}

TEST_F(EquipmentScreens, ARowPickedWhileTheShopRefreshesCannotBeBought) {
    Tap("ButtonRefresh");
    game.Http().Hold("/refreshItemShop");
    Tap("PopupItemShopScroll/Refresh/Buy");
    Tap("ItemShopFrame/Viewport/Content/Item");
    EXPECT_FALSE(The<PopupBuyItem>().buttonBuy->interactable);
    Release();
    EXPECT_EQ(Count("PopupBuyItem"), 0);
}

}  // namespace
}  // namespace lantern
