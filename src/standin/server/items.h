#pragma once

#include "game/profile/rules/user_info.h"
#include "standin/server/dice.h"

// How the server makes equipment.

namespace lantern::standin {

/// With life or attack as the slot has it, `grade` primary options and no enchantments.
Shared<ItemInfo> MakeItem(Dice& dice, int level, int grade, int slot);

/// For any slot, of a grade drawn by the level's rates but at least `leastGrade`.
Shared<ItemInfo> RollItem(Dice& dice, int level, int leastGrade = 0);

class Call;

/// The inventory cell or slot that the request's "myCharacterIdx" and "idx" name. It holds an item.
Shared<ItemInfo>& AddressedItem(Call& call);

/// The level of the strongest character, which no wearable item exceeds.
int TopLevel(const UserInfo& info);

/// What one ticket puts on the equipment shop's shelf: items that the player can wear and soon afford.
std::vector<Shared<ItemInfo>> RollShopStock(Dice& dice, const UserInfo& info);

}  // namespace lantern::standin
