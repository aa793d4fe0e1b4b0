#pragma once
// Date-times, the local time text ("2026-03-07-09-05-00") stored in preferences, and second
// counts from the fixed reference instant 1970-01-01 08:00:00 (a plain date-time, no zone).
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/DateTime.h"

namespace KorvoSDK {

// Text given as a local time text that is not one.
class TimeTextError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TimeUtils {
 public:
  static engine::DateTime ReferenceInstant() { return engine::DateTime(1970, 1, 1, 8, 0, 0); }

  static std::string GetLocalTimeString(const engine::DateTime& time);
  static std::string GetLocalNowTimeString();
  static std::string DateTimeToTimeString(const engine::DateTime& time) { return GetLocalTimeString(time); }
  // Throws TimeTextError for text that is not a local time text.
  static engine::DateTime LocalTimeStringToDateTime(const std::string& text);
  static engine::DateTime LocalTimeStringToDateTimeYMD(const std::string& text);
  // Positive when the time lies in the past.
  static engine::TimeSpan GetTimeIntervalFromNow(const std::string& text);
  static std::int64_t GetTimeStamp();
  static std::int64_t GetTimeStamp(const engine::DateTime& time);
  static std::string GetUTCTime();
  static std::string GetDateToday();

  // Whole seconds of a span, an exact half going to the even neighbour.
  static std::int64_t RoundToSeconds(engine::TimeSpan span);
};

}  // namespace KorvoSDK
