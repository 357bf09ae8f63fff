/*
 * Shows a skill's name and description in a row and redraws them when that skill is upgraded.
 */
#include "game/screens/skills/skill_button.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/combat/skills/skill.h"
#include "game/screens/icons/character_icon_ui.h"

namespace lantern {

REGISTER_COMPONENT(SkillButton);

void SkillButton::Awake() {
    button->onClick.Add(this, &SkillButton::SelectSkill);
}

void SkillButton::SetSkill(const Ref<Skill>& shown) {
    // Rows are reused for other characters, and the former skill must no longer redraw this one.
    if (skill) skill->eventUpgradeSkill.RemoveAll(this);
    skill = shown;
    if (!skill) return;
    skill->eventUpgradeSkill.Add(this, &SkillButton::ShowTexts);
    ShowTexts();
}

void SkillButton::SetGrades(int grade) const {
    ShowStars(*grades, grade);
}

void SkillButton::ShowTexts() {
    textName->text = skill->skillName;
    textDesc->text = skill->skillDesc;
}

}  // namespace lantern
