/*
 * Plays adventures through the server's requests and moves the test clock by hand to see what is
 * paid and when. The fixture replaces the first character's adventures with five known ones at
 * level 1, and the tests address them by position. Expected amounts and times are computed from
 * the stored account with the same rule functions as the game's, so the tests hold no table values
 * except the gem total. `Pass` is what makes runs and upgrades ripen; without it only the gem
 * actions finish anything.
 */
#include "game/character/rules/account_stats.h"
#include "game/character/rules/adventure_rules.h"
#include "game/foundation/rules/tables/adventure_csv_data.h"
#include "standin/server_fixture.h"

namespace lantern::standin {
namespace {

using enum AdventureState;

/// The first character gets one adventure of each kind that these tests need.
class AdventureActionsTest : public ServerTest {
protected:
    // The order must match the list of ids in the constructor, since the value is used both as the
    // vector index and as the "adventureIdx" of a request: `kItems` is 2, the place of
    // "workItemShop".
    enum Position { kGold, kExp, kItems, kBonus, kLocked };

    AdventureActionsTest() {
        Join("advanced");
        Edit([](UserInfo& info) {
            auto& adventures = info.myCharacters[0]->adventures;
            adventures.clear();
            for (const char* id : {"earning", "meditation", "workItemShop", "weaponDrill", "mining"}) {
                adventures.push_back(
                    MakeShared<AdventureInfo>(AdventureInfo{.state = Ready, .uniqueId = id, .level = 1}));
            }
            adventures[kLocked]->state = Lock;
            // A fixed purse, so that the tests can write expected gold as 1e7 plus rewards.
            info.gold = 1e7;
        });
    }

