#pragma once

#include "engine/scene/instantiate.h"

namespace lantern {

class AttributeContainer;
struct CharacterCsvData;

/// Makes the active, still unbound object of a playable character and gives its stat block.
Ref<AttributeContainer> InstantiateCharacter(const CharacterCsvData& row, const Spot& spot);

/// Fills the pools with the effects and projectiles of a character's active skills, so that a battle
/// need not make any.
void PreloadSkillObjects(const AttributeContainer& attr);

}  // namespace lantern
