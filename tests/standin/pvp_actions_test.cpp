/*
 * Tests the PVP actions against generated opponents: the choice and strength of the three cards,
 * single battles, chains, history, attacks on the player and the daily settlement. Most tests join
 * with a prepared account, move the clock and fight through the fixture's helpers. Attacks that
 * have come due while time passed are entered when the account is next used, so the tests ask for
 * the history or log in before they compare points. The PVP day turns at 23:00, eleven hours after
 * the clock's start.
 */
#include <ranges>
#include <set>

#include "engine/core/record_json.h"
#include "game/character/rules/account_stats.h"
#include "game/character/rules/adventure_rules.h"
#include "game/character/rules/battle_user_info.h"
#include "game/character/rules/stat_sheet.h"
#include "game/foundation/rules/tables/adventure_csv_data.h"
#include "game/foundation/rules/tables/character_csv_data.h"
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
    // Cards 0 to 2 are the three opponents on offer; kContinuousBattleIdx starts a chain instead.
    static Json Card(int idx) { return Json::Object({{"idx", idx}}); }
    // A result of 1 is a win and 0 a loss. The second number counts the opponents beaten in a
    // chain.
    static Json Result(int result, int beaten = 0) {
        return Json::Object({{"result", result}, {"clearedWaveNum", beaten}});
    }
    Json Fight(int idx, int result) {
        // The details come first, because a battle cannot start before opponents have been drawn.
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
        // The opponent arrives with its flat bonuses at zero, so the bonuses of the pets are added
        // on both sides before the comparison.
        AddPetFlatBonuses(opponent.myPets, opponent.statAllAdd);
        AddPetFlatBonuses(info.myPets, info.statAllAdd);
        double theirs = 0;
        double ours = 0;
        for (int index = 0; index < 5; ++index) {
            // Both sides use the player's account stats, so the ratio reflects the girls and pets
            // and not a difference between accounts.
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
        // The bands leave room for random teams but keep the first card near the player's strength
        // and the third clearly below it.
        EXPECT_THAT(RelativePower(first.At("pvpUser1")), AllOf(Gt(0.9), Lt(1.5)));
        EXPECT_THAT(RelativePower(first.At("pvpUser3")), AllOf(Gt(0.4), Lt(0.75)));
        // A new login must not draw new opponents, or a player could change them without paying
        // the 10 gems.
        Login();
        EXPECT_EQ(Accepted("/getPVPDetail").At("pvpUser2"), first.At("pvpUser2"));

        const int gems = Stored()->userInfo.dia;
        Accepted("/changePVPList");
        EXPECT_EQ(Stored()->userInfo.dia, gems - 10);
        const Json second = Accepted("/getPVPDetail");
        EXPECT_NE(second.At("pvpUser2"), first.At("pvpUser2"));
        // Even a lost battle replaces the cards.
        Fight(0, 0);
        EXPECT_NE(Accepted("/getPVPDetail").At("pvpUser2").At("teamCharacters"),
                  second.At("pvpUser2").At("teamCharacters"));
    }
}

TEST_F(PvpActions, OpponentsTakeTheirBonusesFromThePlayersBonusAdventuresAlone) {
    // The advanced account has bought its paying adventures far up, and its bonus ones not at all.
    Join("advanced");
    Edit([](UserInfo& info) {
        for (const auto& character : info.myCharacters) {
            for (const auto& adventure : character->adventures) {
                // Only adventures that give bonuses are set to 3. Had the opponents also followed
                // the paying ones, their levels would come out different below.
                if (!IsRewardAdventure(AdventureCsvData::dict.At(adventure->uniqueId))) adventure->level = 3;
            }
        }
    });
    const auto opponent = FromJson<BattleUserInfo>(Accepted("/getPVPDetail").At("pvpUser1"));
    for (const auto& girl : opponent.teamCharacters) {
        for (const auto& adventure : girl->adventures) {
            if (adventure->state == AdventureState::Lock) continue;
            const AdventureCsvData& row = AdventureCsvData::dict.At(adventure->uniqueId);
            // The player's level is cut to what the row allows: a row with a maximum of 2 would
            // give 2, one with 10 gives 3.
            EXPECT_EQ(adventure->level, std::min(3, row.maxUpgrade)) << adventure->uniqueId;
        }
    }
}

