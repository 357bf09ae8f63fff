/*
 * Plays dungeons wave by wave, both normal runs and defences, and checks the marches, the results,
 * the menu and the limits on what the server sends. The helpers enter a dungeon, step time until a
 * state is reached and kill the enemy side to clear a wave. A normal run sends an end request that
 * must be answered before the field is handed back. A defence sends none and asks for its reward
 * from the result frame. Both then return to the stage loop, whose own start request is answered
 * last.
 */
#include "engine/scene/game_time.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/button.h"
#include "game/combat/creators/character_creator.h"
#include "game/combat/fighter/mover.h"
#include "game/combat/skills/skill.h"
#include "game/combat/skills/skill_user.h"
#include "game/foundation/rules/tables/shop_csv_data.h"
#include "game/modes/modes_fixture.h"
#include "game/modes/reward_previews.h"
#include "game/modes/stage/stage_reward_up_button.h"

namespace lantern {
namespace {

using testing::IsEmpty;
using State = DungeonSystem::DungeonState;

class Dungeon : public ModesTest {
protected:
    // The type must be set before the start, since the same dungeon can be played as a normal run
    // or as a defence.
    static void Enter(int level, DungeonType type = DungeonType::Normal) {
        Dungeons().SetCurrentDungeonInfo(Dungeons().GetDungeonInfos(level).front());
        Dungeons().dungeonType = type;
        Dungeons().StartDungeon();
    }
    // Advancing by single fixed steps stops at the first step in the wanted state. The assertion
    // leaves this helper alone, so a test carries on after a failure here.
    void RunUntil(State state) {
        for (int step = 0; step < 2000 && Dungeons().dungeonState != state; ++step) Run(Time::kFixedStep);
        ASSERT_EQ(Dungeons().dungeonState, state);
    }
    // Each kill waits for the fight to be under way, as between waves the next one is still being
    // approached. It returns right after the last kill, whatever state follows.
    void ClearWaves(int count) {
        for (; count > 0; --count) {
            RunUntil(State::Going);
            WipeOut(Dungeons(), 1);
        }
    }
    // Being ready again means that the stage loop has asked for its stage, and that request has to
    // be answered too.
    void HandBack() {
        RunUntil(State::Ready);
        Answer("/startStage");
    }
    static float CameraX() { return Dungeons().mainCamera->Position().x; }
    static float HomeX(const char* id) { return Stages().GetCharacterInitPosition(id).x; }
};

TEST_F(Dungeon, TheLineUpClosesRanksAndMarchesWithItsDead) {
    LogIn();
    Enter(1);
    Girl("Archer").life->SetLife(0);
    // The Warrior has advanced 3 from home, and the line gathers around that: the Archer's target
    // is her own home plus 3, although she is dead.
    Girl("Warrior").Owner().SetPosition({HomeX("Warrior") + 3, 0, 0});
    WipeOut(Dungeons(), 1);
    EXPECT_EQ(Dungeons().dungeonState, State::Gather);
    EXPECT_NEAR(Girl("Archer").mover->targetPosition.x, HomeX("Archer") + 3, 0.001);

    RunUntil(State::MoveNext);
    EXPECT_EQ(Texts("DungeonBanner/Title"), "던전 1|2/6");
    EXPECT_NEAR(Girl("Archer").mover->targetPosition.x, HomeX("Archer") + 12, 0.001);
    // Skills are off during the march and come back with the fight, so nobody attacks the next
    // wave on the way.
    EXPECT_FALSE(Girl("Warrior").skillUser->Enabled());
    for (const auto& enemy : Dungeons().battleCharacters[1]) EXPECT_GT(enemy->Owner().Position().x, 6.5);

    RunUntil(State::Going);
    EXPECT_TRUE(Girl("Warrior").skillUser->Enabled());
    EXPECT_GT(CameraX(), -4);

    WipeOut(Dungeons(), 0);
    EXPECT_EQ(Answer("/endDungeon").At("result"), Json(0));
    HandBack();
    // Handing back also undoes the march: the camera returns to its start and the dead Archer
    // lives again.
    EXPECT_EQ(CameraX(), -4);
    EXPECT_TRUE(Shows("DungeonResultFrame/Frame/Defeat"));
    EXPECT_FALSE(Girl("Archer").life->IsDead());
}

TEST_F(Dungeon, ASummonMarchesBesideHerSummonerAndStaysBehindWithoutHer) {
    LogIn(R"({"myCharacters":[{"uniqueId":"Warrior","characterIdx":1,"level":1,"grade":1},
                              {"uniqueId":"Witch","characterIdx":2,"level":1,"grade":2}]})");
    Enter(1);
    // With its cooldown cleared the skill can be used at once, and the loop waits for the summon
    // it brings.
    Girl("Witch").skillUser->GetSkill("Skill2")->ResetCool();
    for (int step = 0; step < 500 && CharacterCreator::createdCharacters().empty(); ++step) Run(Time::kFixedStep);
    const auto summon = CharacterCreator::createdCharacters().at(0)->GetComponent<AttributeContainer>();
    // A long lifetime keeps the summon from expiring in the middle of the marches below.
    summon->life->SetLifeTime(1000);

