#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/game_object.h"

namespace lantern {

class Text;

/// The dark green of the lines on a description's parchment.
inline constexpr Color kParchmentGreen{12 / 255.0F, 70 / 255.0F, 70 / 255.0F};

/// Writes `lines` into the texts below `panel`, as far as both go, and hides the other texts.
/// Gives the texts that it wrote.
std::vector<Ref<Text>> ShowLines(const GameObject& panel, const std::vector<std::string>& lines);

}  // namespace lantern