TEST_F(PvpActions, ABattleCostsATicketAndPaysOnce) {
    Join();
    // A new account has not come far enough for PVP.
    Refused("/getPVPDetail");
    Join("stage20");
    // No opponents have been drawn yet. The purchase after it is refused because the tickets are
    // still at the cap.
    Refused("/startBattle", Card(0));
    Refused("/buyBattleTicket");
    Pass(7200);
    // The attacks of the two hours come first.
    History(0);
    const int points = Stored()->userInfo.pvpPoint;
    const int gems = Stored()->userInfo.dia;
    const int gain = Fight(0, 1).At("rewardPoint").AsInt();
    // The first report closed the battle, so the same win cannot be paid twice.
    Refused("/endBattle", Result(1));
    EXPECT_GT(gain, 0);
    EXPECT_EQ(Stored()->userInfo.pvpPoint, points + gain);
    EXPECT_EQ(Stored()->userInfo.dia, gems + 10);
    EXPECT_EQ(Stored()->userInfo.battleTicket, 4);
    // The hours spent at the cap have earned nothing.
    Refused("/refillBattleTicket", Json::Object({{"completeCount", 1}}));

    // With a single point left, the loss costs just that point. It also spends the last ticket.
    Edit([](UserInfo& info) { info.pvpPoint = info.battleTicket = 1; });
    EXPECT_EQ(Fight(2, 0).At("rewardPoint"), Json(-1));
    // Draws fresh cards, so that the missing ticket is what stops the next battle.
    Accepted("/getPVPDetail");
    Refused("/startBattle", Card(0));
    EXPECT_EQ(Accepted("/buyBattleTicket").At("battleTicket"), Json(5));
    // The 10 gems are from the earlier win and the 100 are the price of the tickets; the loss paid
    // none.
    EXPECT_EQ(Stored()->userInfo.dia, gems + 10 - 100);
    // There are tickets again, so the refusal is due to the index, which is past the last card.
    Refused("/startBattle", Card(3));
}

TEST_F(PvpActions, AChainGrowsStrongerAndPaysOnlyGold) {
    Join("stage20");
    Refused("/startBattle", Card(kContinuousBattleIdx));
    Join("advanced");
    const Json start = Accepted("/startBattle", Card(kContinuousBattleIdx));
    // This refers to data inside the reply, which therefore has to stay in a variable of its own.
    const auto& chain = start.At("conBattleInfos").Items();
    EXPECT_LT(RelativePower(chain.front()) * 4, RelativePower(chain.back()));
    // Claiming 11 beaten opponents is refused but does not end the chain, so the true result can
    // still be reported.
    Refused("/endBattle", Result(1, 11));
    const double gold = Stored()->userInfo.gold;
    const double paid = Accepted("/endBattle", Result(0, 3)).At("addGold").AsDouble();
    EXPECT_GT(paid, 0);
    EXPECT_DOUBLE_EQ(Stored()->userInfo.gold, gold + paid);
    EXPECT_EQ(Stored()->userInfo.pvpPoint, 1000);
    EXPECT_EQ(Stored()->userInfo.battleTicket, 5);

    // A chain without a single win pays nothing and yet uses up an attempt; the third start is
    // refused.
    Accepted("/startBattle", Card(kContinuousBattleIdx));
    EXPECT_EQ(Accepted("/endBattle", Result(0, 0)).At("addGold").AsDouble(), 0);
    Refused("/startBattle", Card(kContinuousBattleIdx));
}

TEST_F(PvpActions, TheHistoryKeepsTheNewestBattlesOfTwoPvpDays) {
    Join("stage20");
    // The test fights 22 times, more than the usual five tickets allow.
    Edit([](UserInfo& info) { info.battleTicket = 30; });
    Fight(0, 0);
    // To 23:00, with the attacks of the hours between.
    Pass(11 * 3600);
    for (int battle = 0; battle < 21; ++battle) Fight(1, 1);
    // Of the 21 battles the oldest has been dropped. The list starts with the newest, so its first
    // row shows the current points.
    ASSERT_EQ(History(0).size(), 20U);
    EXPECT_EQ(History(0).front().pvpPoint, Stored()->userInfo.pvpPoint);
    const auto yesterday = History(1);
    // Type 0 is a battle the player started and type 1 an attack by a generated player. The one
    // fight at noon is older than the attacks that followed, so it comes last.
    EXPECT_EQ(std::ranges::count(yesterday, 0, &BattlePVPHistoryInfo::type), 1);
    EXPECT_EQ(yesterday.back().type, 0);
    EXPECT_EQ(yesterday.back().result, 0);
    // A full day leads exactly to the next 23:00: the new day is still empty, and what was today
    // has become yesterday.
    Pass(86400);
    EXPECT_TRUE(History(0).empty());
    EXPECT_EQ(History(1).size(), 20U);
}

