#include "engine/core/record_json.h"
#include "game/character/rules/account_stats.h"
#include "game/character/rules/battle_user_info.h"
#include "game/character/rules/stat_sheet.h"
#include "game/modes/rules/opponent.h"
#include "game/modes/rules/ranking_rows.h"
#include "standin/server_fixture.h"

namespace lantern::standin {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::Lt;

class PvpActions : public ServerTest {
protected:
    static Json Card(int idx) { return Json::Object({{"idx", idx}}); }
    static Json Result(int result, int beaten = 0) {
        return Json::Object({{"result", result}, {"clearedWaveNum", beaten}});
    }
    Json Fight(int idx, int result) {
        Accepted("/getPVPDetail");
        Accepted("/startBattle", Card(idx));
        return Accepted("/endBattle", Result(result));
    }
    std::vector<BattlePVPHistoryInfo> History(int day) {
        return FromJson<std::vector<BattlePVPHistoryInfo>>(
            Accepted("/pvpHistory", Json::Object({{"day", day}})).At("histories"));
    }
    /// Of an opponent that the client accepts, against the player's first five girls.
    double RelativePower(const Json& record) {
        auto opponent = FromJson<BattleUserInfo>(record);
        CheckOpponent(opponent);
        EXPECT_GE(opponent.userIdx, 1);
        EXPECT_THAT(opponent.statAllAdd, testing::Each(0));
        const auto account = Stored();
        UserInfo& info = account->userInfo;
        AddPetFlatBonuses(opponent.myPets, opponent.statAllAdd);
        AddPetFlatBonuses(info.myPets, info.statAllAdd);
        double theirs = 0;
        double ours = 0;
        for (int index = 0; index < 5; ++index) {
            theirs += CharacterPower(*opponent.teamCharacters.at(index), opponent.statAllAdd, AccountStats(info));
            ours += CharacterPower(*info.myCharacters.at(index), info.statAllAdd, AccountStats(info));
        }
        return theirs / ours;
    }
};

TEST_F(PvpActions, OpponentsAreNearThePlayersPowerAndStayUntilChangedOrFought) {
    for (const char* preset : {"stage20", "advanced"}) {
        Join(preset);
        const Json first = Accepted("/getPVPDetail");
        EXPECT_THAT(RelativePower(first.At("pvpUser1")), AllOf(Gt(0.9), Lt(1.5)));
        EXPECT_THAT(RelativePower(first.At("pvpUser3")), AllOf(Gt(0.4), Lt(0.75)));
        Login();
        EXPECT_EQ(Accepted("/getPVPDetail").At("pvpUser2"), first.At("pvpUser2"));

        const int gems = Stored()->userInfo.dia;
        Accepted("/changePVPList");
        EXPECT_EQ(Stored()->userInfo.dia, gems - 10);
        const Json second = Accepted("/getPVPDetail");
        EXPECT_NE(second.At("pvpUser2"), first.At("pvpUser2"));
        Fight(0, 0);
        EXPECT_NE(Accepted("/getPVPDetail").At("pvpUser2").At("teamCharacters"),
                  second.At("pvpUser2").At("teamCharacters"));
    }
}

TEST_F(PvpActions, ABattleCostsATicketAndPaysOnce) {
    Join();
    Refused("/getPVPDetail");
    Join("stage20");
    Refused("/startBattle", Card(0));
    Refused("/buyBattleTicket");
    Pass(7200);
    const int gems = Stored()->userInfo.dia;
    const int gain = Fight(0, 1).At("rewardPoint").AsInt();
    Refused("/endBattle", Result(1));
    EXPECT_GT(gain, 0);
    EXPECT_EQ(Stored()->userInfo.pvpPoint, 1000 + gain);
    EXPECT_EQ(Stored()->userInfo.dia, gems + 10);
    EXPECT_EQ(Stored()->userInfo.battleTicket, 4);
    // The hours spent at the cap have earned nothing.
    Refused("/refillBattleTicket", Json::Object({{"completeCount", 1}}));

    Edit([](UserInfo& info) { info.pvpPoint = info.battleTicket = 1; });
    EXPECT_EQ(Fight(2, 0).At("rewardPoint"), Json(-1));
    Accepted("/getPVPDetail");
    Refused("/startBattle", Card(0));
    EXPECT_EQ(Accepted("/buyBattleTicket").At("battleTicket"), Json(5));
    EXPECT_EQ(Stored()->userInfo.dia, gems + 10 - 100);
    Refused("/startBattle", Card(3));
}

TEST_F(PvpActions, AChainGrowsStrongerAndPaysOnlyGold) {
    Join("stage20");
    Refused("/startBattle", Card(kContinuousBattleIdx));
    Join("advanced");
    const Json start = Accepted("/startBattle", Card(kContinuousBattleIdx));
    const auto& chain = start.At("conBattleInfos").Items();
    EXPECT_LT(RelativePower(chain.front()) * 4, RelativePower(chain.back()));
    Refused("/endBattle", Result(1, 11));
    const double gold = Stored()->userInfo.gold;
    const double paid = Accepted("/endBattle", Result(0, 3)).At("addGold").AsDouble();
    EXPECT_GT(paid, 0);
    EXPECT_DOUBLE_EQ(Stored()->userInfo.gold, gold + paid);
    EXPECT_EQ(Stored()->userInfo.pvpPoint, 1000);
    EXPECT_EQ(Stored()->userInfo.battleTicket, 5);

    Accepted("/startBattle", Card(kContinuousBattleIdx));
    EXPECT_EQ(Accepted("/endBattle", Result(0, 0)).At("addGold").AsDouble(), 0);
    Refused("/startBattle", Card(kContinuousBattleIdx));
}

TEST_F(PvpActions, TheHistoryKeepsTheNewestBattlesOfTwoPvpDays) {
    Join("stage20");
    Edit([](UserInfo& info) { info.battleTicket = 30; });
    Fight(0, 0);
    // To 23:00.
    Pass(11 * 3600);
    for (int battle = 0; battle < 21; ++battle) Fight(1, 1);
    ASSERT_EQ(History(0).size(), 20U);
    EXPECT_EQ(History(0).front().pvpPoint, Stored()->userInfo.pvpPoint);
    ASSERT_EQ(History(1).size(), 1U);
    EXPECT_EQ(History(1).front().result, 0);
    Pass(86400);
    EXPECT_TRUE(History(0).empty());
    EXPECT_EQ(History(1).size(), 20U);
}

}  // namespace
}  // namespace lantern::standin
