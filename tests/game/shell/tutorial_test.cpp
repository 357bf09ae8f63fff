/*
 * Plays the tutorial through the real interface. When a group of steps begins, an element is
 * lifted from its place into a seat over the panel, time stops, and a press leads to the next step
 * or the end. The helpers of TutorialTest log in at a stage, end a fight, start the next one and
 * press what is lit, in the order in which the client sends its requests. ExpectFreePlay states
 * what must hold once no group is running: nothing lifted, locked, reserved or in the way of a
 * touch.
 */
#include <fmt/format.h>

#include "engine/scene/game_time.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"
#include "game/foundation/screens/back_button_manager.h"
#include "game/modes/modes_fixture.h"
#include "game/modes/stage/stage_button.h"
#include "game/shell/tutorial/tutorial_system.h"

namespace lantern {
namespace {

using testing::IsEmpty;

class TutorialTest : public ModesTest {
protected:
    static constexpr const char* kBoost = "StageRewardUpFrame/StageRewardUp (1)";

    // The last argument holds further JSON members without a leading comma: stage 3, cleared 3 and
    // "dia":0 give {"currentStageNum":3,"clearedStageNum":3,"dia":0}. The doubled braces are how
    // fmt writes a single one.
    void LogInAt(int stage, int cleared, const std::string& more = "") {
        LogIn(fmt::format(R"({{"currentStageNum":{},"clearedStageNum":{}{}{}}})", stage, cleared,
                          more.empty() ? "" : ",", more));
        Run(0.3);
    }

    /// The name of the element that is lifted over the panel, if any is.
    static std::string Lit() {
        // The seat holds one element at a time, so its first child is the lifted one.
        const GameObject& seat = Ui("Tutorial/Panel/Seat");
        return seat.ChildCount() == 0 ? "" : seat.Child(0)->name;
    }

    // Asks anew what is lit, so that calls in a row press the elements of successive steps.
    // Something must be lit.
    void PressLit() {
        Click("Tutorial/Panel/Seat/" + Lit());
        Run(0.3);
    }

    // A victory wipes out side 1, a defeat side 0. The cleared stage is what the server reports
    // afterwards, so a defeat has to pass the old number.
    void EndFight(bool won, int cleared) {
        WipeOut(Stages(), won ? 1 : 0);
        Run(0.1);
        Answer("/endStage", fmt::format(R"({{"addValues":{{}},"clearedStageNum":{}}})", cleared));
    }

    // The client asks for the next stage by itself a while after the fight, and the two seconds
    // let that request come up before it is answered.
    void StartNextFight() {
        Run(2);
        Answer("/startStage");
        Run(0.3);
    }

    // The formation button stands for the whole menu.
    static bool MenuIsLocked() { return !Ui("FormationButton").GetComponent<Button>()->interactable; }
    static bool Reserved() { return TutorialSystem::instance->reserveTutorial; }

