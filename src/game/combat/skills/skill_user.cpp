/*
 * Keeps a character busy with one skill at a time. While none is active, a fixed step looks for a
 * usable one and selects it; the skill's end or cancel event then clears the slot, and the next
 * step chooses again. Triggers may replace the running skill in between. Death cancels the skills
 * and disables the component, and resurrection enables it again. Passives run apart from this and
 * are renewed when the grade changes.
 */
#include "game/combat/skills/skill_user.h"

#include "game/character/attribute_container.h"
#include "game/character/rules/character_info.h"
#include "game/combat/fighter/eyer.h"
#include "game/combat/fighter/life.h"
#include "game/combat/skills/skill.h"
#include "game/foundation/rules/tables/character_csv_data.h"

namespace lantern {

REGISTER_COMPONENT(SkillUser);

void SkillUser::Awake() {
    attr = GetComponent<AttributeContainer>();
    eyer = GetComponent<Eyer>();
    const auto life = GetComponent<Life>();
    life->eventDie.Add(this, &SkillUser::OnDie);
    life->eventResurrect.Add(this, [this] { SetEnabled(true); });
    for (const auto& skill : skillContainer.skills) {
        if (!skill) continue;
        skill->eventCancelSkill.Add(this, [this](Skill& cancelled, bool) { OnCompleteSkill(cancelled); });
        skill->eventEndSkill.Add(this, &SkillUser::OnCompleteSkill);
        skill->eventStartSkill.Add(this, [this](Skill& started) { eventStartSkill.Raise(started); });
    }
    attr->eventChangeGrade.Add(this, &SkillUser::ApplyPassives);
}

void SkillUser::OnDisable() {
    if (currentActiveSkill) currentActiveSkill->CancelSkill(false);
}

void SkillUser::FixedUpdate() {
    if (currentActiveSkill) return;
    if (const auto skill = ChooseSkill()) Select(skill);
}

int SkillUser::UnlockGrade() const {
    return isClone ? 1 : attr->characterInfo() ? attr->characterInfo()->grade : 0;
}

// Runs from the highest index down. A skill in reach wins at once; one that is merely usable is
// remembered until a lower one overwrites it. The slot of openGrade ends the search even out of
// reach: at grade 3 with openGrade 2 and index 2 not in reach, a usable index 1 is returned and
// index 0 is not looked at. Monsters search their whole list, whatever the grade.
Ref<Skill> SkillUser::ChooseSkill() const {
    const CharacterCsvData* row = attr->csvData;
    if (!row) return nullptr;
    const int count = static_cast<int>(skillContainer.skills.size());
    Ref<Skill> fallback;
    for (int index = (row->isMonster ? count : std::clamp(UnlockGrade(), 0, count)) - 1; index >= 0; --index) {
        const auto& skill = skillContainer.skills[index];
        const auto usability = skill ? skill->CanSelectSkill(eyer->seeingEntities) : Skill::Usability::None;
        if (usability == Skill::Usability::None) continue;
        if (usability == Skill::Usability::InReach || index == row->openGrade - 1) return skill;
        fallback = skill;
    }
    return fallback;
}

void SkillUser::Select(const Ref<Skill>& skill) {
    // Set before the call, so that a skill which ends within SelectSkill leaves the slot empty.
    currentActiveSkill = skill;
    skill->SelectSkill();
}

Ref<Skill> SkillUser::GetSkill(std::string_view skillName) const {
    for (const auto& skill : skillContainer.skills) {
        if (skill && skill->Owner().name == skillName) return skill;
    }
    return nullptr;
}

void SkillUser::ApplyPassives() {
    for (int index = 0; index < UnlockGrade() && index < std::ssize(skillContainer.skills); ++index) {
        const auto& skill = skillContainer.skills[index];
        if (!skill || skill->type != Skill::Type::Passive) continue;
        // Taken off first, so that repeated grade changes do not stack the same passive.
        skill->DeapplyPassive();
        skill->ApplyPassive();
    }
}

void SkillUser::StartSkillByTrigger(const Ref<Skill>& skill) {
    if (skill == currentActiveSkill || skill->CanSelectSkill(eyer->seeingEntities) == Skill::Usability::None) return;
    // Must come before Select: the cancel event empties the slot, and would wipe out the new
    // skill.
    if (currentActiveSkill) currentActiveSkill->CancelSkill(false);
    Select(skill);
}

void SkillUser::Reset(bool resetCool) {
    for (const auto& skill : skillContainer.skills) {
        if (skill) skill->CancelSkill(resetCool);
    }
}

void SkillUser::OnCompleteSkill(Skill& skill) {
    currentActiveSkill = nullptr;
    eventCompleteSkill.Raise(skill);
}

void SkillUser::OnDie() {
    Reset(false);
    SetEnabled(false);
}

}  // namespace lantern
