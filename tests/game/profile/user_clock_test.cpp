/*
 * Moves the device clock by hand and checks which request the profile's timers send, when they
 * send it and what the reply changes. Small steps stand for play and one large jump stands for
 * absence. A sent request stays in view until the test replies to it, so a wait for the next
 * request makes sense after the reply to the last one.
 */
#include "engine/scene/game_time.h"
#include "game/profile/profile_fixture.h"
#include "game/profile/rules/mail_info.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::SizeIs;
using PriceType = ShopCsvData::PriceType;

/// Every timer counts real time, so these run on a game that stands still.
class Clock : public ProfileTest {
protected:
    Clock() { Time::SetScale(0); }

    // The clock jumps in one step before a frame runs, so the profile sees a single gap instead of
    // many short ones.
    void Suspend(double seconds) {
        deviceTime = deviceTime.AddSeconds(seconds);
        RunFrames();
    }

    /// The seconds until a request goes out, or `limit`.
    double SecondsToRequest(double limit) {
        // Without a request the loop ends once the sum has reached the limit, so a result of at
        // least the limit means that nothing was sent. A request that is already waiting gives 0.
        double seconds = 0;
        for (; seconds < limit && SentPath().empty(); seconds += 0.1) Pass(0.1);
        return seconds;
    }

    void PassMidnight(const std::string& reply) {
        Resume("2026-03-11 23:59:59");
        const double waited = SecondsToRequest(20);
        // One second is left until midnight, so the request goes out roughly one to ten seconds
        // into the new day, with some slack for the steps of a tenth.
        EXPECT_TRUE(waited >= 1.9 && waited <= 11.2) << waited;
        // A failed ASSERT leaves this helper but not the test that called it, and the reply is
        // then not given.
        ASSERT_EQ(SentPath(), "/checkAttendance");
        http->Reply(reply);
    }
};

TEST_F(Clock, FollowsTheServerAndAResynchronisationIsNoAbsence) {
    Profile().SetServerTime("2026-03-11T08:30:00Z");
    Pass(2);
    // 08:30 UTC is 17:30 at +09:00, and the two seconds that passed are added to it.
    EXPECT_EQ(Profile().GetModServerTime().ToString(), "3/11/2026 5:30:02 PM +09:00");
    EXPECT_EQ(SentPath(), "");
}

TEST_F(Clock, OnlyAGapOfOverAMinuteAsksForTheOfflineRewardOfAtMostADay) {
    Suspend(59);
    EXPECT_EQ(SentPath(), "");
    Suspend(61);
    ASSERT_EQ(SentPath(), "/getOffLineReward");
    // The whole gap is reported, not the part beyond a minute.
    EXPECT_EQ(SentBody().At("elapsedTime"), Json(61));

    std::vector<double> announced;
    Profile().EventOffLineReward.Add(
        [&](float seconds, double gold, double stone, double ingot, double exp, int bonus) {
            announced = {seconds, gold, stone, ingot, exp, static_cast<double>(bonus)};
        });
    http->Reply(R"({"success":true,"elapsedTime":61,"addGold":1,"addStone":2,"addIngot":3,"exp":4,"bonusCount":5})");
    EXPECT_THAT(announced, ElementsAre(61, 1, 2, 3, 4, 5));

    Suspend(2 * 86400);
    // Two days are 172800 seconds, and the request is cut to the 86400 of one day.
    EXPECT_EQ(SentBody().At("elapsedTime"), Json(86400));
    http->Reply(R"({"success":false,"failReason":"no"})");
    // This refusal stays silent, unlike the refusals of attendance and PVP below.
    EXPECT_EQ(Toast(), "");
}

TEST_F(Clock, MidnightResetsTheDayAndKeepsWhatOutlivesIt) {
    AddProduct("running", PriceType::cash, {100}).period = 30;
    AddProduct("ending", PriceType::cash, {100}).period = 7;
    AddProduct("gemPeriod", PriceType::dia, {100}).period = 7;
    AddProduct("monthly", PriceType::cash, {100}).monthlyLimit = 3;
    AddProduct("weekly", PriceType::dia, {100}).weeklyLimit = "3";
    AddProduct("daily", PriceType::dia, {1, 2});
    // The counters cover the cases of one midnight: a cash period with 1 left drops to 0 and
    // stays, one at 0 is removed, and a period bought for dia goes whatever it has left. The
    // monthly count survives this midnight, the weekly and daily ones do not, and
    // gold_reward_up_count belongs to no product added here and is kept.
    Info().periodProducts = {{"running", 1}, {"ending", 0}, {"gemPeriod", 5},      {"monthly", 2},
                             {"weekly", 3},  {"daily", 1},  {"buyPetFragment", 9}, {"gold_reward_up_count", 1}};
    Profile().purchasedWeeklyProducts[3] = true;
    Info().stoneChargeCount = 4;
    Info().attendanceDay = 7;

    PassMidnight(R"({"success":true,"mails":[{"mailIdx":1}]})");
    EXPECT_THAT(PeriodCounters(), ElementsAre(Pair("running", 0), Pair("monthly", 2), Pair("gold_reward_up_count", 1)));
    EXPECT_FALSE(Profile().IsPurchasedWeeklyProduct(3));
    EXPECT_EQ(Info().stoneChargeCount, 0);
    EXPECT_EQ(Info().dungeonTicket, 5);
    EXPECT_THAT(Profile().mails, SizeIs(1));
    // Twelve seconds is longer than the longest wait that PassMidnight accepts, so a second
    // request for the same day would show.
    EXPECT_GE(SecondsToRequest(12), 12) << "one settlement for each day";

    PassMidnight(R"({"success":false,"failReason":"<color=red>early"})");
    EXPECT_EQ(Toast(), "출석체크 정산 실패: <color=red>early");
    // Two midnights have passed but the day has moved by one, from 7 to 8, as the second was
    // refused.
    EXPECT_EQ(Info().attendanceDay, 8);

    PassMidnight(R"({"success":true,"isNewMonth":false})");
    EXPECT_THAT(PeriodCounters(), ElementsAre(Pair("gold_reward_up_count", 1)));
    EXPECT_THAT(analyticsEvents, ElementsAre("D7"));
}

