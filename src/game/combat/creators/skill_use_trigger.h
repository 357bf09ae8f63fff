#pragma once

#include "game/combat/creators/game_object_creator.h"

namespace lantern {

/// Makes nothing, but forces its creator to start a named skill.
class SkillUseTrigger : public GameObjectCreator {
public:
    float createRate = 1;
    /// The name of the skill's object.
    std::string skillName;
    FIELDS(SkillUseTrigger, GameObjectCreator, createRate, skillName)

protected:
    Ref<CreatedStuff> CreateFor(const Firing& firing) override;
};

}  // namespace lantern