    WipeOut(Dungeons(), 1);
    RunUntil(State::MoveNext);
    // The summon aims for the Witch's own goal, 12 past her home, shifted by the summon's offset
    // from her.
    EXPECT_NEAR(summon->mover->targetPosition.x, HomeX("Witch") + 12 + summon->offsetBySummoner.x, 0.001);
    EXPECT_FALSE(summon->skillUser->Enabled());
    RunUntil(State::Going);
    EXPECT_TRUE(summon->skillUser->Enabled());

    Girl("Witch").life->SetLife(0);
    WipeOut(Dungeons(), 1);
    RunUntil(State::MoveNext);
    // With the Witch dead the summon gets no place in this march, so her target stays short of 18
    // past the Witch's home.
    EXPECT_LT(summon->mover->targetPosition.x, HomeX("Witch") + 18);

    // She does not count as one of the line-up.
    WipeOut(Dungeons(), 0);
    Answer("/endDungeon");
    HandBack();
    // The summon is destroyed when the field is handed back, which empties this reference.
    EXPECT_FALSE(summon);
}

TEST_F(Dungeon, ALastKillAfterGivingUpChangesNothing) {
    LogIn();
    Enter(1);
    Dungeons().OnClickGiveUpConfirm();
    // The end request is already waiting, so wiping out either side now must not send another or
    // change its result. -1 marks giving up, as against 0 for a defeat.
    WipeOut(Dungeons(), 1);
    WipeOut(Dungeons(), 0);
    EXPECT_EQ(Pending(), Paths{"/endDungeon"});
    EXPECT_EQ(Answer("/endDungeon").At("result"), Json(-1));
    Run(0.2);
    EXPECT_TRUE(Dungeons().IsReady());
    EXPECT_FALSE(Shows("DungeonResultFrame"));
}

TEST_F(Dungeon, ARefusedVictoryDoesNotShowThePreviousRewards) {
    LogIn();
    // The first round fills the result frame and the second is refused. If the frame kept old
    // values, the second would show +5 and the row for the first victory again.
    for (const auto& [reply, shown] : {std::pair{R"({"addValues":{"gold":5,"dia":9},"exp":1,"clearedDungeonNum":3})",
                                                 "골드|+5|강화석|+0|경험치|+1|룬조각|+0|첫 승리|+9"},
                                       {kRefusal, "골드|+0|강화석|+0|경험치|+0|룬조각|+0"}}) {
        Enter(3);
        ClearWaves(6);
        Answer("/endDungeon", reply);
        HandBack();
        EXPECT_EQ(Texts("DungeonResultFrame/Frame/Rewards"), shown);
        // The count of 3 from the first round also outlasts the refusal.
        EXPECT_EQ(Info().clearedDungeonNum, 3);
    }
}

