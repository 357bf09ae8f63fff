/*
 * Keeps the user's estimate of the server's time and drives what depends on it: offline rewards,
 * the daily roll-over, battle ticket refills and the PVP day. SetServerTime fixes the offset from
 * the device clock, and Update applies that offset to move modServerTime_, which the ticket, PVP
 * and reward-ad methods read. Requests go out as server actions, and their callbacks change the
 * profile later, so the timers and flags here keep a pending request from being repeated at once.
 */
#include "engine/core/record_json.h"
#include "engine/scene/game_time.h"
#include "game/character/adventure_container.h"
#include "game/character/attribute_container.h"
#include "game/foundation/rules/game_const.h"
#include "game/foundation/rules/json_object_extension.h"
#include "game/foundation/rules/random_mt.h"
#include "game/profile/rules/calendar.h"
#include "game/profile/rules/mail_info.h"
#include "game/profile/rules/purchase_rules.h"
#include "game/profile/server_action.h"
#include "game/profile/user.h"
#include "platform/services/analytics.h"

namespace lantern {
namespace {

/// A longer gap between two frames means that the game was suspended.
constexpr double kSuspensionSeconds = 60;
constexpr float kPvpRetrySeconds = 60;

/// Counts a one-second timer down in real time. True, with the timer wound up again, when it has run out.
bool SecondHasPassed(float& remain) {
    remain -= Time::UnscaledDelta();
    if (remain > 0) return false;
    // Set to 1 rather than increased by 1, so one long frame gives one tick and no backlog: 0.2
    // left minus a 3 second frame is -2.8, and the next tick is again a full second away.
    remain = 1;
    return true;
}

/// A refusal of something that depends on the time may carry the server's own.
ServerAction Resynchronising(ServerAction action) {
    return action.OnRefused([](const Json& reply) {
        if (const Json* serverTime = reply.Find("serverTime")) User::instance->SetServerTime(*serverTime);
    });
}

}  // namespace

void User::SetServerTime(const Json& serverTime) {
    const DateTime deviceTime = ToGameTime(WallClock::Now());
    // Positive when the device runs ahead: device 12:00:30 against server 12:00:00 gives 30, which
    // is then subtracted from each device reading.
    diffTime_ = static_cast<float>(deviceTime.SecondsSince(FromJson<DateTime>(serverTime)));
    // Moved together with the offset, so the next Update measures its gap on the corrected clock
    // and does not take the correction for a suspension.
    modServerTime_ = deviceTime.AddSeconds(-diffTime_);
}

void User::Update() {
    // Until StartGame has built the profile there is no userInfo to work on and no server time to
    // compare with.
    if (!loaded) return;
    const DateTime now = ToGameTime(WallClock::Now()).AddSeconds(-diffTime_);
    const double gap = now.SecondsSince(modServerTime_);
    if (gap > kSuspensionSeconds) GetOffLineReward(gap);
    // The old time is replaced below in the same call, so a change of date starts this routine
    // once and not on every following frame.
    if (now.Date() != modServerTime_.Date()) StartRoutine(CheckAttendance());
    // Must come after both comparisons with the previous time and before the ticket and PVP
    // checks, which read the new one.
    modServerTime_ = now;

    CalcRefillBattleTicket();
    CheckPvpDay();
    for (const auto& [id, attr] : myAttrs) attr->adventureContainer->UpdateByUser();
}

void User::GetOffLineReward(double elapsedServerTime) {
    ServerAction("/getOffLineReward", "오프라인 자동전투")
        .QuietRefusal()
        .Send(this, Json::Object({{"elapsedTime", std::min(kMaxOffLineSeconds, elapsedServerTime)}}),
              [this](const Json& reply) {
                  // Only the experience is added by this callback; gold, stone and ingot are just
                  // passed on to the event's listeners.
                  const double exp = JSONObjectExtension::GetFieldNumber(reply, "exp");
                  AddAllExp(exp);
                  EventOffLineReward.Raise(JSONObjectExtension::GetFieldFloat(reply, "elapsedTime"),
                                           JSONObjectExtension::GetFieldNumber(reply, "addGold"),
                                           JSONObjectExtension::GetFieldNumber(reply, "addStone"),
                                           JSONObjectExtension::GetFieldNumber(reply, "addIngot"), exp,
                                           JSONObjectExtension::GetFieldInt(reply, "bonusCount"));
              });
}

Routine User::CheckAttendance() {
    // Spreads the requests of all the players who are on at midnight.
    co_await Wait::RealSeconds(RandomMT::Range(1.0F, 10.0F));
    ServerAction("/checkAttendance", "출석체크 정산").Send(this, Json::Object(), [this](const Json& reply) {
        SettleNewDay(reply);
    });
}

void User::SettleNewDay(const Json& reply) {
    for (const auto& [id, attr] : myAttrs) {
        for (const auto& adventure : attr->adventureContainer->adventures) {
            // Locked adventures keep their counts as they are.
            if (adventure->adventureInfo->state == Adventure::State::Lock) continue;
            adventure->ResetCompleteNowCount();
            adventure->ResetUpgradeNowCount();
        }
    }
    if (const Json* newMails = reply.Find("mails")) AddMails(FromJson<std::vector<Shared<MailInfo>>>(*newMails));
    // Raised before the log call, which derives its label from the new day.
    ++userInfo->attendanceDay;
    EventLogAttendance();
    SetStoneChargeCount(0);
    SetDungeonTicketCount(GameConst::DailyDungeonTicket);
    // The mere presence of isNewMonth counts, whatever its value.
    RollOverPeriodProducts(*userInfo, reply.Has("isNewMonth"));
    purchasedWeeklyProducts.Clear();
    eventAttendance.Raise();
}

void User::EventLogAttendance() const {
    const int day = userInfo->attendanceDay;
    // The label is the number of days after the first: day 2 logs D1, day 8 D7, day 15 D14 and day
    // 31 D30. Other days log nothing.
    if ((day >= 2 && day <= 8) || day == 15 || day == 31) LogAnalyticsEvent(fmt::format("D{}", day - 1));
}

void User::CalcRefillBattleTicket() {
    if (!SecondHasPassed(remainCheckRefillTime_)) return;
    float remain = 0;
    // With full tickets or a request under way, remain stays 0 and no further request is sent.
    if (userInfo->battleTicket < GetMaxBattleTicket() && !reqStone_) {
        const float period = GameConst::RefillBattleTicketTime;
        remain = static_cast<float>(period - modServerTime_.SecondsSince(userInfo->refillBattleTime));
        // Several periods may have ended since the last refill. If the period were 600 seconds and
        // 1200 had passed, remain would be -600, giving 1 + 1 = 2 tickets; at exactly 0 the result
        // is 1.
        if (remain <= 0) RequestBattleTickets(SaturateTo<int>(-remain / period) + 1);
    }
    const int whole = SaturateTo<int>(remain);
    if (std::exchange(remainRefillBattleTime, whole) != whole) EventChangeRefillBattleTime.Raise(whole);
}

void User::RequestBattleTickets(int completeCount) {
    // Set before sending, because the check runs again every second and would otherwise ask for
    // the same tickets twice.
    reqStone_ = true;
    Resynchronising(ServerAction("/refillBattleTicket", "PVP 티켓 리필"))
        .QuietRefusal()
        .OnReply([this](const Json&) { reqStone_ = false; })
        .Send(this, Json::Object({{"completeCount", completeCount}}), [this](const Json& reply) {
            // The server's applyCompleteCount is added, not the count that was asked for. The sum
            // is made in double so that it can be clamped to int instead of overflowing.
            SetBattleTicket(SaturateTo<int>(static_cast<double>(userInfo->battleTicket) +
                                            JSONObjectExtension::GetFieldInt(reply, "applyCompleteCount")));
            SetRefillBattleTime(FromJson<DateTime>(reply.At("refillBattleTime")));
        });
}

void User::CheckPvpDay() {
    if (!SecondHasPassed(remainPvpCheckTime_)) return;
    // A few seconds late, so that the server's day has turned too.
    const int key = PvpDayKey(modServerTime_.AddSeconds(-RandomMT::Range(2.0F, 6.0F)));
    if (key == pvpNum) return;
    // Added to the second just wound up, so the next check is about 61 seconds away. Without it,
    // the request would be repeated each second until a reply changes pvpNum.
    remainPvpCheckTime_ += kPvpRetrySeconds;
    Resynchronising(ServerAction("/calcPVPResult", "PVP 결과 정산"))
        .Send(this, Json::Object({{"pvpNum", key}}), [this, key](const Json& reply) {
            // The key captured when sending is stored, so a slow reply still books the day that
            // was asked about.
            pvpNum = key;
            userInfo->pvpLeague = JSONObjectExtension::GetFieldInt(reply, "pvpLeague");
            if (const Json* mail = reply.Find("mail")) AddMail(MakeShared<MailInfo>(FromJson<MailInfo>(*mail)));
            EventChangePvpNum.Raise(pvpNum);
        });
}

void User::SetLastRewardAdTime(DateTime time) {
    userInfo->lastRewardAdTime = time;
    // The end of the block is derived here, so lastRewardAdTime should be changed through this
    // method to keep the two in step.
    nextRewardAdResetTime_ = RewardAdBlockEnd(time);
}

int User::GetRemainRewardAdTime() const {
    // Once the block has ended the difference is negative and 0 is returned.
    return std::max(0, SaturateTo<int>(nextRewardAdResetTime_.SecondsSince(modServerTime_)));
}

}  // namespace lantern
