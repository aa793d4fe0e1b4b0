#pragma once
// A calendar date and time of day without a time zone, counted in ticks of 100 ns from
// 0001-01-01 00:00:00 (proleptic Gregorian), years 1 to 9999. Now() is the local wall
// clock, UtcNow() the UTC one; the value itself does not remember which it came from.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A signed span of time in ticks of 100 ns.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  static TimeSpan FromSeconds(double seconds);
  static constexpr TimeSpan FromDays(std::int64_t days) { return TimeSpan(days * kTicksPerDay); }

  constexpr std::int64_t Ticks() const { return ticks_; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }

  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  std::int64_t ticks_ = 0;
};

class DateTime {
 public:
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  constexpr DateTime() = default;  // 0001-01-01 00:00:00
  // Throws std::out_of_range for a field outside the calendar.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
  // Throws std::out_of_range outside 0 .. kMaxTicks.
  static DateTime FromTicks(std::int64_t ticks);
  static DateTime Now();
  static DateTime UtcNow();
  static bool IsValidDate(int year, int month, int day);

  constexpr std::int64_t Ticks() const { return ticks_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  DateTime Date() const;  // the same day at 00:00

  DateTime operator+(TimeSpan span) const { return FromTicks(ticks_ + span.Ticks()); }
  DateTime operator-(TimeSpan span) const { return FromTicks(ticks_ - span.Ticks()); }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddDays(std::int64_t days) const { return *this + TimeSpan::FromDays(days); }
  constexpr auto operator<=>(const DateTime&) const = default;

  // "2026-03-07T09:05:00.0000000": every tick is kept, so the text reads back exactly.
  std::string ToIsoString() const;
  // Reads exactly the form ToIsoString writes; nothing for any other text.
  static std::optional<DateTime> ParseIso(std::string_view text);

 private:
  constexpr explicit DateTime(std::int64_t ticks, int) : ticks_(ticks) {}
  struct Civil {
    int year, month, day;
  };
  Civil ToCivil() const;

  std::int64_t ticks_ = 0;
};

}  // namespace engine
