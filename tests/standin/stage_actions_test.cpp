/*
 * Plays stages, dungeons, the daily defence and the rankings against the local server and compares
 * the rewards with exact sums. Progress is set with `Edit` instead of being played through. What
 * one request earns or spends stays in the account, so the expected totals depend on the order of
 * the calls before them. In the replies `addValues` holds what was gained and `updateUserInfo` the
 * new totals.
 */
#include <gmock/gmock.h>

#include "engine/core/record_json.h"
#include "game/character/rules/character_info.h"
#include "game/modes/rules/ranking_rows.h"
#include "standin/server_fixture.h"

namespace lantern::standin {
namespace {

class StageActions : public ServerTest {
protected:
    static Json StageEnd(int stage, int result) {
        return Json::Object({{"currentStageNum", stage}, {"result", result}});
    }
    static Json DungeonEnd(int dungeon, int result) {
        return Json::Object({{"currentDungeonNum", dungeon}, {"result", result}});
    }
    // The end is accepted once for each start, so the two are sent as a pair, with the same body.
    Json Fight(int stage, int result) {
        Accepted("/startStage", StageEnd(stage, result));
        return Accepted("/endStage", StageEnd(stage, result));
    }
    /// A new account, which has no bonuses, at the dungeons' gate.
    void JoinAtTheGate() {
        Join();
        Edit([](UserInfo& info) { info.clearedStageNum = 45; });
    }
};

TEST_F(StageActions, AStageMustBeOpenAndPaysOncePerStart) {
    Join();
    Refused("/startStage", StageEnd(2, 1));
    Refused("/startStage", StageEnd(0, 1));
    // Stage 1 is open to a new account, but it has not been started yet.
    Refused("/endStage", StageEnd(1, 1));

    const Json first = Fight(1, 1);
    EXPECT_EQ(first.At("addValues"), Json::Parse(R"({"gold":8,"ingot":1})"));
    EXPECT_EQ(first.At("exp"), Json(4));
    EXPECT_EQ(first.At("clearedStageNum"), Json(1));
    // The total of 40 gold is the 8 in `addValues` and a bonus of 4 * 8 for the first clear.
    EXPECT_EQ(first.At("updateUserInfo"), Json::Parse(R"({"gold":40,"ingot":1,"dia":20,"itemShopTicket":1})"));
    Refused("/endStage", StageEnd(1, 1));
    // Clearing the stage again adds the plain 8 gold and 1 ingot to the totals, with no dia or
    // ticket.
    EXPECT_EQ(Fight(1, 1).At("updateUserInfo"), Json::Parse(R"({"gold":48,"ingot":2})"));
}

TEST_F(StageActions, ABoostWaitsForAVictoryAndTheNewcomerGetsNoExperience) {
    Join();
    Edit([](UserInfo& info) {
        info.clearedStageNum = 2;
        // One boosted reward is in store. The defeat must leave it alone, the first victory uses
        // it, and the second victory is back to the plain 18 gold.
        info.periodProducts["gold_reward_up_count"] = 1;
    });
    const Json defeat = Fight(3, 0);
    EXPECT_EQ(defeat.At("addValues").At("gold"), Json(5));
    EXPECT_FALSE(defeat.Has("clearedStageNum") || defeat.Has("newCharacter"));

    const Json victory = Fight(3, 1);
    // 5 from the defeat, 18 * 100 for the boosted victory, and 18 * 4 for the first clear, which
    // the boost does not raise.
    EXPECT_EQ(victory.At("updateUserInfo").At("gold"), Json(5 + 1800 + 72));
    const auto newcomer = Stored()->userInfo.myCharacters.back();
    EXPECT_EQ(victory.At("newCharacter").At("uniqueId"), Json("Archer"));
    EXPECT_TRUE(newcomer->level == 1 && newcomer->exp == 0);
    EXPECT_EQ(Fight(3, 1).At("addValues").At("gold"), Json(18));
}

TEST_F(StageActions, ADungeonCostsAKeyWhateverTheResult) {
    Join();
    Refused("/endDungeon", DungeonEnd(1, 1));
    JoinAtTheGate();
    // Dungeon 2 stays shut until dungeon 1 is won; further down the same dungeon is accepted.
    Refused("/endDungeon", DungeonEnd(2, 1));
    for (const int result : {0, -1}) EXPECT_FALSE(Accepted("/endDungeon", DungeonEnd(1, result)).Has("addValues"));

    const Json boostedFirst = Accepted("/endDungeon", DungeonEnd(1, 1)).At("addValues");
    EXPECT_EQ(boostedFirst.At("runeCoin"), Json(20 * 50));
    EXPECT_TRUE(boostedFirst.Has("dia"));
    const Json again = Accepted("/endDungeon", DungeonEnd(1, 1)).At("addValues");
    EXPECT_EQ(again.At("ingot"), Json(46 * 1500));
    EXPECT_FALSE(again.Has("dia"));

    Accepted("/endDungeon", DungeonEnd(2, 0));
    // Five runs were accepted before this one, three lost and two won, and they have used up the
    // keys.
    EXPECT_EQ(Refused("/endDungeon", DungeonEnd(2, 1)), "던전 열쇠가 부족합니다.");
}

TEST_F(StageActions, ADefencePaysOneKindOnceADay) {
    const auto claim = [](int rewardIdx, int wave) { return Json::Object({{"rewardIdx", rewardIdx}, {"wave", wave}}); };
    JoinAtTheGate();
    Refused("/getDefenseReward", claim(4, 2));
    Edit([](UserInfo& info) { info.clearedDungeonNum = 2; });
    // Each body differs from the accepted `claim(4, 2)` in one value, so each refusal tests one
    // bound. None may spend the ticket that the next claim needs.
    for (const Json& body : {claim(0, 2), claim(5, 2), claim(4, 51), claim(4, -1)}) Refused("/getDefenseReward", body);
    EXPECT_EQ(Accepted("/getDefenseReward", claim(4, 2)).At("updateUserInfo"),
              Json::Parse(R"({"runeCoin":150,"defenseTicket":0})"));
    Refused("/getDefenseReward", claim(4, 2));
}

TEST_F(StageActions, TheRankingsPlaceThePlayerAmongRivals) {
    const auto ranking = [this](StageRankType type) {
        return FromJson<std::vector<StageRankingInfo>>(
            Accepted("/stageRanking", Json::Object({{"rankType", ToInt(type)}})).At("rankings"));
    };
    Join();
    const std::string me = Stored()->userInfo.userNickName;
    EXPECT_EQ(ranking(StageRankType::My).back().userNickName, me);
    Edit([](UserInfo& info) { info.clearedStageNum = 999; });
    EXPECT_EQ(ranking(StageRankType::My).front().userNickName, me);

    const auto dungeons = ranking(StageRankType::TopDungeon);
    EXPECT_NE(dungeons.front().userNickName, me);
    // `std::greater` with the projection asks for a descending order and lets rows with equal
    // numbers stand side by side.
    EXPECT_TRUE(std::ranges::is_sorted(dungeons, std::greater(), &StageRankingInfo::clearedStageNum));
    Refused("/stageRanking", Json::Object({{"rankType", 4}}));
}

}  // namespace
}  // namespace lantern::standin
