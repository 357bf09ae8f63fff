/*
 * Sends item and talent requests to the test server and checks both the replies and the account
 * that is stored afterwards. The steps of a test build on one another, because positions shift
 * whenever an item leaves the inventory.
 */
#include "standin/server_fixture.h"

namespace lantern::standin {
namespace {

using testing::ElementsAre;

/// The first character is level 6 and wears a level 5 helmet at +3. The inventory holds helmets of levels 4, 6 and 7.
class InventoryActionsTest : public ServerTest {
protected:
    InventoryActionsTest() {
        Join();
        Edit([](UserInfo& info) {
            const auto helmet = [](int level, int upgrade) {
                auto item = MakeShared<ItemInfo>();
                item->level = level;
                item->grade = 1;
                item->upgrade = upgrade;
                return item;
            };
            info.myCharacters[0]->level = 6;
            info.myCharacters[0]->equippedItems[0] = helmet(5, 3);
            info.items = {helmet(4, 0), helmet(6, 0), helmet(7, 0)};
            // Starting from zero makes the totals in the replies equal to what the refunds brought
            // in.
            info.gold = info.ingot = 0;
        });
    }

    // Owner 0 is the first character and -1 the inventory. What the position counts depends on the
    // action: with owner 0 it is a worn slot for /sellItem, but an inventory place for
    // /inheritItem.
    static Json About(int owner, const char* key, int position) {
        return Json::Object({{"myCharacterIdx", owner}, {key, position}});
    }
    Shared<ItemInfo> Worn() { return Stored()->userInfo.myCharacters[0]->equippedItems[0]; }
    std::vector<int> Levels() {
        std::vector<int> levels;
        const auto account = Stored();
        for (const auto& item : account->userInfo.items) levels.push_back(item->level);
        return levels;
    }
};

TEST_F(InventoryActionsTest, WhatComesOffGoesToTheEndOfTheInventory) {
    // Place 2 holds the level 7 helmet, too high for a level 6 character; place 3 is past the end,
    // and slot 1 is empty.
    Refused("/equipItem", About(0, "invenIdx", 2));
    Refused("/equipItem", About(0, "invenIdx", 3));
    Refused("/unequipItem", About(0, "equipIdx", 1));
    Accepted("/equipItem", About(0, "invenIdx", 0));
    EXPECT_THAT(Levels(), ElementsAre(6, 7, 5));
    Accepted("/unequipItem", About(0, "equipIdx", 0));
    EXPECT_THAT(Levels(), ElementsAre(6, 7, 5, 4));
    Refused("/inheritItem", About(0, "idx", 0));
}

TEST_F(InventoryActionsTest, ASaleRefundsTheUpgrades) {
    Refused("/upgradeItem", About(-1, "idx", 1));
    EXPECT_EQ(Accepted("/sellItem", About(0, "idx", 0)).At("updateUserInfo"),
              Json::Object({{"gold", 3}, {"ingot", 64}}));
    Refused("/sellItem", About(0, "idx", 0));

    // One upgrade of the level 6 helmet takes 9 of the 64 ingots, and its sale gives those 9 back.
    EXPECT_EQ(Accepted("/upgradeItem", About(-1, "idx", 1)).At("updateUserInfo").At("ingot"), Json(55));
    EXPECT_EQ(Accepted("/sellItem", About(-1, "idx", 1)).At("updateUserInfo").At("ingot"), Json(64));
    EXPECT_THAT(Levels(), ElementsAre(4, 7));
}

TEST_F(InventoryActionsTest, AnHeirGetsTheUpgradesThatTheRefundBuys) {
    // The worn +3 helmet turns into 64 ingots, and two upgrades of the level 6 heir take 31 of
    // them. The old helmet does not return to the inventory.
    EXPECT_EQ(Accepted("/inheritItem", About(0, "idx", 1)).At("updateUserInfo"),
              Json::Object({{"gold", 3}, {"ingot", 33}}));
    EXPECT_EQ(Worn()->level, 6);
    EXPECT_EQ(Worn()->upgrade, 2);
    EXPECT_THAT(Levels(), ElementsAre(4, 7));
}

TEST_F(ServerTest, ATalentOfAnOpenRankIsStored) {
    Join();
    Refused("/applyTalent", Json::Object({{"myCharacterIdx", 0}, {"rankIdx", 1}, {"talentIdx", 0}}));
    Refused("/applyTalent", Json::Object({{"myCharacterIdx", 0}, {"rankIdx", 0}, {"talentIdx", 3}}));
    // The talent's index is stored at the position of its rank; -1 marks a rank without a choice.
    Accepted("/applyTalent", Json::Object({{"myCharacterIdx", 0}, {"rankIdx", 0}, {"talentIdx", 2}}));
    EXPECT_THAT(Stored()->userInfo.myCharacters[0]->talentInfo->applyedIdxs, ElementsAre(2, -1, -1, -1, -1, -1));
}

}  // namespace
}  // namespace lantern::standin