    static void ExpectFreePlay() {
        EXPECT_EQ(Lit(), "");
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(MenuIsLocked() || Reserved() || TutorialSystem::instance->IsTutorial());
        EXPECT_EQ(Texts("Tutorial"), "");
        const auto touched = HitTest({640, 360});
        // The path is put into the message only when the check fails, and then something was
        // touched, so the pointer is not null.
        EXPECT_FALSE(touched && touched->IsWithin(Ui("Tutorial"))) << touched->Path();
    }
};

// One login and the element that must be lit after it; an empty name means that no group may
// begin.
struct Arrival {
    const char* name;
    int stage;
    int cleared;
    const char* account;
    const char* lit;
};

class TutorialArrivalTest : public TutorialTest, public testing::WithParamInterface<Arrival> {};

TEST_P(TutorialArrivalTest, AGroupBeginsOnlyWhereItIsDue) {
    const Arrival& arrival = GetParam();
    LogInAt(arrival.stage, arrival.cleared, arrival.account);
    EXPECT_EQ(Lit(), arrival.lit);
    // Time stands still exactly while an element waits to be pressed.
    EXPECT_EQ(Time::Scale(), Lit().empty() ? 1 : 0);
    EXPECT_EQ(TutorialSystem::instance->IsTutorial(), !Lit().empty());
}

// Several cases lie on either side of a limit: three tickets light nothing and four light
// ButtonRefresh, and at stage 2 a group begins with stage 2 cleared but not with 1 or 3. The empty
// first argument leaves the suite without a prefix.
INSTANTIATE_TEST_SUITE_P(
    , TutorialArrivalTest,
    testing::Values(Arrival{"FirstRowSold", 1, 1, R"("shopItems":[{"level":0}])", ""},
                    Arrival{"Speed", 2, 2, "", "SpeedUpButton"}, Arrival{"StageNotWonYet", 2, 1, "", ""},
                    Arrival{"BackFromAHigherStage", 2, 3, "", ""},
                    Arrival{"BoostBoughtBefore", 3, 3, R"("purchasedProducts":{"exp_reward_up":1})", ""},
                    Arrival{"ThreeTickets", 4, 4, R"("itemShopTicket":3)", ""},
                    Arrival{"FourTickets", 4, 4, R"("itemShopTicket":4)", "ButtonRefresh"},
                    Arrival{"StonesTakenToday", 6, 6, R"("stoneChargeCount":1)", ""}),
    [](const auto& each) { return each.param.name; });

TEST_F(TutorialTest, TheFirstVictoryUnlocksTheMenuEvenWithNothingToBuy) {
    LogInAt(1, 0, R"("shopItems":[])");
    // A defeat must leave the menu locked through the next fight as well.
    EndFight(false, 0);
    StartNextFight();
    EXPECT_TRUE(MenuIsLocked());
    EXPECT_NE(Texts("Tutorial"), "");

    EndFight(true, 1);
    ExpectFreePlay();
    StartNextFight();
    ExpectFreePlay();
}

TEST_F(TutorialTest, AfterARefusedStartTheWaitingGroupBeginsWhenThePlayerStartsTheStageAgain) {
    LogInAt(4, 3, R"("itemShopTicket":9)");
    EndFight(true, 4);
    Run(2);
    Answer("/startStage", kRefusal);
    // Nothing may be sent again by itself in this time; the next start is up to the player.
    Run(5);
    EXPECT_THAT(Pending(), IsEmpty());
    EXPECT_FALSE(Ui("StageBar/Next").GetComponent<Button>()->interactable);
    ASSERT_TRUE(Ui("StageBar/Current").GetComponent<Button>()->interactable);

    // The content wires the plate's click to this.
    Ui("StageBar/Current").GetComponent<StageButton>()->OnClickCurrent();
    Answer("/startStage");
    Run(0.3);
    EXPECT_EQ(Lit(), "ButtonRefresh");
}

TEST_F(TutorialTest, AVictoryHoldsThePlayerUntilItsGroupHasBegunAndTheGroupComesOnce) {
    LogInAt(4, 3, R"("itemShopTicket":9)");
    EndFight(true, 4);
    EXPECT_FALSE(Ui("StageBar/Next").GetComponent<Button>()->interactable);
    // The menu is locked while the group waits, so this press must do nothing. That is checked
    // below, once the group has begun.
    Click("FormationButton");

    StartNextFight();
    EXPECT_FALSE(Shows("TeamOrganizationFrame") || Reserved());
    PressLit();
    PressLit();
    Answer("/refreshItemShop", kRefusal);
    // The same stage is won again, and the group that has been shown must not come back.
    EndFight(true, 4);
    StartNextFight();
    ExpectFreePlay();
}

TEST_F(TutorialTest, ALiftedElementAndItsNeighboursStayWhereTheyWere) {
    LogInAt(3, 2);
    RebuildLayout(Ui("StageRewardUpFrame"));
    // Taken before anything is lifted, to compare the order of the children once the element is
    // back.
    const auto buttons = Ui("StageRewardUpFrame").Children();
    const auto places = [&] {
        ShownUiNodes();
        std::string all;
        // One decimal is enough to see a button move and hides the noise of floating point.
        for (const auto& button : buttons)
            all += fmt::format("{:.1f},{:.1f} ", button->Position().x, button->Position().y);
        return all;
    };
    const std::string before = places();

    EndFight(true, 3);
    StartNextFight();
    ASSERT_EQ(Lit(), "StageRewardUp (1)");
    EXPECT_EQ(places(), before);
    // A neighbour keeps its place but can't be touched, because the tutorial lies over it.
    EXPECT_TRUE(HitTest(Vec2(buttons[0]->Position()))->IsWithin(Ui("Tutorial")));

    PressLit();
    EXPECT_EQ(Ui("StageRewardUpFrame").Children(), buttons);
    EXPECT_EQ(places(), before);
}

TEST_F(TutorialTest, TheBoostedFightsLockEndsWithADefeatToo) {
    LogInAt(3, 3);
    PressLit();
    PressLit();
    Answer("/buyProduct");
    // The purchase is through, but the lock and the reservation last for the fight that it boosts.
    EXPECT_TRUE(MenuIsLocked() && Reserved());

    EndFight(false, 3);
    StartNextFight();
    ExpectFreePlay();
}

TEST_F(TutorialTest, ARefusedPressEndsTheGroup) {
    // Without dia the press leads to no further step, and the group has to end rather than hold
    // the player.
    LogInAt(3, 3, R"("dia":0)");
    PressLit();
    ExpectFreePlay();
}

TEST_F(TutorialTest, ClosingThePopupBehindTheLiftedButtonEndsTheGroup) {
    LogInAt(3, 3);
    PressLit();
    ASSERT_EQ(Lit(), "Confirm");
    BackButtonManager::instance->CloseAll();
    Run(0.3);
    ExpectFreePlay();

    // The button is back in its popup and no longer belongs to the tutorial.
    Click(kBoost);
    Run(0.3);
    Click("PopupBuyInApp/Frame/Buttons/Confirm");
    // The press now sends its one request like any other, and doesn't bring the lock back.
    EXPECT_EQ(Pending(), Paths{"/buyProduct"});
    EXPECT_FALSE(MenuIsLocked());
}

TEST_F(TutorialTest, TheNextStepWaitsForTheReplyWithTheBattleRunningAndTouchesBlocked) {
    LogInAt(6, 6,
            R"("myCharacters":[{"uniqueId":"Warrior","characterIdx":1,"level":1,"grade":1,"runes":[{},{},{},{}]}])");
    // The fourth press sends a request. Until its reply nothing is lit and time runs, but the
    // blank still catches touches.
    for (int step = 0; step < 4; ++step) PressLit();
    EXPECT_EQ(Lit(), "");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(HitTest({640, 360})->name, "Blank");

    // Without the stones the upgrade is refused, and its popup never opens.
    Answer(Pending().at(0), kRefusal);
    Run(0.3);
    EXPECT_EQ(Lit(), "Upgrade");
    EXPECT_EQ(Time::Scale(), 0);
    PressLit();
    ExpectFreePlay();
}

}  // namespace
}  // namespace lantern
