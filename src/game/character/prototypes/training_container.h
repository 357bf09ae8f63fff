#pragma once

#include "engine/scene/component.h"
#include "game/character/prototypes/training.h"

namespace lantern {

struct CharacterCsvData;

/// Holds a character's stat trainings, one for each row of the training table. The game never fills it.
class TrainingContainer : public Component {
public:
    FIELDS(TrainingContainer, Component)

    std::vector<std::unique_ptr<Training>> trainings;
    /// With the new `GetLevel`.
    Event<float> eventChangeTrainingLevels;

    /// Every character gets the same trainings.
    void SetCsvData(const CharacterCsvData& character);
    /// The average level up to the first locked training; not a number when there is none before it.
    float GetLevel() const;
};

}  // namespace lantern
