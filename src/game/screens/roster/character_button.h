#pragma once

#include "game/foundation/screens/tab_item.h"
#include "game/screens/icons/character_icon_ui.h"

namespace lantern {

class AdventureContainer;
class AttributeContainer;

/// One cell of the roster bar: a tab that opens the management frame on its character. The class also owns the
/// selection that all of the frame's views follow; see `CharacterView`.
class CharacterButton : public TabItem {
public:
    static inline Ref<AttributeContainer> currentAttr;
    /// Repeats the same character when her cell is opened again.
    static inline Event<const Ref<AttributeContainer>&> eventChangeAttr;

    Ref<Text> textOpenLevel;
    Ref<GameObject> iconNotice;
    CharacterIconUI iconUI;
    FIELDS(CharacterButton, TabItem, textOpenLevel, iconNotice, iconUI)

    Ref<AttributeContainer> attributeContainer;
    Ref<AdventureContainer> adventureContainer;

    /// Before any selection this picks the first of the roster, without an event.
    static Ref<AttributeContainer> GetCurrentAttr();
    static void RefreshAttr();

    void Init(const Ref<AttributeContainer>& attr, const Ref<AdventureContainer>& adventures);
    void RefreshData();
    /// Closes the cell when it is the open one.
    void Activate() override;
    void DeactivateNull() { Deactivate(nullptr); }
    METHODS(CharacterButton, DeactivateNull)

private:
    void OnActivate();
    void RefreshNotice();
};

}  // namespace lantern
