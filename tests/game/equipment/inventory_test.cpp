/*
 * Runs the account's inventory actions (equip, unequip, inherit, upgrade, sell) against scripted
 * server replies. An action changes items, stats and shown amounts at once and queues a request;
 * Answer then delivers a reply for a path and returns what had been sent. A refusal has to undo
 * the action, and an action that the client itself turns down must queue nothing. The level, the
 * worn sword and the order of adding in the constructor fix the numbers expected below.
 */
#include "game/character/roster_fixture.h"

namespace lantern {
namespace {

using testing::ElementsAre;

class InventoryTest : public RosterTest {
protected:
    /// Three swords in the inventory, and a fourth, at +3, on the warrior.
    InventoryTest() {
        warrior->level = 4;
        worn->upgrade = 3;
        warrior->equippedItems[4] = worn;
        LogIn();
        for (const auto& item : {first, second, third}) Profile().AddItem(item);
    }

    static UserInfo& Account() { return *Profile().userInfo; }
    static Json Address(int owner, int position) {
        return Json::Object({{"myCharacterIdx", owner}, {"idx", position}});
    }
    // Both amounts are the account's new totals, not the change that the action made.
    static Json Paid(double gold, double ingot) {
        return Success().Set("updateUserInfo", Json::Object({{"gold", gold}, {"ingot", ingot}}));
    }

