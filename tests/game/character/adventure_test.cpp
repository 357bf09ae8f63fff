/*
 * Drives a character's adventures through starting, finishing, upgrading and unlocking, with the
 * test in the server's place. A click or a tick sends a request, Answer returns its reply, and the
 * state is then read from the adventure's record. Time is simulated by handing UpdateTimes a later
 * moment, while the profile's clock is left alone. One adventure of a character runs at a time,
 * which several tests rely on.
 */
#include "engine/scene/game_time.h"
#include "game/character/adventure_container.h"
#include "game/character/roster_fixture.h"

namespace lantern {
namespace {

using State = AdventureState;

class AdventureTest : public RosterTest {
protected:
    // Indexes into the container's adventures, so their order must match the order in which the
    // table lists them.
    enum Position { kEarning, kMaking, kSharpen, kHaggle };

    // Logs in before the test body, so changes made there reach a character that is already set
    // up.
    AdventureTest() { LogIn(); }

    static Adventure& Get(Position position) { return *Warrior().adventureContainer->adventures.at(position); }
    static State StateOf(Position position) { return Get(position).adventureInfo->state; }
    static DateTime Now() { return Profile().GetModServerTime(); }
    static void TickIn(double seconds) {
        // The seconds count from now and not from the last call: two calls with 50 hours both mean
        // the same moment.
        for (const auto& adventure : Warrior().adventureContainer->adventures)
            adventure->UpdateTimes(Now().AddSeconds(seconds));
    }
    // A success with a start time sets the next run going, while a plain success leaves the
    // adventure at rest.
    static Json Restarted() { return Success().Set("startTime", Now().ToIso()); }
    // A refusal that also carries the server's time, as for a completion asked for too soon.
    static Json TooEarly() { return Refusal().Set("serverTime", Now().ToIso()); }

