#pragma once

#include "engine/scene/component.h"

namespace lantern {

class AttributeContainer;
class Button;
class Text;

/// A character's card with a button that raises her level while the player has enough gold. A prototype: it takes
/// no gold, tells the server nothing, and the game does not show it.
class GirlUI : public Component {
public:
    Ref<Text> textRank, textName, textAttack, textLife, textPrice;
    Ref<Button> buttonAction;
    /// Only laid out.
    Ref<Text> textLevel, textPhysicalDefense, textMagicalDefense;
    Ref<Button> buttonInfo;
    FIELDS(GirlUI, Component, textRank, textName, textAttack, textLife, textPrice, buttonAction, textLevel,
           textPhysicalDefense, textMagicalDefense, buttonInfo)

    Ref<AttributeContainer> attributeContainer;

    void Init(const Ref<AttributeContainer>& attr);
    void RefreshData() const;
    float GetPrice() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnChangeGold(double gold);
    void UpgradeLevel();
};

}  // namespace lantern