    static Json About(Position position) {
        return Json::Object({{"myCharacterIdx", 0}, {"adventureIdx", static_cast<int>(position)}});
    }
    static Json Claim(Position position, int runs) { return About(position).Set("completeCount", runs); }
    AdventureInfo Info(Position position) { return *Stored()->userInfo.myCharacters[0]->adventures[position]; }
    const AdventureCsvData& Row(Position position) { return AdventureCsvData::dict.At(Info(position).uniqueId); }
    // Computed for level 1, so it holds for an adventure only until its first upgrade; `Reward`
    // has the same limit.
    float RunTime(Position position) { return AdventureTime(Row(position), 1, AccountStats(Stored()->userInfo)); }
    double Reward(Position position) { return AdventureReward(Row(position), 1, AccountStats(Stored()->userInfo)); }
};

TEST_F(AdventureActionsTest, RunsArePaidOnceAndOnlyAsFarAsTheClockAllows) {
    Refused("/startAdventure", About(kLocked));
    Refused("/startAdventure", About(kBonus));
    Refused("/completeAdventure", Claim(kGold, 1));

    const DateTime start = now;
    Accepted("/startAdventure", About(kGold));
    // Two and a half runs pass, so a claim for 1000 pays two. The start moves on by two runs and
    // not to the present, which keeps the half run: with runs of 100 s, 250 s pay two and the new
    // start is 200 s after the old one.
    Pass(2.5 * RunTime(kGold));
    const Json reply = Accepted("/completeAdventure", Claim(kGold, 1000));
    EXPECT_DOUBLE_EQ(Stored()->userInfo.gold, 1e7 + 2 * Reward(kGold));
    EXPECT_EQ(FromJson<DateTime>(reply.At("startTime")), start.AddSeconds(2 * RunTime(kGold)));
    EXPECT_TRUE(Post("/completeAdventure", Claim(kGold, 1)).Has("serverTime"));
}

TEST_F(AdventureActionsTest, AnAbsencePaysADayAtMost) {
    Accepted("/startAdventure", About(kExp));
    Pass(50 * 3600);
    const Json reply = Accepted("/completeAdventure", Claim(kExp, 1'000'000));
    // The 50 hours count as one day, and one run is paid on top of the whole runs in it. With runs
    // of 1800 s that is 48 + 1 = 49 rewards, not 100.
    EXPECT_DOUBLE_EQ(reply.At("exp").AsDouble(), (std::trunc(86400 / RunTime(kExp)) + 1) * Reward(kExp));
    EXPECT_EQ(Stored()->userInfo.myCharacters[0]->exp, reply.At("exp").AsDouble());
    EXPECT_EQ(Stored()->userInfo.myCharacters[1]->exp, 0);
    Refused("/completeAdventure", Claim(kExp, 1));
}

TEST_F(AdventureActionsTest, AnItemAdventureStopsAtAFullInventoryAndStartingAnotherCancels) {
    Accepted("/startAdventure", About(kGold));
    Accepted("/startAdventure", About(kItems));
    EXPECT_EQ(Info(kGold).state, Ready);
    Pass(86400);
    // The gold adventure was cancelled by the start of the other, so the day that has passed since
    // earns it nothing.
    Refused("/completeAdventure", Claim(kGold, 1));
    EXPECT_EQ(Accepted("/completeAdventure", Claim(kItems, 60)).At("items").Items().size(), 40U);
    EXPECT_EQ(Info(kItems).state, Ready);
}

TEST_F(AdventureActionsTest, AnUpgradeTakesGoldAndTimeAndResumesOnlyWhatWasRunning) {
    Accepted("/startAdventure", About(kGold));
    // The first adventure is running and the second merely ready, so the same steps show that an
    // upgrade puts each back in the state it came from.
    for (const Position position : {kGold, kBonus}) {
        const double gold = Stored()->userInfo.gold;
        Accepted("/startUpgradeAdventure", About(position));
        EXPECT_LT(Stored()->userInfo.gold, gold);
        EXPECT_TRUE(Post("/completeUpgradeAdventure", About(position)).Has("serverTime"));
        Pass(Row(position).upgradeTime);
        EXPECT_EQ(Accepted("/completeUpgradeAdventure", About(position)).Has("startTime"), position == kGold);
        EXPECT_EQ(Info(position).level, 2);
        EXPECT_EQ(Info(position).state, position == kGold ? Progress : Ready);
        Refused("/completeUpgradeAdventure", About(position));
        Refused("/upgradeAdventureNow", About(position));
    }

    Edit([](UserInfo& info) { info.myCharacters[0]->level = 2; });
    EXPECT_EQ(Refused("/startUpgradeAdventure", About(kGold)), "소녀의 레벨을 더 올려야 합니다.");
}

TEST_F(AdventureActionsTest, GemsFinishRunsAndUpgradesFiveTimesADay) {
    const int gems = Stored()->userInfo.dia;
    Refused("/completeAdventureNow", About(kGold));
    Accepted("/startAdventure", About(kGold));
    for (int use = 0; use < 5; ++use) Accepted("/completeAdventureNow", About(kGold));
    Refused("/completeAdventureNow", About(kGold));
    // The total for all five uses, whose prices need not be equal.
    EXPECT_EQ(Stored()->userInfo.dia, gems - 5580);
    // Each use pays the whole runs that fit into 10,800 s: with runs of 1000 s that is 10, so 50
    // after five uses. The clock stands still here, so no other run adds gold.
    EXPECT_DOUBLE_EQ(Stored()->userInfo.gold, 1e7 + 5 * std::trunc(10'800 / RunTime(kGold)) * Reward(kGold));

    // Five more uses go through on the same day, so upgrades are counted apart from runs. Level 1
    // becomes 6, and the sixth upgrade stays unfinished.
    for (int use = 0; use < 5; ++use) {
        Accepted("/startUpgradeAdventure", About(kBonus));
        Accepted("/upgradeAdventureNow", About(kBonus));
    }
    Accepted("/startUpgradeAdventure", About(kBonus));
    Refused("/upgradeAdventureNow", About(kBonus));
    EXPECT_EQ(Info(kBonus).level, 6);
}

}  // namespace
}  // namespace lantern::standin
