/*
 * Runs the tutorial as groups of steps, each group tied to a stage level. A stage start picks the
 * due group, and SetTutorial stops the game and shows the marker; after a short wait SetButton
 * lifts the button over the panel. A click puts it back and leads to the next step, once no
 * request is queued. An element that cannot be pressed ends the whole group. currentTutorial_ is
 * set only while a step is up, whereas idxi_ and idxj_ also hold the position between steps.
 */
#include "game/shell/tutorial/tutorial_system.h"

#include <algorithm>

#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/screens/back_button_manager.h"
#include "game/modes/stage/stage_system.h"
#include "game/profile/http_network_manager.h"
#include "game/profile/user.h"
#include "game/shell/tutorial/tutorial_spotlight.h"

namespace lantern {
namespace {

/// By group.
constexpr std::array kGroupStages{1, 2, 3, 4, 6, 12};
constexpr int kTicketsForRefreshLesson = 4;
/// Long enough for a popup to finish opening.
constexpr double kHookUpSeconds = 0.166666;

// Paths below CanvasOverlay/UI. SetButtonInteractable skips a path that finds nothing, so a
// renamed object drops out of the lock.
constexpr std::array kMenuButtons{"StageRankingButton",
                                  "ChatButton",
                                  "ShopButton",
                                  "MailButton",
                                  "SettingButton",
                                  "FormationButton",
                                  "PetButton",
                                  "BattlePVPButton",
                                  "SpeedUpButton",
                                  "DungeonButton",
                                  "StageRewardUpFrame/StageRewardUp",
                                  "StageRewardUpFrame/StageRewardUp (1)",
                                  "StageRewardUpFrame/StageRewardUp (2)",
                                  "ItemShopFrame/Viewport/Content/Item",
                                  "ItemShopFrame/Viewport/Content/Item (1)",
                                  "ItemShopFrame/Viewport/Content/Item (2)",
                                  "ItemShopFrame/ButtonRefresh"};

int ClearedStages() {
    return User::instance->userInfo->clearedStageNum;
}

}  // namespace

REGISTER_COMPONENT(TutorialSystem);

void TutorialSystem::Awake() {
    instance = this;
    // The groups stand in the order of kGroupStages, as one index serves both. Within a group the
    // order is that of the presses.
    tutorialGroups_ = {{
        {&buttonItem, &buttonBuyItem, &buttonGirl0, &buttonItemTab, &buttonInventoryItem, &buttonEquip,
         &buttonItemManage, &buttonItemUpgrade, &buttonCloseItemManage, &buttonGirlForClose0, &buttonNextStage},
        {&buttonSpeed},
        {&buttonExpUp, &buttonExpUpConfirm},
        {&buttonRefreshItemShop, &buttonRefreshItemShopConfirm},
        {&buttonGirl1, &buttonEvolutionTab, &buttonGetStone, &buttonGetStoneConfirm, &buttonGirlUpgrade,
         &buttonGirlUpgradeConfirm, &buttonEvolve, &buttonEvolveConfirm, &buttonGirlForClose1},
        {&buttonPVP},
    }};
    for (const auto& group : tutorialGroups_) {
        for (TutorialElement* step : group) step->Init();
    }
    EndGroup();
    ShowHint("");
    // From here on the object is active only while SetButton waits.
    Owner().SetActive(false);
    tutorialMask->eventElementLost.Add(this, &TutorialSystem::GiveUpGroup);
    StageSystem::instance->eventStartStage.Add(this, &TutorialSystem::OnStartStage);
    StageSystem::instance->eventClearStage.Add(this, &TutorialSystem::OnClearStage);
}

bool TutorialSystem::IsTutorial() const {
    // Until the first victory this holds even with no step showing.
    return currentTutorial_ || ClearedStages() == 0;
}

int TutorialSystem::DueGroup() const {
    const int level = currentStageInfo_->stageLevel;
    // Level 4 is found at index 3, the group that refreshes the item shop. A level that is not
    // listed gives 6, one past the last group, and the test against kGroupCount must come before
    // showedTutorials_ is indexed.
    const auto group = static_cast<Group>(std::ranges::find(kGroupStages, level) - kGroupStages.begin());
    const bool due =
        group != kGroupCount && level == ClearedStages() && !showedTutorials_[group] && HasSomethingToTeach(group);
    return due ? group : kNone;
}

// A lesson is left out when the player's state shows that it is already learned or cannot be
// carried out, such as a refresh without enough tickets.
bool TutorialSystem::HasSomethingToTeach(Group group) {
    const UserInfo& info = *User::instance->userInfo;
    switch (group) {
        case kEquipment: return !info.shopItems.empty() && info.shopItems.front()->level >= 1;
        case kSpeed: return StageSystem::instance->prefabSpeed == 0;
        case kExpBoost: return User::instance->GetPurchasedProductCount("exp_reward_up") == 0;
        case kShopRefresh: return info.itemShopTicket >= kTicketsForRefreshLesson;
        case kEvolution: return info.stoneChargeCount == 0;
        default: return true;
    }
}

void TutorialSystem::OnStartStage(const Shared<StageInfo>& stageInfo) {
    currentStageInfo_ = stageInfo;
    // Closes what the last victory opened, the menu lock included, before this stage decides anew.
    EndReserve();
    if (stageInfo->stageLevel == 1 && ClearedStages() == 0) return LockMenu(tutorial0Str);

    const int group = DueGroup();
    if (group == kNone) return;
    BackButtonManager::instance->CloseAll();
    // Set before the first step, so a group that is given up halfway does not count as due again.
    showedTutorials_[group] = true;
    idxi_ = group;
    idxj_ = 0;
    SetTutorial(*tutorialGroups_[group].front());
    if (group == kExpBoost) StartReserve();
}

void TutorialSystem::OnClearStage() {
    if (!currentStageInfo_) return;
    // Either lock lasts for one victory.
    UnlockMenu();
    // The reserve bridges the time to the next stage start, which ends it and runs the group.
    if (DueGroup() != kNone) return StartReserve();
    if (reserveTutorial) EndReserve();
    if (!currentTutorial_) ShowHint("");
}

void TutorialSystem::StartReserve() {
    reserveTutorial = true;
    eventStartReserve.Raise();
}

void TutorialSystem::EndReserve() {
    reserveTutorial = false;
    // Raised on every call, thus at each stage start even when no reserve was open.
    eventEndReserve.Raise();
    UnlockMenu();
    if (!currentTutorial_) ShowHint("");
}

void TutorialSystem::LockMenu(const std::string& hint) {
    menuLocked_ = true;
    SetButtonInteractable(false);
    ShowHint(hint);
}

void TutorialSystem::UnlockMenu() {
    // Without the flag, each stage start and victory would enable all these buttons, also those
    // that something else had switched off.
    if (std::exchange(menuLocked_, false)) SetButtonInteractable(true);
}

void TutorialSystem::SetButtonInteractable(bool value) {
    const auto hud = Scene::Current().Find("CanvasOverlay/UI");
    auto holders = hud->Find("CharactersFrame/Viewport/Content")->Children();
    for (const char* path : kMenuButtons) holders.push_back(hud->Find(path));
    for (const auto& holder : holders) {
        if (holder) holder->GetComponentInChildren<Button>(Hidden::Include)->interactable = value;
    }
}

void TutorialSystem::ShowHint(const std::string& hint) const {
    tutorialText->Owner().SetActive(!hint.empty());
    tutorialText->text = hint;
}

void TutorialSystem::SetTutorial(TutorialElement& step) {
    currentTutorial_ = &step;
    for (GameObject* object : {&*tutorialPanel, &tutorialMask->Owner(), &Owner()}) object->SetActive(true);
    StartRoutine(SetButton());
    // Scrolls before the marker is placed, so that it lands where the element ends up.
    step.Reveal();
    tutorialMask->Follow(step);
    ShowHint(step.tutorialStr);
    // The game stands still until SetOri restores its speed.
    Time::SetScale(0);
}

Routine TutorialSystem::SetButton() {
    // Real time, because a wait in game time would not end at scale 0.
    co_await Wait::RealSeconds(kHookUpSeconds);
    if (currentTutorial_->IsOnScreen() && currentTutorial_->CanBePressed()) {
        currentTutorial_->LiftTo(&tutorialMask->seat->Owner());
        // Behind the button's own listeners, so that its action comes first.
        currentTutorial_->elementButton->onClick.Add(this, &TutorialSystem::OnClickTutorialButton);
    } else {
        // Nothing has been lifted yet, so SetOri puts the element back where it already is.
        GiveUpGroup();
    }
    Owner().SetActive(false);
}

void TutorialSystem::OnClickTutorialButton() {
    SetOri();
    // In a group of two steps the first click gives 1 and shows the second step; the next gives 2
    // and ends the group.
    if (++idxj_ == std::ssize(tutorialGroups_[idxi_])) {
        // Follows SetOri, which would otherwise clear this hint. The lock lasts until the next
        // victory or stage start.
        if (idxi_ == kExpBoost) LockMenu(tutorial1Str);
        EndGroup();
    } else if (HttpNetworkManager::instance->reqQueue.empty()) {
        SetTutorial(*tutorialGroups_[idxi_][idxj_]);
    } else {
        HttpNetworkManager::instance->eventReqQueueEmpty.Add(this, &TutorialSystem::OnReqQueueEmpty);
        tutorialBlank->SetActive(true);
    }
}

void TutorialSystem::OnReqQueueEmpty() {
    tutorialBlank->SetActive(false);
    // Listens for one emptying only; if it stayed, every later one would set the step up again.
    HttpNetworkManager::instance->eventReqQueueEmpty.Remove(this, &TutorialSystem::OnReqQueueEmpty);
    if (idxi_ != kNone) SetTutorial(*tutorialGroups_[idxi_][idxj_]);
}

void TutorialSystem::SetOri() {
    // Needs a current step. Clearing it first tells the rest of the class that none is showing.
    const TutorialElement& step = *std::exchange(currentTutorial_, nullptr);
    step.elementButton->onClick.Remove(this, &TutorialSystem::OnClickTutorialButton);
    step.PutBack();
    ShowHint("");
    StageSystem::instance->RefreshGameTimeScale();
}

void TutorialSystem::EndGroup() {
    idxi_ = idxj_ = kNone;
    tutorialPanel->SetActive(false);
    tutorialMask->Owner().SetActive(false);
}

void TutorialSystem::GiveUpGroup() {
    SetOri();
    // Only this group opens a reserve at its own start, so only here is there one to close.
    if (idxi_ == kExpBoost) EndReserve();
    EndGroup();
}

}  // namespace lantern
