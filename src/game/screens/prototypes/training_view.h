#pragma once

#include "game/screens/roster/character_view.h"

namespace lantern {

class Button;
class Text;
class Training;
class TrainingButton;
class TrainingContainer;

/// A tab that lists the selected character's trainings and raises them for her experience. A prototype: the
/// management frame has no such tab.
class TrainingView : public CharacterView {
public:
    Ref<Text> textTrainingName, textDesc;
    /// The first row, and the template of the others.
    Ref<TrainingButton> baseButton;
    Ref<Button> buttonUpgrade;
    Ref<Text> textUpgradePrice;
    FIELDS(TrainingView, CharacterView, textTrainingName, textDesc, baseButton, buttonUpgrade, textUpgradePrice)

    void RefreshInfos() override;

protected:
    void Awake() override;

private:
    void SetContainer(const Ref<TrainingContainer>& container);
    TrainingButton& Row(std::size_t index);
    /// None selects nothing.
    void Select(Training* selected);
    void OnSelectTraining(Training& selected) { Select(&selected); }
    void SetTrainingInfo();
    void OnChangeTrainingLevels();
    void UpgradeTraining();

    Ref<TrainingContainer> currentContainer;
    /// One of `currentContainer`'s, and valid as long as that is.
    Training* currentTraining = nullptr;
    std::vector<Ref<TrainingButton>> rows_;
};

}  // namespace lantern
