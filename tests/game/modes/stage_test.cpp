/*
 * Plays the stage loop, in which a fight ends, its end is reported, a pause runs out and the next
 * stage is requested. Win and NextRound carry a test through one such round, and have to follow
 * that order because Answer throws when its request is not out yet. Team 0 holds the girls and
 * team 1 the enemies, so the team that is wiped out decides the result. Other tests cover what
 * surrounds the loop: the camera, rewards, speed, achievements and the ranking.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/game_time.h"
#include "engine/scene/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/rules/character_info.h"
#include "game/combat/view/follow_camera.h"
#include "game/foundation/rules/tables/shop_csv_data.h"
#include "game/modes/modes_fixture.h"
#include "game/modes/text_reward.h"
#include "game/profile/services/games_service_manager.h"
#include "platform/platform.h"
#include "platform/services/sign_in.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StageLoop : public ModesTest {
protected:
    static constexpr const char* kPaid = R"({"addValues":{"gold":7,"ingot":2}})";

    void Win(const std::string& reply = kPaid) {
        WipeOut(Stages(), 1);
        Answer("/endStage", reply);
    }
    /// Lets the pause run out, and gives the stage that starts.
    int NextRound() {
        // The pause lasts longer than 1.4 seconds, as the first test shows, and has to be over
        // after 1.6.
        Run(1.6);
        return Answer("/startStage").At("currentStageNum").AsInt();
    }
};

TEST_F(StageLoop, AVictoryRepeatsAndADefeatFallsBackAfterThePause) {
    LogIn(R"({"currentStageNum":2})");
    Win();
    Run(1.4);
    EXPECT_THAT(Pending(), IsEmpty());
    EXPECT_EQ(NextRound(), 2);
    // The first defeat leads from stage 2 to 1. The second happens on stage 1, which is the
    // lowest, so the same stage starts again.
    for (int defeat = 0; defeat < 2; ++defeat) {
        WipeOut(Stages(), 0);
        EXPECT_TRUE(Shows("StageResults/DefeatAlert/AdFree"));
        // The reported result is 0 for a defeat, even though the reply pays for it.
        EXPECT_EQ(Answer("/endStage", kPaid).At("result"), Json(0));
        EXPECT_EQ(NextRound(), 1);
        EXPECT_THAT(Stages().currentTeamMemberCount, ElementsAre(2, 1));
    }
}

TEST_F(StageLoop, StoredTalentsFightInEveryRound) {
    // The list replaces the fixture's. The Warrior has one talent chosen and five places at -1,
    // and the Archer has no talent record at all.
    LogIn(R"({"myCharacters":[{"uniqueId":"Warrior","characterIdx":1,"level":1,"grade":1,
                               "talentInfo":{"applyedIdxs":[1,-1,-1,-1,-1,-1]}},
                              {"uniqueId":"Archer","characterIdx":2,"level":1,"grade":1}]})");
    const auto dodge = [] { return Girl("Warrior").stats[ValueType::AddRateBuff][AttributeType::dodgeRatePoint]; };
    // One moment of play comes before each reading, so that the talent is in effect when the stat
    // is read.
    Run(0.1);
    const double talent = dodge();
    EXPECT_GT(talent, 0);
    for (int round = 0; round < 2; ++round) {
        Win();
        NextRound();
        Run(0.1);
        // An equal value in each round means that the talent was neither lost with the old fight
        // nor added on top of itself.
        EXPECT_EQ(dodge(), talent) << round;
    }
    EXPECT_EQ(Girl("Archer").stats[ValueType::AddRateBuff][AttributeType::dodgeRatePoint], 0);
    EXPECT_THAT(Pending(), IsEmpty()) << "the server knows her choice";
}

TEST_F(StageLoop, AResurrectionAfterTheEndCannotEndTheFightAgain) {
    LogIn();
    WipeOut(Stages(), 0);
    // The defeat is already decided here. Bringing a girl back and then killing the enemies would
    // look like a victory if the fight were still judged.
    Girl("Warrior").life->Resurrect(&Girl("Archer").Owner(), 1);
    WipeOut(Stages(), 1);
    EXPECT_EQ(Pending(), Paths{"/endStage"});
    EXPECT_EQ(Stages().result, BattleMode::kDefeat);
}

TEST_F(StageLoop, TheStageChosenDuringThePauseIsTheOneThatStarts) {
    LogIn();
    WipeOut(Stages(), 0);
    Answer("/endStage", kPaid);
    // The pause is nearly over when the buttons are pressed, and the 0.4 seconds that follow carry
    // the test past its end. One request has to be out by then, not one from the choice and
    // another from the pause.
    Run(1.3);
    Click("StageBar/Next");
    Click("StageBar/Prev");
    Run(0.4);
    EXPECT_EQ(Pending(), Paths{"/startStage"});
    Answer("/startStage");
    // Another two seconds show that no second start was merely delayed.
    Run(2);
    EXPECT_THAT(Pending(), IsEmpty());
    EXPECT_EQ(Texts("StageBar/Ribbon"), "스테이지 51");
    // With 50 stages cleared, 51 is the furthest that may be chosen.
    EXPECT_FALSE(Ui("StageBar/Next").GetComponent<Button>()->interactable);
}

TEST_F(StageLoop, TheLargestClearedCountOpensTheNextStage) {
    // This is the largest 32-bit int. Adding one to it to find the last open stage would overflow,
    // and Next would be shut off.
    LogIn(R"({"clearedStageNum":2147483647})");
    EXPECT_TRUE(Ui("StageBar/Next").GetComponent<Button>()->interactable);
}

TEST_F(StageLoop, AHeldDragAcrossTheBattlefieldScrollsTheBattleCamera) {
    LogIn();
    const GameObject& camera = *Scene::Current().Find("MainCamera");
    const Vec3 home = camera.Position();
    // Where the view stands from where the scene put it, along the camera's own axes.
    const auto strayed = [&] { return glm::conjugate(camera.Rotation()) * (camera.Position() - home); };
    Input& input = Input::Current();
    // A press and a release are each true for one step, as from a real pointer. Nothing here
    // resets the flags, so the helper clears them itself.
    const auto drag = [&](Vec2 from, Vec2 to, double held) {
        input.pointer = from;
        input.pointerWentDown = input.pointerHeld = true;
        Run(Time::kFixedStep);
        input.pointerWentDown = false;
        input.pointer = to;
        Run(held);
        input.pointerWentUp = true;
        input.pointerHeld = false;
        Run(Time::kFixedStep);
        input.pointerWentUp = false;
    };
    drag({640, 420}, {840, 420}, 0.2);
    const float scrolled = camera.Position().x - home.x;
    EXPECT_GT(scrolled, 0);
    Run(0.2);
    EXPECT_EQ(camera.Position().x - home.x, scrolled) << "the view stays where the drag left it";

    // Scrolling the girls' strip is no drag across the battlefield.
    drag({640, 60}, {240, 60}, 0.2);
    EXPECT_EQ(camera.Position().x - home.x, scrolled);

    // However long a drag is held, the view keeps to its reach around where it began, on every side.
    const Vec2 reach = camera.GetComponent<FollowCamera>()->reach;
    // A reach of zero would let the checks below pass with a camera that never moves.
    ASSERT_GT(reach.x, 0);
    ASSERT_GT(reach.y, 0);
    const struct {
        Vec2 to;
        int axis;
    } holds[] = {{{1240, 420}, 0}, {{40, 420}, 0}, {{640, 700}, 1}, {{640, 140}, 1}};
    // Each hold starts from the same point and goes right, left, up or down for six seconds, long
    // enough to run into the limit. The axis of the drag has to reach its limit exactly, while the
    // other one, which may carry an offset from before, must stay within its own.
    for (const auto& [to, axis] : holds) {
        drag({640, 420}, to, 6);
        EXPECT_NEAR(std::abs(strayed()[axis]), reach[axis], 1e-3) << to.x << "," << to.y;
        EXPECT_LE(std::abs(strayed()[1 - axis]), reach[1 - axis] + 1e-3) << to.x << "," << to.y;
    }
}

TEST_F(StageLoop, ARefusedDefeatHidesItsBannerAndGoesOn) {
    LogIn();
    WipeOut(Stages(), 0);
    EXPECT_TRUE(Shows("StageResults/DefeatAlert/Ad"));
    Answer("/endStage", kRefusal);
    EXPECT_EQ(Toast(), "스테이지 종료 실패: <color=red>no</color>");
    // The refusal changes nothing about the way on: the defeat in stage 50 still leads to 49.
    EXPECT_EQ(NextRound(), 49);
    EXPECT_FALSE(Shows("StageResults/DefeatAlert"));
}

TEST_F(StageLoop, AVictoryReplyThatCannotBeFullyReadStillLetsTheLoopGoOn) {
    LogIn();
    // Without pay the panel shows nothing earned; a newcomer of no known kind stops the handler half-way.
    for (const char* reply : {R"({"exp":5})", R"({"addValues":{"gold":7},"newCharacter":{"uniqueId":"Nobody"}})"}) {
        SCOPED_TRACE(reply);
        Win(reply);
        EXPECT_TRUE(Shows("StageResults/Victory"));
        EXPECT_EQ(NextRound(), 50);
    }
    // The toast comes from the second reply, whose handler threw. That error is then taken out of
    // the record, or TearDown would fail.
    EXPECT_THAT(Toast(), HasSubstr("스테이지 종료 실패 (연결이 원활하지 않습니다.): "));
    errors.Take();
}

TEST_F(StageLoop, AStartReplyLeavesTheFieldToAModeThatBeganMeanwhile) {
    LogIn();
    // The start request is still unanswered when the dungeon takes over the field. Its late reply
    // must not place enemies or move the stage out of Ready, and the line-up stays the dungeon's.
    Stages().StartStage();
    Dungeons().SetCurrentDungeonInfo(Dungeons().GetDungeonInfos(1).front());
    Dungeons().StartDungeon();
    Answer("/startStage");
    EXPECT_EQ(Stages().stageState, StageSystem::StageState::Ready);
    EXPECT_THAT(Stages().battleCharacters[1], IsEmpty());
    EXPECT_EQ(Stages().teamType, BattleMode::kDungeonTeam);
}

TEST_F(StageLoop, RoundsLeaveNoObjectsOrListenersBehind) {
    LogIn(R"({"currentStageNum":4})");
    const auto afterRounds = [this](int rounds) {
        for (; rounds > 0; --rounds) {
            // Defeats and victories alternate. Both batches are even and end on a victory, so the
            // two totals are taken at the same point of the loop.
            WipeOut(Stages(), rounds % 2);
            Answer("/endStage", kPaid);
            Stages().StartStage();
            Answer("/startStage");
        }
        return std::pair(Scene::Current().ObjectCount(), detail::ListenerList::TotalStored());
    };
    // The first ten rounds create whatever is kept for reuse. After them, two hundred more may not
    // add a single object or listener.
    const auto early = afterRounds(10);
    EXPECT_EQ(afterRounds(200), early);
}

TEST_F(StageLoop, ExperienceReachesTheBenchButNotTheNewcomer) {
    LogIn();
    // Experience and the newcomer come in one reply. The Cleric gains levels without having
    // fought, while the Mage, who joins with that reply, stays at 1.
    Win(R"({"addValues":{},"exp":1000,"newCharacter":{"uniqueId":"Mage","characterIdx":4,"level":1,"grade":1}})");
    EXPECT_GT(Girl("Warrior").characterInfo()->level, 1);
    EXPECT_GT(Girl("Cleric").characterInfo()->level, 1);
    EXPECT_EQ(Girl("Mage").characterInfo()->level, 1);
    EXPECT_EQ(Texts("StageResults/NewHero"), "새로운 소녀를 획득하였습니다. [루비]");
    NextRound();
    Run(1.5);
    EXPECT_FALSE(Shows("StageResults/NewHero"));
}

TEST_F(StageLoop, FirstClearGoldIsNotBoosted) {
    // Stage 4 has not been cleared yet and the account owns a gold product, so both the
    // first-clear reward and the boost could apply.
    LogIn(R"({"currentStageNum":4,"clearedStageNum":3,"periodProducts":{"gold_reward_up_count":1}})");
    EXPECT_EQ(Texts("StageBar/Current/Rows"), "+2.700a|+4|+22|+108|+20|+1|첫 승리");
    Win(R"({"addValues":{"gold":2700,"ingot":4},"clearedStageNum":4})");
    // Rewards appear one after another: after 0.14 seconds there is just the gold, and half a
    // second later all five. The 2700 paid reads as 2.700a, the same as promised before the fight.
    Run(0.14);
    EXPECT_EQ(Texts("StageResults/Victory/Rewards"), "+2.700a");
    Run(0.5);
    EXPECT_EQ(Texts("StageResults/Victory/Rewards"), "+2.700a|+4|+108|+20|+1");
    // Once the stage is cleared, its bar offers the repeat reward of 27 gold and drops the
    // first-clear rows.
    EXPECT_EQ(Texts("StageBar/Current/Rows"), "+27|+4|+22");
}

TEST_F(StageLoop, EachAchievementIsReportedOnceAndOnlyWhenSignedIn) {
    // IsAuthenticated says yes throughout, so in the first round bLogin alone holds the reports
    // back.
    struct Recorder : SignIn {
        std::vector<std::string> reports;
        void Activate(const std::string&) override {}
        bool IsAuthenticated() const override { return true; }
        void Authenticate(std::function<void(bool)>) override {}
        void ReportScore(const std::string&, std::int64_t score) override { reports.push_back(std::to_string(score)); }
        void ReportProgress(const std::string& id, double) override { reports.push_back(id); }
        void ShowLeaderboard() override {}
        void ShowAchievements() override {}
    };
    LogIn();
    const auto service = std::make_shared<Recorder>();
    Platform::Current().signIn = service;
    // Clearing 10 while signed out reports nothing. At 25 the score goes out together with stages
    // 10 and 20, which catches up on the missed one, and at 30 only what is new follows.
    for (const auto& [signedIn, cleared] : {std::pair{false, 10}, {true, 25}, {true, 30}}) {
        GamesServiceManager::instance->bLogin = signedIn;
        Win(fmt::format(R"({{"addValues":{{}},"clearedStageNum":{}}})", cleared));
        NextRound();
    }
    EXPECT_THAT(service->reports,
                ElementsAre("25", "achievement_stage_10", "achievement_stage_20", "30", "achievement_stage_30"));
}

TEST_F(StageLoop, TheSpeedFollowsTheProductsAndTheAccountsStat) {
    LogIn();
    // The stat is written straight into the table, so the change has to be announced by hand
    // before the label can follow.
    const auto speedWith = [](double bonus) {
        User::instance->userStats[UserStat::speedUp] = bonus;
        User::instance->CallEventChangeUserStat(UserStat::speedUp);
        return Texts("SpeedUpButton");
    };
    EXPECT_EQ(speedWith(0.25), "x1");
    Click("SpeedUpButton");
    // Switched on, the speed is 1.5 plus the stat's 0.25. The product raises the base to 2, which
    // gives 2.25.
    EXPECT_EQ(Time::Scale(), 1.75F);
    User::instance->PurchaseProduct("etc_speed2x");
    EXPECT_EQ(Texts("SpeedUpButton"), "x2.25");
    for (const auto& [bonus, label] : {std::pair{0.0, "x2"}, {1.1, "x3.1"}, {8.0, "x10.0"}, {10.0, "x12.00"}})
        EXPECT_EQ(speedWith(bonus), label);
    speedWith(500);
    // However large the stat, the scale stops at 100.
    EXPECT_EQ(Time::Scale(), 100);
}

TEST_F(StageLoop, RewardsOfUnknownKindsShowWhiteAndWithoutAnIcon) {
    LogIn();
    TextReward& widget = *Ui("StageBar/Current").GetComponentInChildren<TextReward>();
    widget.SetReward(TOLReward::Type::dia, 1234);
    EXPECT_EQ(widget.text->text, "+1,234");
    // No kind has the number 77. The widget showed gems just before, so an icon that was merely
    // left alone would still be there.
    widget.SetReward(static_cast<TOLReward::Type>(77), 5);
    EXPECT_EQ(widget.text->color, kWhite);
    EXPECT_FALSE(widget.icon->sprite);

    // A gold pack is not shown as the 5 it holds but as an amount of gold, here 14.40a with one
    // stage cleared.
    Info().clearedStageNum = 1;
    widget.SetReward(TOLReward::Type::gold_pack, 5);
    EXPECT_EQ(widget.text->text, "+14.40a");
}

TEST_F(StageLoop, ARankingKeepsItsRowsWhenRefusedAndIsFilledEvenWhenClosed) {
    LogIn();
    Click("StageRankingButton");
    // The second click closes the frame while the list is still on its way, and the reply has to
    // fill it all the same. The third opens it again and asks anew.
    Click("StageRankingButton");
    Answer("/stageRanking",
           R"({"rankings":[{"rank":1234,"userNickName":"<color=red>A</color>","clearedStageNum":9}]})");
    Click("StageRankingButton");
    Answer("/stageRanking", kRefusal);
    EXPECT_THAT(Toast(), HasSubstr("등수 가져오기 실패: "));
    EXPECT_EQ(Texts("StageRankingFrame/Frame/Top/List"), "1,234|<color=red>A</color>|9");
}

}  // namespace
}  // namespace lantern
