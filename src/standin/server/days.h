#pragma once

#include "game/foundation/rules/tables/shop_csv_data.h"
#include "standin/server/call.h"

// What the passing of time does to an account.

namespace lantern::standin {

/// A shorter gap between two requests is no absence.
inline constexpr double kShortestAbsence = 60;

/// Measures the absence since the last request.
void NoteVisit(Account& account, DateTime now);

/// The +09:00 midnights since the last day that was settled.
int UnsettledDays(const Account& account, DateTime now);

/// Starts today: counts the attendance, refills what is daily and rolls the purchase counters over `days` times.
/// Replies "mails" and, on the first day seen of a month, "isNewMonth".
void SettleDays(Call& call, int days);

/// Sets the daily allowances.
void RefillDaily(UserInfo& info);

/// Mails one day's share of a period product, and replies it under "mails".
void MailDailyShare(Call& call, const ShopCsvData& product);

/// Closes the PVP day unless that is done: sets the league and gives the mail that pays for it.
std::optional<MailInfo> SettlePvpDay(Account& account, DateTime now);

}  // namespace lantern::standin
