/*
 * Turns an item record into coloured text lines. `SetItemInfo` stores the record, shows the lock
 * toggles that apply, gets the lines for the panel's type and writes them into the texts. A
 * toggle's change runs it again with the same record, so the refine ranges follow the locks.
 */
#include "game/equipment/items/item_description.h"

#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/character/rules/item_info.h"
#include "game/equipment/items/description_lines.h"

namespace lantern {

REGISTER_COMPONENT(ItemDescription);

namespace {

Color EnchantColor(int grade) {
    const auto bytes = [](float r, float g, float b) { return Color{r / 255, g / 255, b / 255}; };
    return grade == 2   ? bytes(37, 125, 173)
           : grade == 3 ? bytes(150, 74, 206)
           : grade == 4 ? bytes(223, 112, 5)
                        : bytes(16, 114, 3);
}

}  // namespace

void ItemDescription::Awake() {
    for (const auto& toggle : Toggles()) {
        if (toggle) toggle->onValueChanged.Add(this, &ItemDescription::ChangeToggleValue);
    }
}

void ItemDescription::SetItemInfo(Shared<ItemInfo> info) {
    itemInfo = std::move(info);
    for (int attribute = ToInt(AttributeType::strength); const auto& toggle : Toggles()) {
        // Without an item the increment is skipped along with the lookup, which changes nothing,
        // since every toggle is then hidden.
        const bool hasStat = itemInfo && itemInfo->attributes.Contains(static_cast<AttributeType>(attribute++));
        if (toggle) toggle->Owner().SetActive(hasStat && type == Type::ForModify);
    }
    const auto texts = ShowLines(Owner(), Lines());
    // Goes by the texts written, which can be fewer than the lines. The refine panel keeps its
    // texts' own colours.
    for (int line = 0; line < std::ssize(texts) && type != Type::ForModify; ++line) texts[line]->color = ColorOf(line);
}

std::vector<std::string> ItemDescription::Lines() const {
    if (!itemInfo) return {};
    // A missing toggle counts as unlocked.
    const auto locked = [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); };
    switch (type) {
        case Type::ForUpgrade: return itemInfo->GetUpgradeDescs();
        case Type::ForModify:
            return itemInfo->GetModifyDescs(locked(toggleStrength), locked(toggleAgility), locked(toggleIntellect),
                                            locked(toggleStamina));
        case Type::ForEnchant: return itemInfo->GetEnchantDescs();
        default: return itemInfo->GetDescs();
    }
}

Color ItemDescription::ColorOf(int line) const {
    if (type == Type::ForEnchant) {
        // Here line i is enchantment i, and a stored grade of 0 stands for the item's own grade.
        const int grade = itemInfo->enchantGrades.at(line);
        return EnchantColor(grade == 0 ? itemInfo->grade : grade);
    }
    if (line <= itemInfo->grade) return line == 0 ? kBlack : kParchmentGreen;
    return EnchantColor(itemInfo->enchantGrades.at(line - 1 - itemInfo->grade));
}

}  // namespace lantern
