/*
 * Builds a training per table row, each starting at the row's opening level, and reports the new
 * average whenever one is upgraded.
 */
#include "game/character/prototypes/training_container.h"

#include "game/foundation/rules/tables/training_csv_data.h"

namespace lantern {

REGISTER_COMPONENT(TrainingContainer);

void TrainingContainer::SetCsvData(const CharacterCsvData&) {
    for (const auto& [id, row] : TrainingCsvData::dict) {
        trainings.push_back(std::make_unique<Training>(*this, row, row.openLevel));
        trainings.back()->eventUpgradeTraining.Add(this, [this] { eventChangeTrainingLevels.Raise(GetLevel()); });
    }
}

float TrainingContainer::GetLevel() const {
    float sum = 0;
    float count = 0;
    for (const auto& training : trainings) {
        // Stops at the first locked training, so the order of the table matters. Levels 4 and 6
        // before a locked one average 5, whatever follows.
        if (!training->IsUnlocked()) break;
        sum += static_cast<float>(training->level);
        ++count;
    }
    return count > 0 ? sum / count : std::numeric_limits<float>::quiet_NaN();
}

}  // namespace lantern
