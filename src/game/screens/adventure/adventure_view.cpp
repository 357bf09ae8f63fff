/*
 * Draws one character's adventures as rows and the selected one in a detail panel, and turns the
 * panel's buttons into starts or popups. SetContainer swaps the container and its listeners,
 * BindRows matches rows to adventures and picks a selection, and SetAdventureInfo points both
 * watch_ and the panel at it. After that watch_ drives the drawing: a general change redraws the
 * whole panel, a tick just one time text and its bar. With no container or no adventure the
 * selection is null and the panel is hidden.
 */
#include "game/screens/adventure/adventure_view.h"

#include "engine/scene/instantiate.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/character/adventure_container.h"
#include "game/character/attribute_container.h"
#include "game/character/rules/adventure_rules.h"
#include "game/foundation/rules/number_helper.h"
#include "game/foundation/rules/tables/adventure_csv_data.h"
#include "game/foundation/screens/popup_confirm.h"
#include "game/foundation/screens/sliced_progress_bar.h"
#include "game/modes/text_reward.h"
#include "game/screens/adventure/adventure_button.h"
#include "game/screens/adventure/adventure_popups.h"

namespace lantern {
namespace {

bool MinesGems(const AdventureCsvData& row) {
    // The first reward alone decides. The empty test has to come first, because front() on an
    // empty list is undefined.
    return !row.rewards.empty() && row.rewards.front().type == TOLReward::Type::dia;
}

}  // namespace

REGISTER_COMPONENT(AdventureView);

void AdventureView::Awake() {
    watch_.eventChange.Add(this, &AdventureView::RefreshPanel);
    watch_.eventRunTick.Add(this, &AdventureView::SetAdventureProgressInfo);
    watch_.eventUpgradeTick.Add(this, &AdventureView::SetAdventureProgressUpgradeInfo);
    buttonStart->onClick.Add(this, &AdventureView::OnClickStartAdventure);
    buttonUpgrade->onClick.Add(this, &AdventureView::OnClickUpgradeAdventure);
    buttonCompleteNow->onClick.Add(this, &AdventureView::CompleteAdventureNow);
    buttonUpgradeNow->onClick.Add(this, &AdventureView::UpgradeAdventureNow);
    Show(buttonCancel, false);
    popupAdventureConfirm->eventOnConfirm.Add(this, &AdventureView::StartAdventure);
    FollowSelection();
}

void AdventureView::Follow(AttributeContainer& attr) {
    SetContainer(attr.adventureContainer);
}

void AdventureView::SetContainer(const Ref<AdventureContainer>& container) {
    // Going on with the same container would register both handlers a second time and let BindRows
    // choose the selection afresh.
    if (container == currentContainer) return;
    // Without this the former character's events would go on changing rows that now belong to
    // another.
    if (currentContainer) {
        currentContainer->eventNeedNotice.RemoveAll(this);
        currentContainer->eventRebuilt.RemoveAll(this);
    }
    currentContainer = container;
    if (container) {
        container->eventNeedNotice.Add(this, &AdventureView::OnNeedNotice);
        container->eventRebuilt.Add(this, &AdventureView::BindRows);
    }
    BindRows();
}

void AdventureView::BindRows() {
    const std::size_t count = currentContainer ? currentContainer->adventures.size() : 0;
    // Rows are hidden rather than removed, so a shorter list reuses them. The first row is
    // baseButton itself: three adventures give baseButton and two copies, and an empty list still
    // gives baseButton, which is then hidden.
    while (rows_.size() < std::max<std::size_t>(count, 1)) {
        rows_.push_back(rows_.empty() ? baseButton : Instantiate(baseButton, {.parent = baseButton->Owner().Parent()}));
        // Connected once, when the row is made, so binding the rows again does not add a second
        // handler.
        rows_.back()->eventSelectAdventure.Add(this, &AdventureView::OnSelectAdventure);
    }

    Ref<Adventure> selected;
    for (std::size_t position = 0; position < rows_.size(); ++position) {
        const Ref<Adventure> adventure = position < count ? currentContainer->adventures[position].get() : nullptr;
        Show(rows_[position], position < count);
        rows_[position]->SetAdventure(adventure);
        // The first adventure is the default and one in progress replaces it. For the states
        // Ready, Progress, Lock the second is selected; if several were in progress, the last
        // would be.
        if (adventure && (!selected || adventure->adventureInfo->state == AdventureState::Progress))
            selected = adventure;
    }
    OnSelectAdventure(selected);
    // The event reports later changes, so rows that have just been bound take the mark from the
    // present flag.
    OnNeedNotice(currentContainer && currentContainer->needNotice);
}

void AdventureView::OnSelectAdventure(const Ref<Adventure>& selected) {
    for (const auto& row : rows_) row->SetActive(row->adventure == selected);
    SetAdventureInfo(selected);
}

void AdventureView::OnNeedNotice(bool idle) {
    for (const auto& row : rows_) {
        // The mark needs both an idle character and an adventure that could start now, so locked
        // and upgrading rows stay without it.
        row->SetNotice(idle && row->adventure && row->adventure->adventureInfo->state == AdventureState::Ready);
    }
}

void AdventureView::SetAdventureInfo(const Ref<Adventure>& adventure) {
    // Set before the panel is drawn, because RefreshPanel reads this field and takes no argument.
    // Null also ends the watch on the former adventure.
    currentAdventure = adventure;
    watch_.Watch(adventure);
    RefreshPanel();
}

void AdventureView::RefreshPanel() {
    detail->SetActive(currentAdventure != nullptr);
    // OnEnable and the watch can lead here while nothing is selected.
    if (!currentAdventure) return;
    const Adventure& adventure = *currentAdventure;
    textAdventureName->text = adventure.GetTitleText();
    textDesc->text = adventure.data->desc;
    ShowRunReward(*textReward, adventure);
    textUpgradeInfo->text = adventure.GetBaseUpgradeText();
    Show(textUpgradeInfo, !IsRewardAdventure(*adventure.data));
    SetAdventureProgressInfo(adventure);
    SetAdventureProgressUpgradeInfo(adventure);
    ShowOffer(adventure);
    ShowActions(adventure);
}

void AdventureView::ShowOffer(const Adventure& adventure) {
    // One area serves two offers: the progress and reward of a run, or the values before and after
    // an upgrade. The controls of both are switched on each call, so nothing of the former
    // adventure's offer stays behind.
    const bool run = ShowsAsRun(adventure);
    const bool mining = MinesGems(*adventure.data);
    Show(progress, run);
    completeMiningObject->SetActive(run && mining);
    completeNowObject->SetActive(run && !mining);
    Show(textCompleteNowReward, run);
    Show(textCurrentUpgradeValue, !run);
    Show(textNextUpgradeValue, !run);
    if (!run) return ShowUpgradeStep(*textCurrentUpgradeValue, *textNextUpgradeValue, adventure);
    textCompleteNowTitle->text = CompleteNowTitle(adventure);
    // The popup counts the runs in the same way, so the reward offered here matches the one it
    // shows.
    ShowRunReward(*textCompleteNowReward, adventure, CompleteNowRuns(adventure.GetTime()));
}

void AdventureView::ShowActions(const Adventure& adventure) {
    using enum AdventureState;
    const AdventureCsvData& row = *adventure.data;
    // Wait and WaitUpgrade match none of the conditions below, so all of these controls disappear
    // while a request is pending.
    const AdventureState state = adventure.adventureInfo->state;
    Show(textUnlockInfo, state == Lock);
    // The last upgrade is the one that reaches maxUpgrade: with a maximum of 5 the button shows at
    // level 4 and is gone at level 5.
    Show(buttonUpgrade, (state == Ready || state == Progress) && adventure.adventureInfo->level < row.maxUpgrade);
    Show(buttonCompleteNow, state == Progress && !row.rewards.empty() && !MinesGems(row));
    Show(buttonUpgradeNow, state == Upgrade);
    Show(buttonStart, (state == Ready || state == Upgrade) && IsRewardAdventure(row));

    // The texts are written even while their controls are hidden, so a control that appears later
    // does not show another adventure's price.
    textUnlockInfo->text = adventure.GetUnlockInfoString();
    textUpgradePrice->text = NumberHelper::GetNumString(adventure.GetUpgradePrice());
    textCompleteNowPrice->text = CompleteNowPriceText(adventure);
    textUpgradeNowPrice->text = UpgradeNowPriceText(adventure);
}

void AdventureView::SetAdventureProgressInfo(const Adventure& adventure) {
    // Outside a run this shows the full length of one run instead of a countdown.
    textProgressTime->text =
        AdventureTimeText(adventure, AdventureState::Progress, SaturateTo<int>(adventure.GetTime()));
    progress->fillAmount = adventure.GetTimeRatio();
}

void AdventureView::SetAdventureProgressUpgradeInfo(const Adventure& adventure) {
    // Works like the run time above: a countdown during an upgrade, and otherwise how long one
    // would take.
    textProgressUpgradeTime->text =
        AdventureTimeText(adventure, AdventureState::Upgrade, SaturateTo<int>(adventure.GetUpgradeTime()));
    progressUpgrade->fillAmount = adventure.GetUpgradeTimeRatio();
}

void AdventureView::OnClickStartAdventure() {
    if (currentContainer->needNotice) return StartAdventure();
    // Nothing has started yet: the run begins when the popup raises eventOnConfirm, which Awake
    // connects to StartAdventure.
    popupAdventureConfirm->SetTitle(currentAdventure->GetTitleText());
}

void AdventureView::StartAdventure() {
    // This can be called well after the click, from the popup, so the selection is checked here as
    // well.
    if (currentAdventure) currentAdventure->OnClickStartAdventure();
}

void AdventureView::OnClickUpgradeAdventure() {
    // Nothing is sent from here; the popup checks level and gold when the player confirms.
    popupAdventureUpgrade->SetAdventure(currentAdventure);
}

void AdventureView::CompleteAdventureNow() {
    popupAdventureCompleteNow->SetAdventure(currentContainer->attr, currentAdventure);
}

void AdventureView::UpgradeAdventureNow() {
    popupAdventureUpgradeNow->SetAdventure(currentContainer->attr, currentAdventure);
}

void AdventureView::CancelAdventure() {
    if (currentAdventure) currentAdventure->CancelAdventure();
}

}  // namespace lantern