TEST_F(Dungeon, AReplyThatCannotBeAppliedStillHandsTheFieldBack) {
    LogIn();
    // The handler throws while the reply is being applied, that is, after the dungeon is won but
    // before the field has been returned.
    Dungeons().eventClearDungeon.Add([] { throw Error("broken"); });
    Enter(1);
    EXPECT_FALSE(Ui("DungeonButton").GetComponent<Button>()->interactable);
    ClearWaves(6);
    Answer("/endDungeon");
    EXPECT_EQ(Toast(), "던전 종료 실패 (연결이 원활하지 않습니다.): broken");
    EXPECT_EQ(errors.Take().size(), 1U);
    HandBack();
    EXPECT_TRUE(Ui("DungeonButton").GetComponent<Button>()->interactable);
}

TEST_F(Dungeon, ADefenceStandsStillAndARefusedClaimIsForfeit) {
    LogIn();
    Enter(2, DungeonType::Defense);
    // Two waves are cleared and the third is lost. The banner names stage 3, but the result and
    // the claim count the 2 that were cleared.
    ClearWaves(2);
    RunUntil(State::Going);
    EXPECT_EQ(Texts("DungeonBanner/Title"), "디펜스 던전 2|단계 3");
    // A defence has no march, so the camera is still where it started.
    EXPECT_EQ(CameraX(), -4);
    WipeOut(Dungeons(), 0);
    EXPECT_THAT(Pending(), IsEmpty());
    HandBack();

    const std::string frame = "DungeonDefenseResultFrame/Frame";
    EXPECT_EQ(Texts(frame + "/Title"), "결과 (단계2)");
    EXPECT_EQ(Texts(frame + "/Rewards/runeCoin/Reward"), "+150");
    Click(frame + "/Rewards/ingot/Claim");
    // A refused claim closes the frame all the same, so there is no second try at the reward.
    const Json body = Answer("/getDefenseReward", kRefusal);
    EXPECT_EQ(body.At("rewardIdx"), Json(3));
    EXPECT_EQ(body.At("wave"), Json(2));
    EXPECT_FALSE(Shows(frame));
}

TEST_F(Dungeon, OnlyReplaysAndDefencesDoubleTheSpeed) {
    LogIn(R"({"purchasedProducts":{"etc_dungeon2x":1}})");
    // The stage runs at 1.5 after this click. A first attempt at dungeon 3 keeps that, while a
    // replay of 2 or a defence doubles it to 3.
    Click("SpeedUpButton");
    for (const auto& [level, type, speed] :
         {std::tuple{3, DungeonType::Normal, 1.5F}, {2, DungeonType::Normal, 3}, {3, DungeonType::Defense, 3}}) {
        Enter(level, type);
        EXPECT_EQ(Time::Scale(), speed);
        Dungeons().OnClickGiveUpConfirm();
        // Giving up a defence sends nothing to the server, so there is no request to answer.
        if (type == DungeonType::Normal) Answer("/endDungeon", kRefusal);
        HandBack();
        EXPECT_EQ(Time::Scale(), 1.5F);
    }
}

TEST_F(Dungeon, LockingLeavesAMenuOpenAndUnlockingClosesIt) {
    LogIn();
    Click("StageRankingButton");
    Answer("/stageRanking", kRefusal);
    // Opening the dungeon menu closes the ranking. Entering a dungeon must then leave the menu
    // open, and only the return closes it.
    Click("DungeonButton");
    EXPECT_FALSE(Shows("StageRankingFrame"));
    Enter(1, DungeonType::Defense);
    EXPECT_TRUE(Shows("DungeonFrame"));
    Dungeons().OnClickGiveUpConfirm();
    HandBack();
    EXPECT_FALSE(Shows("DungeonFrame"));
}

TEST_F(Dungeon, TheMenuEndsAtTheLastPage) {
    LogIn(R"({"clearedDungeonNum":200})");
    Click("DungeonButton");
    // At 25 dungeons to a page, 200 fill exactly eight pages, so the last slot holds the last
    // dungeon and there is no next page.
    EXPECT_EQ(Texts("DungeonFrame/Frame/Dungeons/Dungeon25"), "던전 200");
    EXPECT_FALSE(Ui("DungeonFrame/Frame/Next").GetComponent<Button>()->interactable);
}

