#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/shell/tutorial/tutorial_element.h"

namespace lantern {

class Text;
class TutorialSpotlight;
struct StageInfo;

/// Teaches a new player in six groups of steps, each tied to a stage. A step stops the battle and covers everything
/// but one button, whose press does what it always does and moves the tutorial on.
///
/// Its own object blocks touches for the moment in which a step is set up, and is hidden otherwise.
class TutorialSystem : public Component {
public:
    static inline Ref<TutorialSystem> instance;

    Ref<TutorialSpotlight> tutorialMask;
    Ref<GameObject> tutorialPanel;
    /// Blocks touches while a step waits for the server.
    Ref<GameObject> tutorialBlank;
    Ref<Text> tutorialText;
    /// Shown until the first victory.
    std::string tutorial0Str;
    /// Shown from the purchase of the experience boost to the end of that fight.
    std::string tutorial1Str;

    TutorialElement buttonItem, buttonBuyItem, buttonGirl0, buttonItemTab, buttonInventoryItem, buttonEquip,
        buttonItemManage, buttonItemUpgrade, buttonCloseItemManage, buttonGirlForClose0, buttonNextStage;
    TutorialElement buttonSpeed;
    TutorialElement buttonExpUp, buttonExpUpConfirm;
    TutorialElement buttonRefreshItemShop, buttonRefreshItemShopConfirm;
    TutorialElement buttonGirl1, buttonEvolutionTab, buttonGetStone, buttonGetStoneConfirm, buttonGirlUpgrade,
        buttonGirlUpgradeConfirm, buttonEvolve, buttonEvolveConfirm, buttonGirlForClose1;
    TutorialElement buttonPVP;
    FIELDS(TutorialSystem, Component, tutorialMask, tutorialPanel, tutorialBlank, tutorialText, tutorial0Str,
           tutorial1Str, buttonItem, buttonBuyItem, buttonGirl0, buttonItemTab, buttonInventoryItem, buttonEquip,
           buttonItemManage, buttonItemUpgrade, buttonCloseItemManage, buttonGirlForClose0, buttonNextStage,
           buttonSpeed, buttonExpUp, buttonExpUpConfirm, buttonRefreshItemShop, buttonRefreshItemShopConfirm,
           buttonGirl1, buttonEvolutionTab, buttonGetStone, buttonGetStoneConfirm, buttonGirlUpgrade,
           buttonGirlUpgradeConfirm, buttonEvolve, buttonEvolveConfirm, buttonGirlForClose1, buttonPVP)

    /// Holds the player on this stage: a group begins when it starts again, or the boosted fight is still on.
    bool reserveTutorial = false;

    Event<> eventStartReserve;
    /// Also at every stage start, whether or not there was a reservation.
    Event<> eventEndReserve;

    /// True while a step is shown, and until the first stage is cleared.
    bool IsTutorial() const;

    /// Locks or unlocks the HUD's menu buttons, the equipment shop and the roster bar.
    static void SetButtonInteractable(bool value);

private:
    static constexpr int kNone = -1;
    enum Group { kEquipment, kSpeed, kExpBoost, kShopRefresh, kEvolution, kPvp, kGroupCount };

    void Awake() override;

    // When a group runs.
    /// The group that is due on the current stage, or `kNone`.
    int DueGroup() const;
    static bool HasSomethingToTeach(Group group);
    void OnStartStage(const Shared<StageInfo>& stageInfo);
    void OnClearStage();
    void StartReserve();
    void EndReserve();
    void LockMenu(const std::string& hint);
    void UnlockMenu();
    /// An empty one hides it.
    void ShowHint(const std::string& hint) const;

    // Its steps.
    void SetTutorial(TutorialElement& step);
    Routine SetButton();
    void OnClickTutorialButton();
    void OnReqQueueEmpty();
    void SetOri();
    void EndGroup();
    /// For a step that cannot be pressed, which would otherwise hold the game still for good.
    void GiveUpGroup();

    std::array<std::vector<TutorialElement*>, kGroupCount> tutorialGroups_;
    /// Not stored, so a group that is still due comes again after a restart.
    std::array<bool, kGroupCount> showedTutorials_{};
    TutorialElement* currentTutorial_ = nullptr;
    /// The running group and its step.
    int idxi_ = kNone;
    int idxj_ = kNone;
    Shared<StageInfo> currentStageInfo_;
    bool menuLocked_ = false;
};

}  // namespace lantern
