/*
 * Binds the row to one training at a time, redraws it when that training is upgraded, and passes a
 * click on as an event that carries the training.
 */
#include "game/screens/prototypes/training_button.h"

#include "engine/core/number_format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/prototypes/training_container.h"

namespace lantern {

REGISTER_COMPONENT(TrainingButton);

void TrainingButton::Awake() {
    button->onClick.Add(this, &TrainingButton::OnClick);
}

void TrainingButton::SetTraining(Training* shown) {
    // Goes through `training()`, as the raw pointer dangles once the container is gone.
    if (training()) training_->eventUpgradeTraining.RemoveAll(this);
    training_ = shown;
    // The old texts and `container_` stay, but `training_` is null now, so `training()` gives none
    // and clicks raise nothing.
    if (!shown) return;
    container_ = shown->trainingContainer;
    shown->eventUpgradeTraining.Add(this, &TrainingButton::ShowTexts);
    ShowTexts();
}

void TrainingButton::SetActive(bool value) const {
    imageButton->sprite = value ? spriteActive : spriteNormal;
}

void TrainingButton::SetInteractable(bool value) const {
    button->interactable = value;
}

void TrainingButton::ShowTexts() {
    textName->text = training_->GetTitleText();
    textDesc->text = training_->GetDescText(true);
    textUpgradePrice->text = FormatGeneral(training_->GetUpgradeExp());
}

void TrainingButton::OnClick() {
    if (training()) eventSelectTraining.Raise(*training_);
}

}  // namespace lantern
