#pragma once

#include "game/screens/roster/character_view.h"

namespace lantern {

class Button;
class Image;
class Item;
class Text;

/// The part of the management frame that all tabs share: the selected character's name, portrait, experience and
/// worn items. It lends its slots to the equipment tab, so it must wake before that.
class CharacterPanel : public CharacterView {
public:
    /// By equipment slot.
    static inline std::vector<Ref<Item>> items;

    Ref<Text> textName;
    /// The line and the bar are optional.
    Ref<Text> textExp;
    Ref<Text> textExpTitle;
    Ref<Image> progressExp;
    Ref<Image> imageCharacter;
    Ref<GameObject> itemParent;
    Ref<GameObject> equipmentView;
    Ref<Button> buttonEquipmentView;
    FIELDS(CharacterPanel, CharacterView, textName, textExp, textExpTitle, progressExp, imageCharacter, itemParent,
           equipmentView, buttonEquipmentView)

    static Ref<Item> GetItem(int idx) { return items.at(idx); }

    void RefreshInfos() override;

protected:
    void Awake() override;
    void Follow(AttributeContainer& attr) override;

private:
    void SetAttrItems() const;
    void OnSelectItem();
};

}  // namespace lantern
