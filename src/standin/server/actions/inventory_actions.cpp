// Wearing, upgrading and selling items. The client has changed its own lists already and names items by position,
// so each action moves them exactly as the client does.

#include "game/character/rules/account_stats.h"
#include "game/equipment/rules/item_prices.h"
#include "game/foundation/rules/game_const.h"
#include "standin/server/action.h"
#include "standin/server/items.h"
#include "standin/server/rewards.h"

namespace lantern::standin {
namespace {

/// Moves the inventory item at the position under `key` into its slot, and gives what was there.
Shared<ItemInfo> Wear(Call& call, std::string_view key) {
    CharacterInfo& character = call.Character();
    const Shared<ItemInfo> item = call.request.Pick(key, call.Info().items);
    Require(item->level <= character.level, "레벨이 부족합니다.");
    std::erase(call.Info().items, item);
    return std::exchange(character.equippedItems.at(item->equipIdx), item);
}

void PayForSale(Call& call, const ItemInfo& item, double ingots) {
    Grant(call, {RewardType::gold, ItemSellPrice(item, AccountStats(call.Info()))});
    Grant(call, {RewardType::ingot, ingots});
}

void EquipItem(Call& call) {
    if (auto replaced = Wear(call, "invenIdx")) call.Info().items.push_back(std::move(replaced));
}

void UnequipItem(Call& call) {
    auto& slot = call.request.Pick("equipIdx", call.Character().equippedItems);
    Require(slot != nullptr);
    Require(std::ssize(call.Info().items) < GameConst::MaxItemCount, "인벤토리에 빈칸이 부족합니다.");
    call.Info().items.push_back(std::exchange(slot, nullptr));
}

void UpgradeItem(Call& call) {
    ItemInfo& item = *AddressedItem(call);
    Spend(call.Info(), RewardType::ingot, ItemUpgradePrice(item));
    ++item.upgrade;
}

void SellItem(Call& call) {
    const Shared<ItemInfo> item = std::exchange(AddressedItem(call), nullptr);
    // A slot stays empty, but the inventory closes its gap.
    std::erase(call.Info().items, nullptr);
    PayForSale(call, *item, ItemSellIngotPrice(*item));
}

void InheritItem(Call& call) {
    const Shared<ItemInfo> replaced = Wear(call, "idx");
    Require(replaced != nullptr, "계승할 장비가 없습니다.");
    ItemInfo& heir = *call.Character().equippedItems.at(replaced->equipIdx);
    const Inheritance inheritance = InheritUpgrades(*replaced, heir);
    heir.upgrade += inheritance.upgrades;
    PayForSale(call, *replaced, inheritance.ingotsLeft);
}

const Action kActions[] = {
    {"/equipItem", EquipItem}, {"/unequipItem", UnequipItem}, {"/upgradeItem", UpgradeItem},
    {"/sellItem", SellItem},   {"/inheritItem", InheritItem},
};

}  // namespace
}  // namespace lantern::standin
