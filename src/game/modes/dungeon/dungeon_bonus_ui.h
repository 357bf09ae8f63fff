#pragma once

#include "engine/scene/component.h"

namespace lantern {

class Text;

/// The heading over a dungeon's rewards, which tells how many boosted victories are left.
class DungeonBonusUI : public Component {
public:
    Ref<Text> textUI;
    FIELDS(DungeonBonusUI, Component, textUI)

private:
    void Awake() override;
    void OnChangeDungeonBonus(int value);
};

}  // namespace lantern
