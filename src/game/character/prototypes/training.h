#pragma once

#include <string>

#include "engine/core/event.h"

namespace lantern {

class AttributeContainer;
class TrainingContainer;
struct TrainingCsvData;

/// One stat training of a character, raised by spending her experience. A prototype: nothing in the game
/// makes one, and the server knows nothing of it.
class Training {
public:
    Event<Training&> eventUpgradeTraining;
    const TrainingCsvData* data;
    int level;
    Ref<TrainingContainer> trainingContainer;
    Ref<AttributeContainer> attributeContainer;

    Training(TrainingContainer& container, const TrainingCsvData& row, int startLevel);

    bool IsUnlocked() const;
    std::string GetTitleText() const;
    double GetUpgradeExp() const;
    /// The bonus, after the row's description unless `simple`.
    std::string GetDescText(bool simple) const;
    /// Does nothing when the character has too little experience.
    void UpgradeTraining();
};

}  // namespace lantern