    void Start(Position position) {
        Get(position).OnClickStartAdventure();
        Answer("/startAdventure");
    }
};

TEST_F(AdventureTest, OneRequestSettlesUpToADayOfRunsAndTheNextRunStarts) {
    EXPECT_TRUE(Warrior().adventureContainer->needNotice);
    Start(kEarning);
    EXPECT_FALSE(Warrior().adventureContainer->needNotice);
    TickIn(3599.5);
    EXPECT_EQ(StateOf(kEarning), State::Progress);

    TickIn(50 * 3600);
    TickIn(50 * 3600);
    // The run is over and its request still open. Neither the second tick nor this click may send
    // another, which NothingSent confirms after the answer.
    Get(kEarning).OnClickStartAdventure();
    // A run lasts an hour, so fifty have gone by, yet the request claims no more than 25. The
    // first level costs 100 experience, which 60 and 50 reach only together.
    EXPECT_EQ(Answer("/completeAdventure", Restarted().Set("exp", 60).Set("allExp", 50)).At("completeCount"), Json(25));
    EXPECT_TRUE(NothingSent());
    EXPECT_EQ(warrior->level, 2);
    EXPECT_EQ(StateOf(kEarning), State::Progress);
    EXPECT_NEAR(Get(kEarning).remainTime, 3600, 1);
}

TEST_F(AdventureTest, ItTicksOncePerRealSecondAtAnyGameSpeed) {
    Start(kEarning);
    int ticks = 0;
    Get(kEarning).eventProgressAdventure.Add([&](Adventure&) { ++ticks; });
    Time::SetScale(4);
    // At speed 4, counting game time would give about four times as many ticks as counting real
    // time.
    for (int frame = 0; frame < 160; ++frame) {
        RunFrames();
        Warrior().adventureContainer->UpdateByUser();
    }
    EXPECT_EQ(ticks, 3);
}

TEST_F(AdventureTest, AnItemAdventureStopsWhenTheInventoryIsFull) {
    // Leaves a single free place of 50. The reply brings two swords, of which one is kept, and the
    // adventure stops although the reply has a start time.
    for (int count = 0; count < 49; ++count) Profile().AddItem(SmallTables::Sword());
    Start(kMaking);
    TickIn(20);
    const Json sword = ToJson(*SmallTables::Sword());
    Answer("/completeAdventure", Restarted().Set("items", Json::Array({sword, sword})));
    EXPECT_EQ(Profile().userInfo->items.size(), 50U);
    EXPECT_EQ(Profile().userInfo->items.back()->GetValue(0), 150);
    EXPECT_EQ(StateOf(kMaking), State::Ready);
}

TEST_F(AdventureTest, ARefusalNeverLeavesItWaiting) {
    Get(kEarning).OnClickStartAdventure();
    Answer("/startAdventure", Refusal());
    EXPECT_EQ(Toast(), "훈련 시작 실패: no");
    EXPECT_EQ(StateOf(kEarning), State::Ready);

    Start(kEarning);
    TickIn(3600);
    Answer("/completeAdventure", TooEarly());
    // The refused completion puts the run back in progress, so that a later tick can ask again.
    EXPECT_EQ(StateOf(kEarning), State::Progress);

    // The two requests overlap: the start of kMaking is still unanswered when kEarning's hour ends
    // and sends its completion. Once kMaking runs, the refused kEarning cannot go back to progress
    // and becomes ready.
    Get(kMaking).OnClickStartAdventure();
    TickIn(3601);
    Answer("/startAdventure");
    Answer("/completeAdventure", TooEarly());
    EXPECT_EQ(StateOf(kEarning), State::Ready) << "the other one is running by now";

    Get(kEarning).StartUpgradeAdventure();
    // Starting an upgrade also ends the run of the other adventure.
    EXPECT_EQ(StateOf(kMaking), State::Ready);
    TickIn(60);
    Answer("/completeUpgradeAdventure", TooEarly());
    EXPECT_EQ(StateOf(kEarning), State::Upgrade);
    // Still the text of the first refusal, so the refused completions have shown nothing.
    EXPECT_EQ(Toast(), "훈련 시작 실패: no") << "only a refused start is the player's business";
}

TEST_F(AdventureTest, ALevelUnlocksAllThatWaitForItAndUpgradesRaiseTheirBonuses) {
    EXPECT_EQ(Get(kSharpen).GetUnlockInfoString(), "Warrior Lv3 에 열림");
    // The first level costs 100 and the second 200. Level 2 is not enough; level 3 opens both
    // adventures at once.
    Warrior().AddExp(100);
    EXPECT_EQ(StateOf(kSharpen), State::Lock);
    Warrior().AddExp(200);
    for (const Position position : {kSharpen, kHaggle}) {
        ASSERT_EQ(StateOf(position), State::Ready);
        Get(position).StartUpgradeAdventure();
        TickIn(60);
        Answer("/completeUpgradeAdventure");
        Get(position).UpgradeAdventureNow(Success());
        EXPECT_EQ(StateOf(position), State::Ready);
    }
    EXPECT_EQ(Warrior().stats[ValueType::MultiplyItem][AttributeType::attack], 2);
    // Two upgrades lead to level 3, and two steps of 0.25 on top of 1 make 1.5.
    EXPECT_EQ(Profile().userStats[UserStat::stageGoldUp], 1.5);
    // Counts the two immediate upgrades and leaves out the two that ran their time.
    EXPECT_EQ(warrior->adventureUpgradeNowCount, 2);

    Get(kEarning).UpgradeAdventureNow(Restarted());
    EXPECT_EQ(StateOf(kEarning), State::Progress);
    // An upgraded run lasts 4200 seconds instead of 3600, and the start time in the reply sets it
    // going at once.
    EXPECT_NEAR(Get(kEarning).remainTime, 4200, 1);
}

TEST_F(AdventureTest, GettingACharacterUnlocksHerFirstAdventures) {
    const auto& adventures = Archer().adventureContainer->adventures;
    EXPECT_EQ(adventures[kEarning]->adventureInfo->state, State::Lock);
    Archer().AddGrade(1);
    EXPECT_TRUE(Archer().Owner().ActiveSelf());
    EXPECT_EQ(adventures[kMaking]->adventureInfo->state, State::Ready);
    // Owning her is enough for the first adventures; this one waits for a level as well.
    EXPECT_EQ(adventures[kSharpen]->adventureInfo->state, State::Lock);
    EXPECT_TRUE(Archer().adventureContainer->needNotice);
}

TEST_F(AdventureTest, TextsFollowTheRowsGrowthRule) {
    EXPECT_EQ(Get(kEarning).GetRewardText(2, 4), " +160");
    // Doubles with each level above the first: three steps to level 4 give 8.
    EXPECT_EQ(Get(kEarning).GetUpgradeText(4), "x8");
    EXPECT_EQ(Get(kMaking).GetRewardText(5, -1), " +5");
    EXPECT_EQ(Get(kHaggle).GetUpgradeText(3), "+50%");

    // The row belongs to the shared table, so the adventure sees these changes at its next call.
    AdventureCsvData& row = AdventureCsvData::dict.At("haggle");
    row.upgradeIncreaseType = TOLReward::IncreaseType::pow;
    row.upgradeStat = UserStat::multiplyIngot;
    row.upgradeRate = 1.5;
    // Level 3 is two steps above the first: 1.5 * 1.5 = 2.25. The base text shows a single step.
    EXPECT_EQ(Get(kHaggle).GetUpgradeText(3), "x2.25");
    EXPECT_EQ(Get(kHaggle).GetBaseUpgradeText(), "x1.5");

    row.upgradeIncreaseType = TOLReward::IncreaseType::add10x;
    // This rule reads ready-made totals instead of computing them. The 101 entries have indexes 0
    // to 100, and a total of 2 reads as +200%.
    row.add10xIncreaseTotal.assign(101, 2);
    Get(kHaggle).adventureInfo->level = 100;
    EXPECT_EQ(Get(kHaggle).GetTitleText(), "haggle Lv.MAX");
    EXPECT_EQ(Get(kHaggle).GetUpgradeText(101), "+200%");
}

}  // namespace
}  // namespace lantern
