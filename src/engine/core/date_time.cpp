/*
 * Converts between calendar fields, texts and an instant in Unix milliseconds that carries an
 * offset in minutes. Fields are not stored: `LocalMilliseconds` shifts the instant by its offset,
 * and `DayOf` and `MillisecondOfDay` split the result for the getters, `Format` and `ToIso`. In
 * the other direction `TryParse` scans numbers and leaves most range checks to `TryCalendar`,
 * which `FromCalendar` uses too. The one piece of shared state is the injected clock, which
 * `WallClock::Now` asks before the system's.
 */
#include "engine/core/date_time.h"

#include <date/date.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/error.h"
#include "engine/core/text_util.h"

namespace lantern {
namespace {

constexpr std::int64_t kMinute = 60'000;
constexpr std::int64_t kDay = 86'400'000;
// The first instant past the range, in milliseconds. It is a double because `AddSeconds` compares
// it with one.
constexpr double kLatest = 253'402'300'800'000;
// In minutes. `Scanner::Offset` returns one more than this for a malformed offset, so that
// `TryCalendar` rejects it.
constexpr int kLargestOffset = 14 * 60;

// Empty while the system's clock is in use.
std::function<DateTime()> injectedClock;

std::int64_t LocalMilliseconds(const DateTime& time) {
    return time.UnixMilliseconds() + time.OffsetMinutes() * kMinute;
}

int MillisecondOfDay(const DateTime& time) {
    // `%` keeps the sign of the left side, so times before 1970 need the second step: -1 becomes
    // 86,399,999, the last millisecond of the day before.
    return static_cast<int>((LocalMilliseconds(time) % kDay + kDay) % kDay);
}

date::sys_days DayOf(const DateTime& time) {
    // Taking off the time of day first makes the division exact, so it cannot round towards zero:
    // -1 gives day -1, 31 December 1969, and not day 0.
    return date::sys_days(date::days((LocalMilliseconds(time) - MillisecondOfDay(time)) / kDay));
}

int DeviceOffsetAt(std::int64_t unixMilliseconds) {
    const std::time_t seconds = unixMilliseconds / 1000;
    std::tm local{};
    // `tm_gmtoff` counts seconds east of UTC. A time the system cannot convert is taken at offset
    // 0.
    return localtime_r(&seconds, &local) ? static_cast<int>(local.tm_gmtoff / 60) : 0;
}

std::optional<DateTime> TryCalendar(int year, int month, int day, int hour, int minute, int second, int offset) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The ranges are tested before the calendar types are built, as those hold month and day in
    // small integers where a large value could wrap. The -1 of a missing number fails here too.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59) || std::abs(offset) > kLargestOffset) {
        return std::nullopt;
    }
    const auto calendarDay = date::year(year) / month / day;
    // Catches days that the month lacks, such as 30 February, or 29 February outside a leap year.
    if (!calendarDay.ok()) return std::nullopt;
    const std::int64_t midnight = date::sys_days(calendarDay).time_since_epoch().count() * kDay;
    // The fields are local, so the offset is taken off: 21:30 at +09:00 is 1290 - 540 = 750
    // minutes, or 12:30 UTC.
    return DateTime::FromUnixMilliseconds(midnight + (hour * 60 + minute - offset) * kMinute + second * 1000L, offset);
}

/// Reads a date-time text from left to right. A missing number reads as -1, which no field accepts.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(Trim(text)) {}

    bool AtEnd() const { return rest_.empty(); }
    bool AtDigit() const { return !AtEnd() && rest_[0] >= '0' && rest_[0] <= '9'; }
    void SkipSpace() { rest_ = Trim(rest_); }

    bool Take(std::string_view word) {
        if (!rest_.starts_with(word)) return false;
        rest_.remove_prefix(word.size());
        return true;
    }

    int Number(int mostDigits) {
        int value = AtDigit() ? 0 : -1;
        // Digits beyond `mostDigits` stay in the text for the next step to accept or reject.
        for (; mostDigits > 0 && AtDigit(); --mostDigits, rest_.remove_prefix(1)) value = value * 10 + (rest_[0] - '0');
        return value;
    }

    // Up to four digits, because the last field is the year in "12/26/2026". Without a separator
    // the field counts as missing.
    int NumberAfterDateSeparator() { return Take("-") || Take("/") || Take(".") ? Number(4) : -1; }

    int Milliseconds() {
        int value = 0;
        // The digits are a decimal fraction: ".5" is 500 and ".25" is 250. From the fourth digit
        // on the weight is 0, so these are consumed without effect.
        for (int weight = 100; AtDigit(); weight /= 10) value += Number(1) * weight;
        return value;
    }

    std::optional<int> Offset() {
        // An empty result means that no offset was written, which is different from an offset of
        // zero.
        if (Take("Z")) return 0;
        const int sign = Take("+") ? 1 : Take("-") ? -1 : 0;
        if (sign == 0) return std::nullopt;
        const int hours = Number(2);
        // Accepts "+09:00", "+0900" and "+09". A colon with no digits after it gives -1 and so a
        // rejected offset.
        const int minutes = Take(":") || AtDigit() ? Number(2) : 0;
        return hours < 0 || minutes < 0 || minutes > 59 ? kLargestOffset + 1 : sign * (hours * 60 + minutes);
    }

