/*
 * Checks the dashed text form of a local time, second stamps counted from a reference instant, and
 * the list shuffle. Texts are tested in both directions, and malformed ones have to raise
 * TimeTextError instead of giving a default. The date cases use fixed values, except for one test
 * that reads the real clock and so compares with a margin.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/time/ListExtensions.h"
#include "framework/time/TimeUtils.h"

using engine::DateTime;
using engine::TimeSpan;
using KorvoSDK::TimeTextError;
using KorvoSDK::TimeUtils;

TEST(TimeUtils, LocalTimeTextRoundTrips) {
  const DateTime t(2026, 3, 7, 9, 5, 0);
  EXPECT_EQ(TimeUtils::GetLocalTimeString(t), "2026-03-07-09-05-00");
  EXPECT_EQ(TimeUtils::DateTimeToTimeString(t), "2026-03-07-09-05-00");
  EXPECT_EQ(TimeUtils::LocalTimeStringToDateTime("2026-03-07-09-05-00"), t);
  EXPECT_EQ(TimeUtils::LocalTimeStringToDateTimeYMD("2026-03-07-09-05-00"), DateTime(2026, 3, 7));
  // The edges are the first and last years that fill four digits without padding, and a leap day.
  for (const DateTime& edge :
       {DateTime(1000, 1, 1), DateTime(9999, 12, 31, 23, 59, 59), DateTime(2024, 2, 29, 12, 0, 0)})
    EXPECT_EQ(TimeUtils::LocalTimeStringToDateTime(TimeUtils::GetLocalTimeString(edge)), edge);
  // Sub-second parts are not in the text.
  EXPECT_EQ(TimeUtils::GetLocalTimeString(t + TimeSpan(9'999'999)), "2026-03-07-09-05-00");
}

TEST(TimeUtils, OtherTextIsAClearError) {
  // The texts fail for different reasons: missing parts, wrong separators, no zero padding, a day,
  // hour or minute out of range, a sign, a short year or a stray letter. The text starting with
  // +026 has the right length and would get past a parser that only converts numbers, so the
  // characters themselves must be digits.
  for (const char* bad :
       {"", "2026-03-07", "2026-03-07 09:05:00", "2026-3-7-9-5-0", "2026-02-30-09-05-00", "2026-03-07-24-00-00",
        "2026-03-07-09-60-00", "+026-03-07-09-05-00", "999-03-07-09-05-00", "2026-03-07-09-05-0x"})
    EXPECT_THROW(TimeUtils::LocalTimeStringToDateTime(bad), TimeTextError) << bad;
  try {
    TimeUtils::LocalTimeStringToDateTime("yesterday");
  } catch (const TimeTextError& e) {
    EXPECT_STREQ(e.what(), "TimeUtils.LocalTimeStringToDateTime() \"yesterday\" is not a local time text.");
  }
}

TEST(TimeUtils, StampsCountFromTheReferenceInstantRoundingHalfToEven) {
  // The stamp is 0 at 08:00 on 1 January 1970, so midnight of that day lies eight hours before it:
  // -8 * 3600 = -28800.
  EXPECT_EQ(TimeUtils::GetTimeStamp(DateTime(1970, 1, 1, 8, 0, 1)), 1);
  EXPECT_EQ(TimeUtils::GetTimeStamp(DateTime(1970, 1, 1, 0, 0, 0)), -28800);
  const DateTime ref = TimeUtils::ReferenceInstant();
  // A tick is 100 ns, so 10'000'000 ticks make a second. Only an exact half goes to the even
  // neighbour; one tick to either side already decides by distance, so 14'999'999 gives 1.
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {5'000'000, 0},                                      // +0.5 -> 0
      {15'000'000, 2},                                     // +1.5 -> 2
      {25'000'000, 2},                                     // +2.5 -> 2
      {14'999'999, 1},   {5'000'001, 1}, {-5'000'000, 0},  // -0.5 -> 0
      {-15'000'000, -2},                                   // -1.5 -> -2
      {-14'999'999, -1},
  };
  for (auto [ticks, seconds] : cases) EXPECT_EQ(TimeUtils::GetTimeStamp(ref + TimeSpan(ticks)), seconds) << ticks;
}

TEST(TimeUtils, NowBasedAnswersAgreeWithTheClock) {
  // Local and UTC stamps differ by the zone offset, a whole number of minutes.
  std::int64_t local = TimeUtils::GetTimeStamp();
  std::int64_t utc = std::stoll(TimeUtils::GetUTCTime());
  EXPECT_LE(std::abs((local - utc) % 60), 1);
  auto now = DateTime::Now();
  EXPECT_EQ(TimeUtils::GetDateToday(),
            std::to_string(now.Year()) + "-" + std::to_string(now.Month()) + "-" + std::to_string(now.Day()));
  auto earlier = TimeUtils::GetLocalTimeString(now.AddSeconds(-30));
  double away = TimeUtils::GetTimeIntervalFromNow(earlier).TotalSeconds();
  // The text drops the fraction of a second, so a moment 30 seconds ago can read as almost 31. The
  // upper limit leaves room for a slow machine.
  EXPECT_GE(away, 29.0);
  EXPECT_LT(away, 35.0);
  EXPECT_EQ(TimeUtils::LocalTimeStringToDateTime(TimeUtils::GetLocalNowTimeString()).Date(), DateTime::Now().Date());
}

TEST(ListExtensions, ShuffleMovesEveryElementAndEmptiesTheSource) {
  std::vector<int> source{1, 2, 3, 4, 5};
  // The elements are moved out of the argument, so a caller who still needs the list has to copy
  // it first.
  auto shuffled = KorvoSDK::ListExtensions::ShuffleList(source);
  EXPECT_TRUE(source.empty());
  std::vector<int> sorted = shuffled;
  // The new order is random, so only the contents can be compared, after sorting.
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5}));
  std::vector<int> none;
  EXPECT_TRUE(KorvoSDK::ListExtensions::ShuffleList(none).empty());
}
