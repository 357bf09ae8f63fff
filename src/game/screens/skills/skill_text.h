#pragma once

#include <string>

namespace lantern {

class Skill;

/// A skill's description, followed by its cool times.
std::string DescribeSkill(const Skill& skill);

}  // namespace lantern