private:
    std::string_view rest_;
};

}  // namespace

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds, int offsetMinutes) {
    DateTime time;
    time.milliseconds_ = milliseconds;
    time.offsetMinutes_ = offsetMinutes;
    return time;
}

DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second, int offsetMinutes) {
    if (const auto time = TryCalendar(year, month, day, hour, minute, second, offsetMinutes)) return *time;
    throw Error("{}-{}-{} {}:{}:{} does not exist", year, month, day, hour, minute, second);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, std::optional<int> assumedOffsetMinutes) {
    Scanner scanner(text);
    // Braces evaluate their elements from left to right, which the scanner needs, as each call
    // consumes text.
    std::array date{scanner.Number(4), scanner.NumberAfterDateSeparator(), scanner.NumberAfterDateSeparator()};
    // The first separator stands at 4 in "2026-12-26" and at 2 in "12/26/2026". With no separator
    // the position is `npos`, which counts as year first, and the missing month then fails.
    const bool yearFirst = Trim(text).find_first_of("-/.") > 2;
    if (!yearFirst) date = {date[2], date[0], date[1]};

    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    scanner.SkipSpace();
    if (scanner.Take("T") || scanner.AtDigit()) {
        hour = scanner.Number(2);
        // An hour needs its minutes: "2026-12-26 21" is rejected through the -1, whereas seconds
        // may be left out.
        minute = scanner.Take(":") ? scanner.Number(2) : -1;
        if (scanner.Take(":")) second = scanner.Number(2);
        if (scanner.Take(".")) millisecond = scanner.Milliseconds();
        scanner.SkipSpace();
        // 12:30 AM is 0:30, and 12:30 PM stays as it is. The test for `hour >= 0` keeps a missing
        // hour, -1, from turning into a valid 11.
        if (scanner.Take("AM") && hour == 12) hour = 0;
        if (scanner.Take("PM") && hour >= 0 && hour < 12) hour += 12;
        scanner.SkipSpace();
    }
    auto offset = scanner.Offset();
    if (!offset) offset = assumedOffsetMinutes;

    const auto time = TryCalendar(date[0], date[1], date[2], hour, minute, second, offset.value_or(0));
    // Text left over after the offset makes the whole text invalid.
    if (!time || !scanner.AtEnd()) return std::nullopt;
    const std::int64_t instant = time->milliseconds_ + millisecond;
    if (offset) return FromUnixMilliseconds(instant, *offset);
    // Until here `instant` is the local time read as if it were UTC. The inner lookup gives a
    // first estimate of the offset, and the outer one asks again at the instant corrected by it,
    // which matters near a clock change. For noon on a device at +09:00 the second lookup is made
    // for 03:00 UTC.
    const int deviceOffset = DeviceOffsetAt(instant - DeviceOffsetAt(instant) * kMinute);
    return FromUnixMilliseconds(instant - deviceOffset * kMinute, deviceOffset);
}

DateTime DateTime::Parse(std::string_view text, std::optional<int> assumedOffsetMinutes) {
    if (const auto time = TryParse(text, assumedOffsetMinutes)) return *time;
    throw Error("\"{}\" is not a date-time", text);
}

int DateTime::Year() const {
    return static_cast<int>(date::year_month_day(DayOf(*this)).year());
}
int DateTime::Month() const {
    return static_cast<int>(unsigned(date::year_month_day(DayOf(*this)).month()));
}
int DateTime::Day() const {
    return static_cast<int>(unsigned(date::year_month_day(DayOf(*this)).day()));
}
int DateTime::DayOfWeek() const {
    return static_cast<int>(date::weekday(DayOf(*this)).c_encoding());
}
int DateTime::Hour() const {
    return MillisecondOfDay(*this) / 3'600'000;
}
int DateTime::Minute() const {
    return MillisecondOfDay(*this) / 60'000 % 60;
}
int DateTime::Second() const {
    return MillisecondOfDay(*this) / 1000 % 60;
}
int DateTime::Millisecond() const {
    return MillisecondOfDay(*this) % 1000;
}

