/*
 * Computes the cost, bonus and texts of one training and raises its level. The character's stat
 * block, found on the container's object, supplies her level and experience and takes the payment.
 * Listeners hear of an upgrade only after the level has risen.
 */
#include "game/character/prototypes/training.h"

#include "engine/core/number_format.h"
#include "game/character/attribute_container.h"
#include "game/character/prototypes/training_container.h"
#include "game/character/rules/character_info.h"
#include "game/foundation/rules/tables/training_csv_data.h"

namespace lantern {

Training::Training(TrainingContainer& container, const TrainingCsvData& row, int startLevel)
    : data(&row),
      level(startLevel),
      trainingContainer(&container),
      attributeContainer(container.GetComponent<AttributeContainer>()) {}

bool Training::IsUnlocked() const {
    return attributeContainer->characterInfo()->level >= data->openLevel;
}

std::string Training::GetTitleText() const {
    return fmt::format("{} Lv.{}", data->name, level);
}

double Training::GetUpgradeExp() const {
    return data->exp * level;
}

std::string Training::GetDescText(bool simple) const {
    const float bonus = data->statValue + static_cast<float>(data->statIncrease * level);
    // A bonus below 1 is shown as a percentage: 0.05 plus 0.01 for each of 5 levels reads as 10
    // percent. From 1 upwards the plain number is shown.
    const std::string amount = bonus < 1 ? FormatGrouped(bonus * 100, 1) + "%" : FormatGeneral(bonus);
    return (simple ? "+" : data->desc + " +") + amount;
}

void Training::UpgradeTraining() {
    if (attributeContainer->characterInfo()->exp < GetUpgradeExp()) return;
    // Paid before the level rises, because the cost depends on it: a row with `exp` 100 costs 300
    // at level 3.
    attributeContainer->AddExp(-GetUpgradeExp());
    ++level;
    eventUpgradeTraining.Raise(*this);
}

}  // namespace lantern