TEST_F(Clock, ThePvpDayIsSettledJustAfterElevenAndAgainAMinuteAfterARefusal) {
    Resume("2026-03-31 22:59:58");
    const double waited = SecondsToRequest(20);
    // Two seconds are left until eleven, so the request follows about two to seven seconds after
    // the hour.
    EXPECT_TRUE(waited >= 3.9 && waited <= 9.2) << waited;
    ASSERT_EQ(SentPath(), "/calcPVPResult");
    // The number is the next day's date written as digits, here carried over the end of March.
    EXPECT_EQ(SentBody().At("pvpNum"), Json(20260401));

    // A reply without a success field counts as a refusal, yet its server time is still taken
    // over.
    http->Reply(R"({"failReason":"busy","serverTime":"2026-03-31T23:10:00+09:00"})");
    EXPECT_EQ(Toast(), "PVP 결과 정산 실패: busy");
    EXPECT_EQ(Profile().GetModServerTime().Format("HH:mm"), "23:10");
    EXPECT_NEAR(SecondsToRequest(70), 61, 0.3);

    http->Reply(R"({"success":true,"pvpLeague":2,"mail":{"mailIdx":9007199254740993}})");
    EXPECT_EQ(Profile().pvpNum, 20260401);
    EXPECT_EQ(Info().pvpLeague, 2);
    // This is 2^53 + 1, which a double cannot hold; an index read through a double would come out
    // as 9007199254740992.
    EXPECT_EQ(Profile().mails.at(0)->mailIdx, 9007199254740993);
    EXPECT_GE(SecondsToRequest(70), 70);
}

TEST_F(Clock, TicketsAreAskedForOnceForAllThePeriodsThatPassed) {
    std::vector<int> countdown;
    Profile().EventChangeRefillBattleTime.Add([&](int seconds) { countdown.push_back(seconds); });
    Pass(3);
    EXPECT_THAT(countdown, ElementsAre(0)) << "full tickets are announced once";

    Info().battleTicket = 1;
    // 3700 seconds hold two periods of 1800 with 100 left over, so two tickets are due.
    Info().refillBattleTime = deviceTime.AddSeconds(-3700);
    Pass(2.3);
    // The timer goes on for over two seconds, but a request that is still waiting is not sent
    // again.
    EXPECT_THAT(Network().reqQueue, SizeIs(1));
    EXPECT_EQ(SentBody().At("completeCount"), Json(2));

    http->Reply(
        Json::Object(
            {{"success", true}, {"applyCompleteCount", 2}, {"refillBattleTime", deviceTime.AddSeconds(-100).ToIso()}})
            .Dump());
    Pass(1.1);
    EXPECT_EQ(Info().battleTicket, 3);
    // The reply puts the start of the running period 100 seconds back, which leaves 1700, less the
    // second that passes here.
    EXPECT_NEAR(countdown.back(), 1699, 1);
    EXPECT_EQ(SentPath(), "");
}

TEST_F(Clock, ARefillTimeThatWasNeverSetSaturatesTheCountdown) {
    Info().battleTicket = 0;
    SecondsToRequest(2);
    // Converting a double that is out of range to int is undefined in C++, so the countdown has to
    // stop at the least int. The count taken from the same gap must still be positive.
    EXPECT_EQ(Profile().remainRefillBattleTime, std::numeric_limits<int>::min());
    EXPECT_GT(SentBody().At("completeCount").AsInt(), 0);
}

TEST_F(Clock, ARewardedVideoPaysAgainWithTheNextSixHourBlock) {
    // It is noon at +09:00, and the blocks begin at 0, 6, 12 and 18 o'clock. 11:59 lies in the
    // block before, so nothing remains. 03:00 UTC is noon itself and waits until 18:00, six hours;
    // 18:00 lies in the next block and waits until midnight, twelve.
    const std::pair<const char*, int> cases[] = {{"2026-03-11T11:59:00+09:00", 0},
                                                 {"2026-03-11T03:00:00Z", 6 * 3600},
                                                 {"2026-03-11T17:59:00+09:00", 6 * 3600},
                                                 {"2026-03-11T18:00:00+09:00", 12 * 3600},
                                                 {"0001-01-01T00:00:00Z", 0}};
    for (const auto& [watched, remain] : cases) {
        Profile().SetLastRewardAdTime(DateTime::Parse(watched));
        EXPECT_EQ(Profile().GetRemainRewardAdTime(), remain) << watched;
    }
}

}  // namespace
}  // namespace lantern
