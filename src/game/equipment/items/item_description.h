#pragma once

#include "engine/core/color.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"

namespace lantern {

class Toggle;
struct ItemInfo;

/// The lines of one item, in the texts below this object: as it is, after one more upgrade, with the
/// ranges that a refine can give, or with its enchantments.
class ItemDescription : public Component {
public:
    MEMBER_ENUM(Type, Normal, ForUpgrade, ForModify, ForEnchant);

    Type type = Type::Normal;
    /// The locks of a refine. They lie outside this object, so that their labels are not taken for lines.
    Ref<Toggle> toggleStrength;
    Ref<Toggle> toggleAgility;
    Ref<Toggle> toggleIntellect;
    Ref<Toggle> toggleStamina;
    FIELDS(ItemDescription, Component, type, toggleStrength, toggleAgility, toggleIntellect, toggleStamina)

    /// None hides everything.
    void SetItemInfo(Shared<ItemInfo> info);

    /// In the order of the attributes from strength on. Entries may be none.
    std::array<Ref<Toggle>, 4> Toggles() const {
        return {toggleStrength, toggleAgility, toggleIntellect, toggleStamina};
    }

protected:
    void Awake() override;

private:
    void ChangeToggleValue() { SetItemInfo(itemInfo); }
    std::vector<std::string> Lines() const;
    Color ColorOf(int line) const;

    Shared<ItemInfo> itemInfo;
};

}  // namespace lantern