TEST_F(PvpActions, TheGeneratedPlayersAttackNowAndThenAndMoveThePoints) {
    Join("stage20");
    const int start = Stored()->userInfo.pvpPoint;
    // Touching the account within an hour of the clock brings no attack, however often.
    for (int minute = 0; minute < 59; ++minute) {
        Pass(60);
        EXPECT_TRUE(History(0).empty());
    }
    // This makes ten hours in all and ends at 22:00, still within the same PVP day. Some of the
    // hours must bring an attack, but not every one.
    Pass(60 + 9 * 3600);
    const auto rows = History(0);
    EXPECT_THAT(rows.size(), AllOf(Gt(0U), Lt(10U)));

    int points = start;
    int held = 0;
    // The rows are read from oldest to newest, so that each can be compared with the points before
    // it. A result of 1 means the player held, and then the points must rise.
    for (const auto& row : rows | std::views::reverse) {
        EXPECT_EQ(row.type, 1);
        EXPECT_NE(row.pvpPoint, points) << "a defence moves the points";
        EXPECT_EQ(row.pvpPoint > points, row.result == 1);
        points = row.pvpPoint;
        held += row.result;
    }
    const Json lobby = Accepted("/getPVPDetail");
    EXPECT_EQ(lobby.At("myPvpPoint"), Json(points));
    EXPECT_EQ(lobby.At("myRank"), Json(rows.front().rank));
    const auto ranking = FromJson<std::vector<BattleRankingInfo>>(
        Accepted("/pvpRanking", Json::Object({{"rankType", ToInt(PvpRankType::My)}})).At("rankings"));
    const auto me = std::ranges::find(ranking, Stored()->userInfo.userNickName, &BattleRankingInfo::userNickName);
    ASSERT_NE(me, ranking.end());
    EXPECT_EQ(me->rank, rows.front().rank);
    EXPECT_EQ(me->victory, held);
    // The player has started no battle here, so each row that was not held is a defeat.
    EXPECT_EQ(me->defeat, std::ssize(rows) - held);
}

TEST_F(PvpActions, TheDaysSettlementCountsTheAttacksBeforeItsEndAndNoneAfter) {
    Join("stage20");
    // From noon to 04:00 of the next PVP day, with nobody looking.
    Pass(16 * 3600);
    Login();
    const auto closed = History(1);
    const auto open = History(0);
    ASSERT_FALSE(closed.empty());
    ASSERT_FALSE(open.empty());
    // The mail must name the points after the last attack before 23:00. Later attacks belong to
    // the open day and show in the current points alone.
    EXPECT_THAT(Stored()->mails.back().message, testing::HasSubstr(fmt::format("{}점으로", closed.front().pvpPoint)));
    EXPECT_EQ(Stored()->userInfo.pvpPoint, open.front().pvpPoint);
}

TEST_F(PvpActions, AGeneratedPlayerFieldsGirlsOfItsOwn) {
    for (const char* preset : {"stage20", "advanced"}) {
        Join(preset);
        const auto account = Stored();
        const UserInfo& info = account->userInfo;
        std::set<std::string> fielded;
        for (const TeamInfo& member : info.myTeams) {
            if (member.teamType != 1) continue;
            fielded.insert(std::ranges::find(info.myCharacters, member.characterIdx, &CharacterInfo::characterIdx)
                               ->get()
                               ->uniqueId);
        }
        int others = 0;
        for (const auto& [id, row] : CharacterCsvData::dict)
            others += !row.isMonster && row.openLevel <= info.clearedStageNum + 10 && !fielded.contains(id);
        const Json lobby = Accepted("/getPVPDetail");
        for (const char* card : {"pvpUser1", "pvpUser2", "pvpUser3"}) {
            const auto opponent = FromJson<BattleUserInfo>(lobby.At(card));
            ASSERT_EQ(opponent.teamCharacters.size(), fielded.size());
            const auto theirs = std::ranges::count_if(
                opponent.teamCharacters, [&](const auto& girl) { return !fielded.contains(girl->uniqueId); });
            // An opponent must use as many of those girls as it can. With a team of five and three
            // such girls, at least three are expected; with eight, the whole team.
            EXPECT_GE(theirs, std::min<std::ptrdiff_t>(others, std::ssize(fielded))) << preset << " " << card;
        }
    }
}

}  // namespace
}  // namespace lantern::standin
