/*
 * Declares a list row that shows one training, reports clicks on it, and leaves highlighting and
 * locking to the view that holds the row.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace lantern {

class Button;
class Image;
class Text;
class Training;
class TrainingContainer;

/// One row of the training tab.
class TrainingButton : public Component {
public:
    Ref<Text> textName, textDesc, textUpgradePrice;
    Ref<Image> imageButton, imageIcon;
    Sprite spriteNormal, spriteActive;
    Ref<Button> button;
    FIELDS(TrainingButton, Component, textName, textDesc, textUpgradePrice, imageButton, imageIcon, spriteNormal,
           spriteActive, button)

    Event<Training&> eventSelectTraining;

    /// None once its character is gone.
    Training* training() const { return container_ ? training_ : nullptr; }
    void SetTraining(Training* shown);
    void SetActive(bool value) const;
    void SetInteractable(bool value) const;

protected:
    void Awake() override;

private:
    void ShowTexts();
    void OnClick();

    // Tells `training()` whether the owner of `training_` still exists.
    Ref<TrainingContainer> container_;
    // Belongs to the container, so a use outside `SetTraining` has to go through `training()`
    // unless the training is known to exist.
    Training* training_ = nullptr;
};

}  // namespace lantern
