/*
 * Adds a line for each cool time above zero, so a skill with 5 and 0 gets only the first.
 */
#include "game/screens/skills/skill_text.h"

#include "engine/core/number_format.h"
#include "game/combat/skills/skill.h"

namespace lantern {

std::string DescribeSkill(const Skill& skill) {
    std::string text = skill.GetDescText(false);
    if (skill.coolTime > 0) text += fmt::format("\n재사용 대기시간 : {} 초", FormatGeneral(skill.coolTime));
    if (skill.startCoolTime > 0) text += fmt::format("\n초기 대기시간 : {} 초", FormatGeneral(skill.startCoolTime));
    return text;
}

}  // namespace lantern
