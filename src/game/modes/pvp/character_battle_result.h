#pragma once

#include "engine/scene/component.h"
#include "game/screens/icons/character_icon_ui.h"

namespace lantern {

class SlicedProgressBar;
struct CharacterBuild;

/// One girl's row on a PVP result: who she is, and the damage she dealt.
class CharacterBattleResult : public Component {
public:
    Ref<SlicedProgressBar> progressBarDamage;
    Ref<Text> textDamage;
    CharacterIconUI characterIconUI;
    FIELDS(CharacterBattleResult, Component, progressBarDamage, textDamage, characterIconUI)

    /// The bar is full at `topDamage`.
    void Show(const CharacterBuild& girl, double damage, double topDamage) const;
};

}  // namespace lantern
