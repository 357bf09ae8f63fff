/*
 * Turns the passing of time into changes on an account: the absence since its last request, the
 * days not yet settled and the close of a PVP day. The day count has to be taken before the days
 * are settled, because settling moves `settledDay` to today and the count then drops to 0. Each
 * kind of settlement leaves its own mark on the account, and gifts leave as mails rather than
 * going straight into the account's holdings.
 */
#include "standin/server/days.h"

#include "game/foundation/rules/game_const.h"
#include "game/foundation/rules/tables/shop_csv_data.h"
#include "game/modes/rules/opponent.h"
#include "game/profile/rules/calendar.h"
#include "game/profile/rules/purchase_rules.h"
#include "standin/server/rewards.h"

namespace lantern::standin {
namespace {

constexpr int kChampionPoints = 1200;

// Every seventh attendance pays the larger gift: day 14 does, day 15 does not.
std::vector<TOLReward> AttendanceGift(int day) {
    if (day % 7 == 0) return {{RewardType::dia, 500}, {RewardType::highStone, 20}, {RewardType::petLottoTicket, 5}};
    return {{RewardType::dia, 100}, {RewardType::itemShopTicket, 10}, {RewardType::petLottoTicket, 1}};
}

}  // namespace

void NoteVisit(Account& account, DateTime now) {
    const double gap = now.SecondsSince(account.lastSeen);
    // The longest unpaid gap is kept, not the sum: after 300 seconds, a gap of 200 leaves 300.
    if (gap > kShortestAbsence) account.unpaidAbsence = std::max(account.unpaidAbsence, gap);
    // A clock that was set back does not pull this back with it.
    account.lastSeen = std::max(account.lastSeen, now);
}

int UnsettledDays(const Account& account, DateTime now) {
    return std::max(0, SaturateTo<int>(now.Date().SecondsSince(account.settledDay) / 86400));
}

void RefillDaily(UserInfo& info) {
    info.stoneChargeCount = 0;
    info.dungeonTicket = GameConst::DailyDungeonTicket;
    // A higher bonus is kept, while the other allowances are overwritten and leftovers lost.
    info.dungeonBonus = std::max(info.dungeonBonus, 1);
    info.defenseTicket = GameConst::MaxDefenseTicket;
    info.conPvpCount = GameConst::MaxConPvpCount;
    for (const auto& character : info.myCharacters)
        character->adventureCompleteNowCount = character->adventureUpgradeNowCount = 0;
}

void MailDailyShare(Call& call, const ShopCsvData& product) {
    // A copy, since the product belongs to the shared table.
    auto rewards = product.rewards;
    std::erase_if(rewards, [](const TOLReward& reward) { return reward.type == RewardType::none; });
    call.Append("mails",
                SendMail(call.Player(), call.now, product.name, "오늘의 몫이 도착했습니다.", std::move(rewards)));
}

void SettleDays(Call& call, int days) {
    Account& account = call.Player();
    UserInfo& info = account.userInfo;
    // Compared before `settledDay` is overwritten below.
    const bool isNewMonth = ToGameTime(account.settledDay).Format("yyyyMM") != call.now.Format("yyyyMM");
    if (isNewMonth) call.Reply("isNewMonth", true);
    account.settledDay = call.now.Date();

    // Attendance rises by one however many days went by.
    ++info.attendanceDay;
    RefillDaily(info);
    call.Append("mails", SendMail(account, call.now, fmt::format("{}일째 출석 선물", info.attendanceDay),
                                  "오늘도 등불을 밝혀 주셔서 고맙습니다.", AttendanceGift(info.attendanceDay)));

    // Days away still count against a period product, and still pay its share.
    for (int day = 0; day < days; ++day) {
        RollOverPeriodProducts(info, isNewMonth);
        for (const auto& [id, daysLeft] : info.periodProducts) {
            const ShopCsvData* product = ShopCsvData::dict.Find(id);
            // `daysLeft` is read after the roll-over, and 0 still pays.
            if (product && product->period >= 1 && daysLeft >= 0) MailDailyShare(call, *product);
        }
    }
}

std::optional<MailInfo> SettlePvpDay(Account& account, DateTime now) {
    if (account.settledPvpNum >= PvpDayKey(now)) return std::nullopt;
    // Marked before the stage check, so an account that reaches the stage later that day waits for
    // the next key.
    account.settledPvpNum = PvpDayKey(now);
    UserInfo& info = account.userInfo;
    if (info.clearedStageNum < kPvpOpenStage) return std::nullopt;

    const bool champion = info.pvpPoint >= kChampionPoints;
    info.pvpLeague = champion ? 1 : 0;
    // With 1250 points: 150 + trunc(62.5) = 212 dia. Negative points count as 0.
    return SendMail(account, now, "PVP 일일 보상",
                    fmt::format("{} 리그에서 {}점으로 하루를 마쳤습니다.", champion ? "챔피언" : "루키", info.pvpPoint),
                    {{RewardType::dia, (champion ? 150 : 50) + std::trunc(std::max(0, info.pvpPoint) / 20.0)},
                     {RewardType::highStone, champion ? 10.0 : 3.0}});
}

}  // namespace lantern::standin
