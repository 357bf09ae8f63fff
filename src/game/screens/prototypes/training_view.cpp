/*
 * Lists the trainings of the selected character and shows one of them in full. A change of
 * selection reaches `SetContainer`, which moves the subscriptions, refills the rows and selects
 * the first. Clicks on rows lead to `Select`, and an upgrade comes back as an event that redraws
 * the details.
 */
#include "game/screens/prototypes/training_view.h"

#include "engine/core/number_format.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/character/attribute_container.h"
#include "game/character/prototypes/training_container.h"
#include "game/screens/prototypes/training_button.h"

namespace lantern {

REGISTER_COMPONENT(TrainingView);

void TrainingView::Awake() {
    // Makes `baseButton` row 0 and hides it, so that the tab is blank until a container arrives.
    Row(0).Owner().SetActive(false);
    Select(nullptr);
    FollowSelection();
    buttonUpgrade->onClick.Add(this, &TrainingView::UpgradeTraining);
}

void TrainingView::RefreshInfos() {
    SetContainer(currentAttr->GetComponent<TrainingContainer>());
}

void TrainingView::SetContainer(const Ref<TrainingContainer>& container) {
    // `RefreshInfos` also runs when the same character is opened again, and leaving here keeps her
    // selected training.
    if (container == currentContainer) return;
    // Has to precede the change of `currentContainer`, which `Select` tests before it unsubscribes
    // from the old training.
    Select(nullptr);
    if (currentContainer) currentContainer->eventChangeTrainingLevels.RemoveAll(this);
    for (const auto& row : rows_) {
        row->SetTraining(nullptr);
        row->Owner().SetActive(false);
    }
    currentContainer = container;
    if (!container) return;

    container->eventChangeTrainingLevels.Add(this, &TrainingView::OnChangeTrainingLevels);
    for (std::size_t i = 0; i < container->trainings.size(); ++i) {
        Row(i).Owner().SetActive(true);
        Row(i).SetTraining(container->trainings[i].get());
    }
    OnChangeTrainingLevels();
    // Without trainings, row 0 was cleared above, so this selects nothing.
    Select(Row(0).training());
}

TrainingButton& TrainingView::Row(std::size_t index) {
    // Rows are added on demand and reused for later characters. Each subscribes once, when it is
    // added.
    while (rows_.size() <= index) {
        rows_.push_back(rows_.empty() ? baseButton : Instantiate(baseButton, {.parent = baseButton->Owner().Parent()}));
        rows_.back()->eventSelectTraining.Add(this, &TrainingView::OnSelectTraining);
    }
    return *rows_[index];
}

void TrainingView::Select(Training* selected) {
    if (currentContainer && currentTraining) currentTraining->eventUpgradeTraining.RemoveAll(this);
    currentTraining = selected;
    if (selected) selected->eventUpgradeTraining.Add(this, &TrainingView::SetTrainingInfo);
    // Cleared rows have no training either, so without the first test a null selection would
    // highlight them.
    for (const auto& row : rows_) row->SetActive(selected && row->training() == selected);
    buttonUpgrade->Owner().SetActive(selected != nullptr);
    SetTrainingInfo();
}

void TrainingView::SetTrainingInfo() {
    textDesc->text = currentTraining ? currentTraining->GetDescText(false) : "";
    textTrainingName->text = currentTraining ? currentTraining->GetTitleText() : "";
    textUpgradePrice->text = currentTraining ? FormatGeneral(currentTraining->GetUpgradeExp()) : "";
}

void TrainingView::OnChangeTrainingLevels() {
    for (const auto& row : rows_) row->SetInteractable(row->training() && row->training()->IsUnlocked());
}

void TrainingView::UpgradeTraining() {
    if (currentContainer && currentTraining) currentTraining->UpgradeTraining();
}

}  // namespace lantern
