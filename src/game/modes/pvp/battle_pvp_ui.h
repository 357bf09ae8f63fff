#pragma once

#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "game/screens/icons/character_icon_ui.h"

namespace lantern {

class BattleStartButton;
struct BattleUserInfo;

/// One girl of the line-up on an opponent's card.
class BattleCharacterUI : public Component {
public:
    CharacterIconUI iconUI;
    FIELDS(BattleCharacterUI, Component, iconUI)
};

/// An opponent's card in the PVP lobby. It must begin shown, and hides itself until it has an opponent.
class BattlePVPUI : public Component {
public:
    /// The first slot of the line-up, and the pattern of the others.
    Ref<BattleCharacterUI> baseUI;
    Ref<BattleStartButton> buttonStart;
    Ref<Text> textRank, textName, textPoint, textPower;
    FIELDS(BattlePVPUI, Component, baseUI, buttonStart, textRank, textName, textPoint, textPower)

    int idx = 0;

    /// Adds the pets' bonuses to the record, which the battle then uses as it is: give each record only once.
    void SetBattleUserInfo(const Shared<BattleUserInfo>& info);
    const Shared<BattleUserInfo>& GetBattleUserInfo() const { return currentInfo_; }

private:
    void Awake() override { Owner().SetActive(false); }

    Shared<BattleUserInfo> currentInfo_;
};

}  // namespace lantern