    // A fresh sword is at upgrade 1. The amounts below rest on that: 12 ingots take it to 2, and
    // 29 more to 3.
    Shared<ItemInfo> first = SmallTables::Sword();
    Shared<ItemInfo> second = SmallTables::Sword();
    Shared<ItemInfo> third = SmallTables::Sword();
    Shared<ItemInfo> worn = SmallTables::Sword();
};

TEST_F(InventoryTest, EquippingSendsTheFormerPositionAndAppendsTheReplacedItem) {
    EXPECT_EQ(Profile().EquipItem(&Warrior(), second), 4);
    // The request names position 1, where second stood before it left the list. By now third has
    // moved up to 1 and worn has been appended at 2.
    EXPECT_EQ(Answer("/equipItem"), Json::Object({{"myCharacterIdx", 0}, {"invenIdx", 1}}));
    EXPECT_THAT(Account().items, ElementsAre(first, third, worn));
    EXPECT_EQ(worn->idx, 2);
    EXPECT_EQ(worn->equippedMyCharacterIdx, -1);

    second->AddUpgrade(5);
    EXPECT_EQ(Profile().UnequipItem(&Warrior(), second), 3);
    EXPECT_EQ(Answer("/unequipItem"), Json::Object({{"myCharacterIdx", 0}, {"equipIdx", 4}}));
    for (const double cell : Warrior().stats[ValueType::AddItem]) EXPECT_NEAR(cell, 0, 1e-9);
}

TEST_F(InventoryTest, WhatTheClientRefusesChangesAndSendsNothing) {
    // Level 5 is one above the warrior's 4, hence -2 for equipping and inheriting alike. Slot 0,
    // unlike slot 4, gets no worn item from the constructor, so second has nothing to inherit from
    // and gives -99.
    first->level = 5;
    second->equipIdx = 0;
    EXPECT_EQ(Profile().EquipItem(&Archer(), third), -3);
    EXPECT_EQ(Profile().EquipItem(&Warrior(), first), -2);
    EXPECT_EQ(Profile().InheritEquipItem(&Warrior(), first), -2);
    EXPECT_EQ(Profile().InheritEquipItem(&Warrior(), second), -99);
    EXPECT_EQ(Profile().UnequipItem(&Warrior(), third), -1);
    Profile().UpgradeItem(third);
    EXPECT_EQ(Toast(), "강화석이 부족합니다.");
    Profile().SellItem(SmallTables::Sword());
    EXPECT_THAT(Account().items, ElementsAre(first, second, third));

    // Three items are there already, so 47 of the 60 fit and 13 are dropped at the limit of 50. A
    // full inventory also keeps worn from being taken off.
    for (int count = 0; count < 60; ++count) Profile().AddItem(SmallTables::Sword());
    EXPECT_EQ(Account().items.size(), 50U);
    EXPECT_EQ(Profile().UnequipItem(&Warrior(), worn), -1);
    EXPECT_TRUE(NothingSent());
}

TEST_F(InventoryTest, PendingAmountsHoldTheShownTotalsSteadyAcrossQueuedActions) {
    Account().ingot = 12 + 29;
    Profile().UpgradeItem(second);
    Profile().UpgradeItem(second);
    EXPECT_EQ(Account().GetIngot(), 0);
    Profile().SellItem(second);

    // The shown total is the server's total plus what is still unanswered: 29 - 29 + 46 after the
    // first reply, 0 + 46 after the second, and 46 with nothing pending after the third.
    const std::pair<const char*, Json> replies[] = {
        {"/upgradeItem", Paid(0, 29)}, {"/upgradeItem", Paid(0, 0)}, {"/sellItem", Paid(1, 46)}};
    for (const auto& [path, reply] : replies) {
        EXPECT_EQ(Answer(path, reply), Address(-1, 1));
        EXPECT_EQ(Account().GetGold(), 1);
        EXPECT_EQ(Account().GetIngot(), 5 + 12 + 29);
    }
}

TEST_F(InventoryTest, InheritingSellsTheOldItemAndSpendsItsRefund) {
    EXPECT_EQ(Profile().InheritEquipItem(&Warrior(), third), 4);
    EXPECT_THAT(Account().items, ElementsAre(first, second));
    // Selling the old sword refunds 46 ingots, and raising third from 1 to 3 costs 12 + 29 = 41,
    // which leaves 5. A single request covers the whole exchange.
    EXPECT_EQ(third->upgrade, 3);
    EXPECT_EQ(Warrior().stats[ValueType::AddItem][AttributeType::strength], 27);
    EXPECT_EQ(Account().GetIngot(), 5);
    EXPECT_EQ(Answer("/inheritItem", Paid(1, 5)), Address(0, 2));
    EXPECT_EQ(Account().GetIngot(), 5);
    EXPECT_TRUE(NothingSent());
}

TEST_F(InventoryTest, WhatTheServerRefusesIsPutBack) {
    Account().ingot = 1000;
    const double power = Warrior().GetPower();
    const struct {
        const char* path;
        const char* toast;
        std::function<void()> act;
    } cases[] = {
        {"/upgradeItem", "장비 강화 실패: no", [&] { Profile().UpgradeItem(worn); }},
        {"/sellItem", "장비 판매 실패: no", [&] { Profile().SellItem(second); }},
        {"/sellItem", "장비 판매 실패: no", [&] { Profile().SellItem(worn); }},
        {"/inheritItem", "장비 계승 장착 실패: no", [&] { Profile().InheritEquipItem(&Warrior(), second); }},
    };
    // The cases share one account, so each starts from what the refusal before it restored.
    for (const auto& [path, toast, act] : cases) {
        SCOPED_TRACE(path);
        act();
        Answer(path, Refusal());
        EXPECT_EQ(Toast(), toast);
        EXPECT_THAT(Account().items, ElementsAre(first, second, third));
        EXPECT_EQ(warrior->equippedItems[4], worn);
        EXPECT_EQ(std::tuple(second->upgrade, second->equippedMyCharacterIdx, third->idx), std::tuple(1, -1, 2));
        EXPECT_DOUBLE_EQ(Warrior().GetPower(), power);
        EXPECT_EQ(std::pair(Account().GetGold(), Account().GetIngot()), std::pair(0.0, 1000.0));
    }
}

TEST_F(InventoryTest, ALateReplyForAnItemThatHasGoneLeavesTheStatsAlone) {
    Account().ingot = 1000;
    Profile().UpgradeItem(worn);
    const auto refined = SmallTables::Sword();
    // The refused upgrade belongs to worn, which is off the warrior by now. Undoing it must not
    // touch the 12 strength that refined brings.
    Warrior().SetItem(refined, 4);
    Answer("/upgradeItem", Refusal());
    EXPECT_EQ(Warrior().stats[ValueType::AddItem][AttributeType::strength], 12);

    Profile().SellItem(refined);
    // The sale clears the slot before any reply comes, and this SetItem leaves it empty.
    Warrior().SetItem(SmallTables::Sword(), 4);
    EXPECT_FALSE(warrior->equippedItems[4]);
    EXPECT_EQ(Warrior().stats[ValueType::AddItem][AttributeType::strength], 0);
}

}  // namespace
}  // namespace lantern
