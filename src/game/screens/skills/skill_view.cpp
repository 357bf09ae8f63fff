/*
 * Shows the selected character's skills in a fixed set of rows and one skill in full. `Awake`
 * completes the rows before it follows the selection, because that may fill them at once. A new
 * character refills them through `Follow`, while `RefreshInfos` only updates the locks, so opening
 * the same character again keeps the selected skill.
 */
#include "game/screens/skills/skill_view.h"

#include "engine/core/number_format.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/character/attribute_container.h"
#include "game/character/rules/character_info.h"
#include "game/combat/skills/skill.h"
#include "game/combat/skills/skill_user.h"
#include "game/foundation/rules/game_const.h"
#include "game/screens/skills/skill_button.h"
#include "game/screens/skills/skill_text.h"

namespace lantern {

REGISTER_COMPONENT(SkillView);

void SkillView::Awake() {
    buttonUpgrade->onClick.Add(this, &SkillView::UpgradeSkill);
    // Hidden rows count too, or copies would be made beside them.
    skillButtons = Owner().Find("Viewport/Content")->GetComponentsInChildren<SkillButton>(Hidden::Include);
    // With two rows in the scene and a maximum grade of 5, this adds three.
    while (std::ssize(skillButtons) < GameConst::CharacterMaxGrade)
        skillButtons.push_back(Instantiate(baseButton, {.parent = baseButton->Owner().Parent()}));
    for (int i = 0; i < std::ssize(skillButtons); ++i) {
        skillButtons[i]->SetGrades(i + 1);
        skillButtons[i]->eventSelectSkill.Add(this, &SkillView::OnSelectSkill);
    }
    FollowSelection();
}

void SkillView::Follow(AttributeContainer& attr) {
    attr.eventChangeGrade.Add(this, &SkillView::RefreshInfos);
    SetContainer(attr.skillUser->skillContainer);
}

void SkillView::RefreshInfos() {
    // Row 0 needs grade 1, so at grade 2 rows 0 and 1 are open and the rest locked.
    for (int i = 0; i < std::ssize(skillButtons); ++i)
        skillButtons[i]->SetLock(i >= currentAttr->characterInfo()->grade);
}

void SkillView::SetContainer(const SkillContainer& container) {
    const auto shown = std::min<std::size_t>(container.skills.size(), GameConst::CharacterMaxGrade);
    for (std::size_t i = 0; i < skillButtons.size(); ++i) {
        SkillButton& row = *skillButtons[i];
        row.SetSkill(i < shown ? container.skills[i] : nullptr);
        row.Owner().SetActive(row.skill != nullptr);
    }
    // The first row has no skill when the container is empty, which clears the details.
    OnSelectSkill(skillButtons.front()->skill);
}

void SkillView::OnSelectSkill(const Ref<Skill>& selectedSkill) {
    // Spare rows hold null, and a null selection must not match them.
    for (const auto& row : skillButtons) row->SetActive(selectedSkill && row->skill == selectedSkill);
    // Leaving first also keeps a second click on the same skill from subscribing twice.
    if (currentSkill) currentSkill->eventUpgradeSkill.RemoveAll(this);
    currentSkill = selectedSkill;
    if (currentSkill) currentSkill->eventUpgradeSkill.Add(this, &SkillView::SetSkillInfo);
    SetSkillInfo();
}

void SkillView::SetSkillInfo() {
    textSkillName->text = currentSkill ? currentSkill->GetTitleText() : "";
    textDesc->text = currentSkill ? DescribeSkill(*currentSkill) : "";
    textUpgradePrice->text = currentSkill ? FormatGeneral(currentSkill->GetUpgradeExp()) : "";
}

void SkillView::UpgradeSkill() {
    if (currentSkill) currentSkill->UpgradeSkill();
}

}  // namespace lantern
