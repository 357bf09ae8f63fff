/*
 * Tests the actions around an account's life: creation, login, credentials, offline reward,
 * attendance, ticket refills and the daily PVP settlement. The tests move the server's clock with
 * Pass() and change the stored account with Edit(), then compare the reply with what was stored.
 * The clock starts at noon, which the sums about midnight and 23:00 depend on. Many checks sit one
 * second on either side of a limit.
 */
#include "game/character/rules/account_stats.h"
#include "game/character/rules/stat_sheet.h"
#include "game/equipment/rules/item_prices.h"
#include "game/modes/rules/stage_rewards.h"
#include "standin/server/action.h"
#include "standin/server_fixture.h"

namespace lantern::standin {
namespace {

constexpr double kDay = 86400;

using LoginActions = ServerTest;

TEST_F(LoginActions, AnEmptyIdCreatesAnAccountThatCanPlayTheTutorial) {
    const Json reply = Login();
    EXPECT_TRUE(reply.At("first").AsBool());
    EXPECT_EQ(reply.At("pvpNum"), Json(20260311));
    EXPECT_FALSE(reply.Has("updateUserInfo") || reply.At("userInfo").Has("statAllAdd") ||
                 reply.At("userInfo").Has("goldForSync"));

    const auto info = FromJson<UserInfo>(reply.At("userInfo"));
    ASSERT_EQ(info.myCharacters.size(), 1U);
    EXPECT_EQ(info.myCharacters[0]->uniqueId, "Warrior");
    EXPECT_EQ(info.myCharacters[0]->runes.at(3)->attributeIdx, -1);
    EXPECT_EQ(info.myCharacters[0]->adventures.at(0)->state, AdventureState::Ready);
    EXPECT_EQ(info.myTeams.size(), 4U);
    EXPECT_EQ(info.refillBattleTime, now);
    // A new player must be able to pay for the first shop item with the gold of a single stage 1
    // win.
    EXPECT_LE(ItemBuyPrice(*info.shopItems.at(0), StartingUserStats()), StageGold(1));

    // From here on the fixture logs in with the new account's id and key; with an empty id the
    // second login would create another account.
    userId = info.userId;
    loginKey = info.loginKey;
    const Json again = Login();
    EXPECT_FALSE(again.At("first").AsBool() || again.At("isAttendance").AsBool());
    EXPECT_EQ(again.At("userInfo").At("userIdx"), Json(info.userIdx));
}

TEST_F(LoginActions, PreparedAccountsAreSoundAndStrongerInTurn) {
    double previousPower = 0;
    for (const auto& [preset, girls] : {std::pair("new", 1U), {"stage20", 6U}, {"advanced", 10U}}) {
        const auto info = FromJson<UserInfo>(Join(preset).At("userInfo"));
        ASSERT_EQ(info.myCharacters.size(), girls);
        // There are four team entries for each girl, up to five girls: 4 for the new account and
        // 20 for the other two.
        EXPECT_EQ(info.myTeams.size(), 4 * std::min(girls, 5U));
        for (const auto& item : info.items) EXPECT_EQ(std::ssize(item->attributes), item->grade + 1);
        const double power = CharacterPower(*info.myCharacters[0], info.statAllAdd, AccountStats(info));
        // The exchange returns the power of the preset before and stores the current one, so the
        // order of the presets matters. The first is compared with 0.
        EXPECT_GT(power, std::exchange(previousPower, power));
    }
}

TEST_F(LoginActions, NoActionRunsWithoutTheCurrentCredentials) {
    Join();
    // Two accounts are needed here. The first Join() gives the stranger's credentials, the second
    // gives the player's, and the Login() after it replaces the player's token, which leaves
    // oldToken outdated.
    const Json stranger = envelope;
    Join();
    const Json oldToken = envelope.At("httpToken");
    Login();
    // Going through the whole registry brings a newly added action under these checks without a
    // change here.
    for (const auto& [path, action] : Action::All()) {
        SCOPED_TRACE(path);
        // The build number is checked even for actions that are open to anyone, so this line
        // stands before the skip.
        EXPECT_EQ(Refused(path, Json::Object({{"buildNum", 51}})), "needUpdate");
        if (action->access == Access::Anyone) continue;
        EXPECT_EQ(Refused(path, Json::Object({{"httpToken", oldToken}})), "duplicateConnect");
        EXPECT_EQ(Refused(path, Json::Object({{"httpToken", stranger.At("httpToken")}})), "duplicateConnect");
        // A wrong token for the right player reads as a second connection, while a foreign index
        // or an empty token asks for a login.
        EXPECT_EQ(Refused(path, Json::Object({{"userIdx", stranger.At("userIdx")}})), "로그인이 필요합니다.");
        EXPECT_EQ(Refused(path, Json::Object({{"httpToken", ""}})), "로그인이 필요합니다.");
    }
    Refused("/newLogin", Json::Object({{"loginKey", ""}}));
    // Here the id and the key are each valid, but belong to different accounts.
    Refused("/newLogin", Json::Object({{"userId", stranger.At("userId")}, {"loginKey", loginKey}}));

    // A block stops a session that is already logged in as well as a new login with the correct
    // key.
    server.Run(userId, [](Call& call) { call.Player().blocked = true; });
    EXPECT_EQ(Refused("/checkRewardAd"), "gameBlock");
    EXPECT_EQ(Refused("/newLogin", Json::Object({{"loginKey", loginKey}})), "gameBlock");
}

TEST_F(LoginActions, WronglyTypedFieldsAreRefusedWithoutAnError) {
    Join("stage20");
    // With no tickets left and a day gone by, a refill and an attendance are due, so a refusal
    // comes from the wrong value and not from a lack of anything to collect.
    Edit([](UserInfo& info) { info.battleTicket = 0; });
    Pass(kDay);
    const Json wrongValues = Json::Parse(R"([null, true, "7", [], {}, -1, 0.5, -1e300])");
    for (const auto& [path, key] : {std::pair("/refillBattleTicket", "completeCount"),
                                    {"/calcPVPResult", "pvpNum"},
                                    {"/getOffLineReward", "elapsedTime"},
                                    {"/buyProduct", "productId"},
                                    {"/newLogin", "loginKey"},
                                    {"/checkAttendance", "userIdx"},
                                    {"/checkAttendance", "buildNum"}}) {
        for (const Json& value : wrongValues.Items()) Refused(path, Json::Object({{key, value}}));
    }
}

TEST_F(LoginActions, OfflineRewardPaysTheMeasuredAbsenceOnceAndWithoutTheBoost) {
    Join("stage20");
    Edit([](UserInfo& info) {
        // Pets and artifacts are removed so that the plain stage gold can be expected below. The
        // boost stays in the account to show that it adds nothing.
        info.myPets.clear();
        info.artifacts.Clear();
        info.periodProducts["gold_reward_up_count"] = 1;
    });
    const Json wholeDay = Json::Object({{"elapsedTime", kDay}});
    Refused("/getOffLineReward", wholeDay);

    const auto before = Stored();
    Pass(600);
    Login();
    const Json reply = Accepted("/getOffLineReward", wholeDay);
    EXPECT_EQ(reply.At("elapsedTime"), Json(600));
    // The client claims a day, but the server pays for the 600 seconds it measured: one stage's
    // gold per 30 seconds, so 20 times.
    EXPECT_EQ(reply.At("addGold"), Json(20 * StageGold(20)));
    EXPECT_EQ(reply.At("updateUserInfo").At("gold"), Json(before->userInfo.gold + 20 * StageGold(20)));
    EXPECT_EQ(Stored()->userInfo.myCharacters.back()->exp, reply.At("exp").AsDouble());
    Refused("/getOffLineReward", wholeDay);

    Pass(3 * kDay);
    // Three days have passed and far more is claimed, yet the reward stops at one day.
    EXPECT_EQ(Accepted("/getOffLineReward", Json::Object({{"elapsedTime", 1e9}})).At("elapsedTime"), Json(kDay));
}

TEST_F(LoginActions, APollWhileThePlayerIsAwayIsNoVisit) {
    Join("stage20");
    Pass(600);
    // If the chat poll counted as a visit, the absence would be measured from here and come to 600
    // seconds instead of 1200.
    Accepted("/chatDatabase/last", Json::Object({{"path", "chat/worldChat"}, {"limit", 20}}));
    Pass(600);
    Login();
    EXPECT_EQ(Accepted("/getOffLineReward", Json::Object({{"elapsedTime", kDay}})).At("elapsedTime"), Json(1200));
}

TEST_F(LoginActions, AttendanceComesOnceADayAndLeavesTheCountToTheClient) {
    Join();
    Edit([](UserInfo& info) {
        info.conPvpCount = info.defenseTicket = 0;
        info.myCharacters[0]->adventureUpgradeNowCount = 3;
        info.periodProducts = {{"sale_monthly_stone", 1}, {"exp_reward_up", 1}, {"exp_reward_up_count", 1}};
    });
    // Half a day after noon is midnight, so this stops one second before the date changes.
    Pass(kDay / 2 - 1);
    Refused("/checkAttendance");
    Pass(1);
    const Json reply = Accepted("/checkAttendance");
    // The whole object is compared, which shows that the reset of adventureUpgradeNowCount is
    // stored but not reported to the client.
    EXPECT_EQ(reply.At("updateUserInfo"), Json::Object({{"conPvpCount", 2}, {"defenseTicket", 1}}));
    EXPECT_EQ(reply.At("mails").Items().size(), 1U);
    EXPECT_FALSE(reply.Has("isNewMonth"));
    EXPECT_EQ(Stored()->userInfo.attendanceDay, 2);
    EXPECT_EQ(Stored()->userInfo.myCharacters[0]->adventureUpgradeNowCount, 0);
    // The daily boost ends with the day, while its count and the monthly sale remain. The sale
    // goes when the month changes, as checked below.
    EXPECT_EQ(ToJson(Stored()->userInfo.periodProducts),
              Json::Object({{"sale_monthly_stone", 1}, {"exp_reward_up_count", 1}}));
    Refused("/checkAttendance");

    Pass(20 * kDay);
    EXPECT_TRUE(Accepted("/checkAttendance").Has("isNewMonth"));
    EXPECT_FALSE(Stored()->userInfo.periodProducts.Contains("sale_monthly_stone"));
}

TEST_F(LoginActions, TicketsRefillByTheServersClockUpToTheCap) {
    Join();
    Edit([](UserInfo& info) { info.battleTicket = 1; });
    const DateTime start = now;
    const Json many = Json::Object({{"completeCount", 99}});
    // One second short of the 30 minutes that a ticket takes. The reply then carries the server's
    // time, by which the client can correct its clock.
    Pass(1799);
    EXPECT_EQ(FromJson<DateTime>(Post("/refillBattleTicket", many).At("serverTime")), now);

    Pass(1901);
    const Json reply = Accepted("/refillBattleTicket", many);
    // 1799 + 1901 = 3700 seconds hold two full periods of 1800. The refill time moves by 3600, so
    // the remaining 100 seconds count towards the next ticket, and the 99 asked for do not matter.
    EXPECT_EQ(reply.At("applyCompleteCount"), Json(2));
    EXPECT_EQ(FromJson<DateTime>(reply.At("refillBattleTime")), start.AddSeconds(3600));
    EXPECT_FALSE(reply.At("updateUserInfo").Has("battleTicket"));

    Pass(kDay);
    Accepted("/refillBattleTicket", many);
    // Three tickets and a day's worth of 48 more still end at the cap of 5.
    EXPECT_EQ(Stored()->userInfo.battleTicket, 5);
    Pass(kDay);
    Refused("/refillBattleTicket", many);
}

TEST_F(LoginActions, ThePvpDayTurnsAt23AndPaysOnce) {
    Join("stage20");
    Edit([](UserInfo& info) { info.pvpPoint = 1500; });
    const Json tomorrow = Json::Object({{"pvpNum", 20260312}});
    // Eleven hours after noon is 23:00; this stops one second earlier, when the day asked for has
    // not begun.
    Pass(11 * 3600 - 1);
    EXPECT_TRUE(Post("/calcPVPResult", tomorrow).Has("serverTime"));
    Pass(1);
    const Json reply = Accepted("/calcPVPResult", tomorrow);
    EXPECT_EQ(reply.At("pvpLeague"), Json(1));
    EXPECT_EQ(reply.At("mail"), ToWire(Stored()->mails.back()));
    // Repeating the request is not an error, but it brings no second mail.
    EXPECT_FALSE(Accepted("/calcPVPResult", tomorrow).Has("mail"));
}

// A small state with one counter, so that the next test can tell which increments reached the
// store.
struct Tally {
    static constexpr auto kKey = "tally";
    int count = 0;
    RECORD(Tally, count)
};

TEST_F(LoginActions, AFamilysStateIsSavedUnlessItsActionFails) {
    Join();
    server.Run(userId, [](Call& call) { ++call.Player().State<Tally>().count; });
    const auto failing = [](Call& call) {
        ++call.Player().State<Tally>().count;
        // Even an explicit save before the failure must not last: the count was 2 at this point,
        // and 1 is expected at the end.
        call.accounts.Save(call.Player());
        Require(false);
    };
    EXPECT_THROW(server.Run(userId, failing), Refusal);
    // Another request on the same account gives a leftover increment the chance to be saved,
    // should one remain in memory.
    Login();
    EXPECT_EQ(Stored()->State<Tally>().count, 1);
}

}  // namespace
}  // namespace lantern::standin
