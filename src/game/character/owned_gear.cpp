// The members of items and runes that reach the player's profile, and so cannot live among the rules.

#include "game/character/attribute_container.h"
#include "game/character/rules/item_info.h"
#include "game/character/rules/rune_info.h"
#include "game/profile/user.h"

namespace lantern {

std::vector<std::string> ItemInfo::GetModifyDescs(bool strength, bool agility, bool intellect, bool stamina) const {
    return GetModifyDescs({strength, agility, intellect, stamina}, User::instance->userStats);
}

void ItemInfo::AddUpgrade(int value) {
    upgrade += value;
    ResetValues();
}

void ItemInfo::ResetValues() {
    // -1 means that nobody wears the item, so only its own values change. Otherwise the wearer's
    // stat block does the work, because it must subtract the old values before they are replaced.
    if (equippedMyCharacterIdx == -1) return SetValues();
    User::instance->GetAttributeContainerByIdx(equippedMyCharacterIdx)->ResetEquippedItemValues(shared_from_this());
}

void RuneInfo::SetValues() {
    SetValues(User::instance->userStats);
}

void RuneInfo::AddLevel(int value) {
    level += value;
    // A new level starts without polish. The option stays the same.
    polish = 0;
    ResetValues(kKeepOption);
}

void RuneInfo::AddPolish(int value) {
    polish += value;
    ResetValues(kKeepOption);
}

// Goes through the stat block of the rune's character, which swaps old values for new.
// `shared_from_this` requires the rune to be held by a `Shared` pointer.
void RuneInfo::ResetValues(int newAttrIdx) {
    User::instance->GetAttributeContainerByIdx(myCharacterIdx)->RefreshRuneValues(shared_from_this(), newAttrIdx);
}

}  // namespace lantern
