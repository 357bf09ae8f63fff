#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lantern {

/// An instant, to the millisecond, together with the offset at which its calendar fields are read.
/// The default is the zero date-time, 1 January of year 1 at +00:00. Comparisons ignore the offset.
class DateTime {
public:
    DateTime() = default;

    static DateTime FromUnixMilliseconds(std::int64_t milliseconds, int offsetMinutes = 0);
    /// Throws for a date or time that does not exist.
    static DateTime FromCalendar(int year, int month, int day, int hour, int minute, int second, int offsetMinutes);

    /// Reads "2026-12-26", "2026/12/26" or "12/26/2026", then optionally a time after " " or "T", AM or PM,
    /// and "Z" or an offset. Without an offset the text is taken at `assumedOffsetMinutes`, or the device's.
    static std::optional<DateTime> TryParse(std::string_view text, std::optional<int> assumedOffsetMinutes = {});
    static DateTime Parse(std::string_view text, std::optional<int> assumedOffsetMinutes = {});

    std::int64_t UnixMilliseconds() const { return milliseconds_; }
    int OffsetMinutes() const { return offsetMinutes_; }

    int Year() const;
    int Month() const;
    int Day() const;
    /// 0 is Sunday.
    int DayOfWeek() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;

    /// Midnight of the same day at the same offset.
    DateTime Date() const;
    DateTime ToOffset(int offsetMinutes) const { return FromUnixMilliseconds(milliseconds_, offsetMinutes); }
    DateTime ToLocal() const;

    /// These throw when the result leaves the years 1 to 9999.
    DateTime AddSeconds(double seconds) const;
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400); }

    /// Negative when `earlier` is in fact later.
    double SecondsSince(DateTime earlier) const;

    /// Fills in yyyy, yy, MM, M, dd, d, HH, H, hh, h, mm, m, ss, s, fff, tt and zzz; the rest stays.
    std::string Format(std::string_view pattern) const;
    /// "1/1/0001 12:00:00 AM +00:00"
    std::string ToString() const { return Format("M/d/yyyy h:mm:ss tt zzz"); }
    /// "2026-12-26T21:30:00.000+09:00"
    /// What `Format("yyyy-MM-ddTHH:mm:ss.fffzzz")` gives, without reading a pattern, as records write many.
    std::string ToIso() const;

    bool operator==(const DateTime& other) const { return milliseconds_ == other.milliseconds_; }
    auto operator<=>(const DateTime& other) const { return milliseconds_ <=> other.milliseconds_; }

private:
    static constexpr std::int64_t kEarliest = -62'135'596'800'000;

    std::int64_t milliseconds_ = kEarliest;
    int offsetMinutes_ = 0;
};

/// The wall clock. It is the system's until a test or scenario injects another.
class WallClock {
public:
    /// At the device's offset.
    static DateTime Now();
    /// An empty source restores the system's clock. Returns the source it replaces, so that a test can put it back.
    static std::function<DateTime()> Inject(std::function<DateTime()> source);
};

}  // namespace lantern
