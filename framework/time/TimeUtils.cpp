/*
 * Converts between date-times, dash-separated local time text and whole seconds since
 * ReferenceInstant. GetLocalTimeString writes the text that LocalTimeStringToDateTime parses, and
 * the second counts all pass through RoundToSeconds.
 */
#include "framework/time/TimeUtils.h"

#include <cstdio>
#include <vector>

namespace KorvoSDK {
namespace {

// Exactly `count` ASCII digits.
bool Digits(const std::string& s, std::size_t count, int& out) {
  // The fixed length keeps v small (at most 9999 for four digits), and signs or spaces are
  // refused. out is written only on success.
  if (s.size() != count) return false;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  out = v;
  return true;
}

}  // namespace

std::string TimeUtils::GetLocalTimeString(const engine::DateTime& t) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%d-%02d-%02d-%02d-%02d-%02d", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                t.Second());
  return buf;
}

std::string TimeUtils::GetLocalNowTimeString() { return GetLocalTimeString(engine::DateTime::Now()); }

engine::DateTime TimeUtils::LocalTimeStringToDateTime(const std::string& text) {
  // The first six "-"-separated pieces, read as yyyy-MM-dd-HH:mm:ss.
  std::vector<std::string> pieces(1);
  // Each dash opens a piece, so an empty text gives one empty piece and "2026-03-07-09-05-00"
  // gives six.
  for (char c : text) {
    if (c == '-') pieces.emplace_back();
    else pieces.back() += c;
  }
  int y, mo, d, h, mi, s;
  // The order matters: the piece count guards the indexing, and the numbers are set only once
  // their Digits call has succeeded. Pieces after the sixth are ignored.
  if (pieces.size() < 6 || !Digits(pieces[0], 4, y) || !Digits(pieces[1], 2, mo) || !Digits(pieces[2], 2, d) ||
      !Digits(pieces[3], 2, h) || !Digits(pieces[4], 2, mi) || !Digits(pieces[5], 2, s) ||
      !engine::DateTime::IsValidDate(y, mo, d) || h > 23 || mi > 59 || s > 59)
    throw TimeTextError("TimeUtils.LocalTimeStringToDateTime() \"" + text + "\" is not a local time text.");
  return engine::DateTime(y, mo, d, h, mi, s);
}

engine::DateTime TimeUtils::LocalTimeStringToDateTimeYMD(const std::string& text) {
  return LocalTimeStringToDateTime(text).Date();
}

engine::TimeSpan TimeUtils::GetTimeIntervalFromNow(const std::string& text) {
  return engine::DateTime::Now() - LocalTimeStringToDateTime(text);
}

std::int64_t TimeUtils::RoundToSeconds(engine::TimeSpan span) {
  constexpr std::int64_t unit = engine::TimeSpan::kTicksPerSecond;
  std::int64_t ticks = span.Ticks();
  std::int64_t q = ticks / unit, r = ticks % unit;
  // Division truncates toward zero, so -1.5 s gives q = -1 and a remainder of minus half a second;
  // this makes it q = -2 with plus half.
  if (r < 0) {  // floor division
    r += unit;
    --q;
  }
  // On a tie only an odd q moves up: 2.5 gives 2, 3.5 gives 4, and -1.5 stays at -2.
  if (2 * r > unit || (2 * r == unit && q % 2 != 0)) ++q;
  return q;
}

std::int64_t TimeUtils::GetTimeStamp() { return GetTimeStamp(engine::DateTime::Now()); }

// Negative for times before the reference.
std::int64_t TimeUtils::GetTimeStamp(const engine::DateTime& time) { return RoundToSeconds(time - ReferenceInstant()); }

std::string TimeUtils::GetUTCTime() {
  return std::to_string(RoundToSeconds(engine::DateTime::UtcNow() - ReferenceInstant()));
}

// No zero padding: 7 March 2026 gives "2026-3-7", which LocalTimeStringToDateTime refuses.
std::string TimeUtils::GetDateToday() {
  auto now = engine::DateTime::Now();
  return std::to_string(now.Year()) + "-" + std::to_string(now.Month()) + "-" + std::to_string(now.Day());
}

}  // namespace KorvoSDK