DateTime DateTime::Date() const {
    // For 21:30 on 26 December at +09:00 this is 15:00 UTC on the 25th, which reads as midnight of
    // the 26th.
    return FromUnixMilliseconds(milliseconds_ - MillisecondOfDay(*this), offsetMinutes_);
}

DateTime DateTime::ToLocal() const {
    return ToOffset(DeviceOffsetAt(milliseconds_));
}

DateTime DateTime::AddSeconds(double seconds) const {
    const double sum = static_cast<double>(milliseconds_) + std::round(seconds * 1000);
    // Year 1 begins up to a day earlier east of Greenwich.
    if (!(sum >= static_cast<double>(kEarliest - kDay) && sum < kLatest)) throw Error("the date-time is out of range");
    return FromUnixMilliseconds(static_cast<std::int64_t>(sum), offsetMinutes_);
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(milliseconds_ - earlier.milliseconds_) / 1000;
}

namespace {

/// Zero-padded to `width` digits, as a record's many dates are written often.
void AppendNumber(std::string& text, int value, std::size_t width) {
    if (value < 0) {
        text += '-';
        value = -value;
        // The sign uses up one place of the width: -5 at width 3 becomes "-05".
        width = width > 0 ? width - 1 : 0;
    }
    char digits[12];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    const auto length = static_cast<std::size_t>(end - digits);
    if (length < width) text.append(width - length, '0');
    text.append(digits, end);
}

}  // namespace

std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    text.reserve(pattern.size() + 8);
    const date::year_month_day day(DayOf(*this));
    const int time = MillisecondOfDay(*this);
    while (!pattern.empty()) {
        // The length of the run of equal characters at the front. The last run has no other
        // character after it, so `npos` is cut down to the size.
        const std::size_t width = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
        const auto number = [&](int value) { AppendNumber(text, value, width); };
        switch (pattern[0]) {
            case 'y': number(width == 2 ? static_cast<int>(day.year()) % 100 : static_cast<int>(day.year())); break;
            case 'M': number(static_cast<int>(unsigned(day.month()))); break;
            case 'd': number(static_cast<int>(unsigned(day.day()))); break;
            case 'H': number(time / 3'600'000); break;
            // Hours 0 and 12 both give 12, and 13 gives (13 + 11) % 12 + 1 = 1.
            case 'h': number((time / 3'600'000 + 11) % 12 + 1); break;
            case 'm': number(time / 60'000 % 60); break;
            case 's': number(time / 1000 % 60); break;
            case 'f': number(time % 1000); break;
            case 't': text += time < 12 * 3'600'000 ? "AM" : "PM"; break;
            case 'z':
                // The sign is written apart from the hours, so that -00:30 keeps it. The run's
                // length makes no difference here or for "t".
                text += offsetMinutes_ < 0 ? '-' : '+';
                AppendNumber(text, std::abs(offsetMinutes_) / 60, 2);
                text += ':';
                AppendNumber(text, std::abs(offsetMinutes_) % 60, 2);
                break;
            default: text += pattern.substr(0, width);
        }
        pattern.remove_prefix(width);
    }
    return text;
}

std::string DateTime::ToIso() const {
    std::string text;
    text.reserve(32);
    const date::year_month_day day(DayOf(*this));
    const int time = MillisecondOfDay(*this);
    AppendNumber(text, static_cast<int>(day.year()), 4);
    text += '-';
    AppendNumber(text, static_cast<int>(unsigned(day.month())), 2);
    text += '-';
    AppendNumber(text, static_cast<int>(unsigned(day.day())), 2);
    text += 'T';
    AppendNumber(text, time / 3'600'000, 2);
    text += ':';
    AppendNumber(text, time / 60'000 % 60, 2);
    text += ':';
    AppendNumber(text, time / 1000 % 60, 2);
    text += '.';
    AppendNumber(text, time % 1000, 3);
    text += offsetMinutes_ < 0 ? '-' : '+';
    AppendNumber(text, std::abs(offsetMinutes_) / 60, 2);
    text += ':';
    AppendNumber(text, std::abs(offsetMinutes_) % 60, 2);
    return text;
}

DateTime WallClock::Now() {
    // The injected time is returned as it is, with its own offset, and not moved to the device's.
    if (injectedClock) return injectedClock();
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMilliseconds(std::chrono::floor<std::chrono::milliseconds>(sinceEpoch).count()).ToLocal();
}

std::function<DateTime()> WallClock::Inject(std::function<DateTime()> source) {
    return std::exchange(injectedClock, std::move(source));
}

}  // namespace lantern
