/*
 * Represents a time as 100-nanosecond ticks counted from 0001-01-01 and converts it to and from
 * calendar fields and ISO text. Dates pass through DaysFromCivil and CivilFromDays, which count
 * days from 1970, so kDaysFrom0001To1970 is added on the way in and subtracted on the way out. No
 * time zone is kept: Now is UtcNow shifted by the local offset, so the two should not be compared
 * with each other.
 */
#include "engine/DateTime.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::int64_t kDaysFrom0001To1970 = 719'162;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil algorithms).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years run from March here, so January and February belong to the year before and a leap day
  // comes last.
  y -= m <= 2;
  // Rounds down for negative years too: -1 gives era -1, where plain division would give 0.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Day of the year from 0 at March 1; February 29 gives 337 + 29 - 1 = 365.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days. For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and
  // doe 135080, so 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Ymd {
  int y, m, d;
};
// The reverse of DaysFromCivil: day 0 gives era 4, doe 135080, yoe 369, doy 306 and mp 10, which
// is January 1 of 1969 + 1.
constexpr Ymd CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing, so that the last day of a leap year does not count as
  // the next year.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  // mp 0 is March; 10 and 11 are January and February, for which the year goes up by one below.
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Needs m from 1 to 12, as it indexes the table.
int DaysInMonth(int y, int m) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

std::int64_t UnixNanosecondsNow() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// Accepts digits only, without sign or space, and leaves out untouched on failure. ParseIso
// therefore has no negative fields to check.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& out) {
  if (at + count > text.size()) return false;
  int v = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  out = v;
  return true;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  double ticks = std::round(seconds * static_cast<double>(kTicksPerSecond));
  // The bound lies just under the largest 64-bit value, about 9.22e18, so the cast below cannot
  // overflow; NaN fails the isfinite test.
  if (!std::isfinite(ticks) || std::fabs(ticks) > 9.2e18) throw std::out_of_range("TimeSpan: seconds out of range");
  return TimeSpan(static_cast<std::int64_t>(ticks));
}

bool DateTime::IsValidDate(int year, int month, int day) {
  // The month is tested before DaysInMonth uses it as an index.
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  if (!IsValidDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
      second > 59 || millisecond < 0 || millisecond > 999)
    throw std::out_of_range("DateTime: field out of range");
  std::int64_t days =
      DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysFrom0001To1970;
  ticks_ = days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
           second * TimeSpan::kTicksPerSecond + millisecond * TimeSpan::kTicksPerMillisecond;
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
  if (ticks < 0 || ticks > kMaxTicks) throw std::out_of_range("DateTime: ticks out of range");
  return DateTime(ticks, 0);
}

DateTime DateTime::UtcNow() {
  return FromTicks(UnixNanosecondsNow() / 100 + kDaysFrom0001To1970 * TimeSpan::kTicksPerDay);
}

DateTime DateTime::Now() {
  std::int64_t ns = UnixNanosecondsNow();
  std::time_t seconds = static_cast<std::time_t>(ns / 1'000'000'000);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_gmtoff is in seconds east of UTC: one hour ahead is 3600, or 36,000,000,000 ticks.
  return UtcNow() + TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::kTicksPerSecond);
}

DateTime::Civil DateTime::ToCivil() const {
  Ymd c = CivilFromDays(ticks_ / TimeSpan::kTicksPerDay - kDaysFrom0001To1970);
  return {c.y, c.m, c.d};
}

int DateTime::Year() const { return ToCivil().year; }
int DateTime::Month() const { return ToCivil().month; }
int DateTime::Day() const { return ToCivil().day; }
// The remainder is the time within the day: 13:45 is 49,500 seconds, and dividing by an hour gives
// 13. Minute and Second work the same way one unit down.
int DateTime::Hour() const { return static_cast<int>(ticks_ % TimeSpan::kTicksPerDay / TimeSpan::kTicksPerHour); }
int DateTime::Minute() const { return static_cast<int>(ticks_ % TimeSpan::kTicksPerHour / TimeSpan::kTicksPerMinute); }
int DateTime::Second() const {
  return static_cast<int>(ticks_ % TimeSpan::kTicksPerMinute / TimeSpan::kTicksPerSecond);
}
DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay, 0); }

std::string DateTime::ToIsoString() const {
  Civil c = ToCivil();
  char buf[40];
  // Seven digits show the fraction to the tick, which makes the 27 characters that ParseIso
  // expects.
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", c.year, c.month, c.day, Hour(), Minute(),
                Second(), static_cast<long long>(ticks_ % TimeSpan::kTicksPerSecond));
  return buf;
}

// Takes only the exact form that ToIsoString writes; a zone suffix or a shorter fraction gives
// nullopt. The length is tested first, so the fixed positions can be read.
std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  // yyyy-MM-ddTHH:mm:ss.fffffff
  if (text.size() != 27 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':' ||
      text[19] != '.')
    return std::nullopt;
  int y, mo, d, h, mi, s, f;
  if (!ReadDigits(text, 0, 4, y) || !ReadDigits(text, 5, 2, mo) || !ReadDigits(text, 8, 2, d) ||
      !ReadDigits(text, 11, 2, h) || !ReadDigits(text, 14, 2, mi) || !ReadDigits(text, 17, 2, s) ||
      !ReadDigits(text, 20, 7, f))
    return std::nullopt;
  if (!IsValidDate(y, mo, d) || h > 23 || mi > 59 || s > 59) return std::nullopt;
  // The constructor stops at milliseconds, so the fraction is added as ticks: ".5000000" gives
  // 5,000,000, half a second.
  return DateTime(y, mo, d, h, mi, s) + TimeSpan(f);
}

}  // namespace engine