TEST_F(Dungeon, TheLargestClearedCountOpensEveryDungeon) {
    // This is the largest 32-bit int. Adding one to find the next open dungeon would overflow, and
    // even dungeon 1 could then count as locked.
    LogIn(R"({"clearedDungeonNum":2147483647})");
    Click("DungeonButton");
    EXPECT_TRUE(Ui("DungeonFrame/Frame/Dungeons/Dungeon1").GetComponent<Button>()->interactable);
}

// A count from the server never sizes the cleared list past the dungeons that exist, nor overflows a dungeon's stage.
TEST_F(Dungeon, ACountFromTheServerStaysWithinTheDungeons) {
    // Counts above the last dungeon become 200, including 201 just past it, and negative ones
    // become 0.
    const std::pair<std::string, int> cases[] = {
        {"2147483647", 200}, {"2147483603", 200}, {"201", 200}, {"-2147483648", 0}, {"-5", 0}};
    for (const auto& [count, bounded] : cases) {
        SCOPED_TRACE(count);
        LogIn(fmt::format(R"({{"clearedDungeonNum":{}}})", count));
        EXPECT_EQ(Info().clearedDungeonNum, bounded);
        Click("DungeonButton");
        Click("DungeonFrame/Frame/Defense/Start");
        EXPECT_LE(Info().dungeonClearInfos.size(), 200U);
        // At 0 no defence is started, so there is nothing to give up or hand back.
        if (bounded > 0) {
            EXPECT_EQ(Dungeons().currentDungeonInfo()->dungeonLevel, bounded);
            Dungeons().OnClickGiveUpConfirm();
            HandBack();
        }

        // A victory's reply, and a pushed patch, are bounded alike.
        Enter(1);
        ClearWaves(6);
        Answer("/endDungeon", fmt::format(R"({{"clearedDungeonNum":{}}})", count));
        EXPECT_EQ(Info().clearedDungeonNum, bounded);
        // Without this reset the count would already hold the expected value, and a patch that was
        // ignored would still pass.
        Info().clearedDungeonNum = 1;
        RunUntil(State::Ready);
        // The pushed patch rides on the reply to the stage start, so the run has to be over before
        // it can be sent.
        Answer("/startStage", fmt::format(R"({{"updateUserInfo":{{"clearedDungeonNum":{}}}}})", count));
        EXPECT_EQ(Info().clearedDungeonNum, bounded);
        // The result frame is closed so that the next round starts without it.
        Click("DungeonResultFrame/Frame/Close");
    }
    EXPECT_THROW(Dungeons().GetDungeonInfos(201), Error);
    EXPECT_THROW(DungeonInfo(0), Error);
}

TEST_F(Dungeon, AStageBoostDoesNotInflateThePreview) {
    LogIn(R"({"periodProducts":{"ingot_reward_up_count":1}})");
    // An active ingot boost must leave the preview at 46 * 1500 = 69000.
    EXPECT_EQ(DungeonRewardPreview(1, TOLReward::Type::ingot), 46 * 1500);
}

TEST_F(Dungeon, WhatHasNoRowOrNoPriceCannotBeBought) {
    LogIn(R"({"dungeonTicket":0})");
    // Two ways of having no price: the ticket loses its whole row, the boost keeps its row with an
    // empty price list. Both must show a dash and open no purchase popup. The tables are shared by
    // the whole program and are put back after the test.
    ShopCsvData::dict.Erase("shop_dungeonTicket");
    ShopCsvData::dict.At("gold_reward_up").intPrices.clear();

    Click("DungeonButton");
    Click("DungeonFrame/Frame/Keys/Buy");
    EXPECT_EQ(Texts("DungeonFrame/Frame/Keys/Buy/Price"), "-");
    EXPECT_FALSE(Shows("DungeonFrame/PopupBuyKey"));

    // A copy wakes now, and so looks its row up again.
    GameObject& boost = Ui("StageRewardUpFrame/StageRewardUp");
    Instantiate(Ref(&boost), {.parent = boost.Parent()});
    Click("StageRewardUpFrame/StageRewardUp(Clone)");
    EXPECT_EQ(Texts("StageRewardUpFrame/StageRewardUp(Clone)/Price"), "-");
    EXPECT_FALSE(Shows("PopupBuyInApp"));
}

}  // namespace
}  // namespace lantern
