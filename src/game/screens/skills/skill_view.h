#pragma once

#include "game/screens/roster/character_view.h"

namespace lantern {

class Button;
class Skill;
class SkillButton;
class Text;
struct SkillContainer;

/// The skill tab: the selected character's skills, of which each grade unlocks one, and the selected skill in full.
class SkillView : public CharacterView {
public:
    Ref<Text> textSkillName, textDesc;
    /// The first row, and the template of any that are missing.
    Ref<SkillButton> baseButton;
    /// Raises the skill's level for free, on this device and until the game ends.
    Ref<Button> buttonUpgrade;
    Ref<Text> textUpgradePrice;
    FIELDS(SkillView, CharacterView, textSkillName, textDesc, baseButton, buttonUpgrade, textUpgradePrice)

    Ref<Skill> currentSkill;

    void RefreshInfos() override;
    /// A hook for the skills' average level, which the tab does not show.
    void OnChangeSkillLevels(float /*level*/) {}

protected:
    void Awake() override;
    void Follow(AttributeContainer& attr) override;

private:
    void SetContainer(const SkillContainer& container);
    void OnSelectSkill(const Ref<Skill>& selectedSkill);
    void SetSkillInfo();
    void UpgradeSkill();

    std::vector<Ref<SkillButton>> skillButtons;
};

}  // namespace lantern
