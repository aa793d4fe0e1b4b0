/*
 * Checks that calendar fields, tick counts and ISO text describe the same moment and convert into
 * each other without loss. Constructors and arithmetic throw when a result leaves the calendar,
 * while parsing answers bad text with an empty optional.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/DateTime.h"

using engine::DateTime;
using engine::TimeSpan;

TEST(DateTime, FieldsRoundTripAcrossTheCalendar) {
  struct Case {
    int y, mo, d, h, mi, s;
  };
  // Covers both ends of the calendar, the leap day of 2000 (divisible by 400) and 1 March 1900,
  // which follows a February of 28 days.
  const Case cases[] = {{1, 1, 1, 0, 0, 0},    {1970, 1, 1, 8, 0, 0},  {2000, 2, 29, 23, 59, 59},
                        {2026, 3, 7, 9, 5, 0}, {1900, 3, 1, 12, 0, 0}, {9999, 12, 31, 23, 59, 59}};
  for (const auto& c : cases) {
    DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
    EXPECT_EQ(t.Year(), c.y);
    EXPECT_EQ(t.Month(), c.mo);
    EXPECT_EQ(t.Day(), c.d);
    EXPECT_EQ(t.Hour(), c.h);
    EXPECT_EQ(t.Minute(), c.mi);
    EXPECT_EQ(t.Second(), c.s);
    EXPECT_EQ(DateTime::ParseIso(t.ToIsoString()), t) << t.ToIsoString();
  }
  // Ticks match the usual 100 ns count from year 1.
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000LL);
  // The last whole second still has 9,999,999 ticks after it, one short of a full second, and
  // adding them lands exactly on the maximum.
  EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).Ticks() + 9999999, DateTime::kMaxTicks);
}

TEST(DateTime, RejectsImpossibleFields) {
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  // 1900 is divisible by 100 but not by 400, so it has no 29 February.
  EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2026, 13, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2026, 1, 1, 24), std::out_of_range);
  EXPECT_THROW(DateTime::FromTicks(-1), std::out_of_range);
  EXPECT_THROW(DateTime(9999, 12, 31) + TimeSpan::FromDays(1), std::out_of_range);
}

TEST(DateTime, IsoTextKeepsEveryTickAndRejectsAnythingElse) {
  // A tick is 100 ns, so 1234567 ticks are 0.1234567 s and fill the seven decimals exactly.
  DateTime t = DateTime(2026, 3, 7, 9, 5, 0) + TimeSpan(1234567);
  EXPECT_EQ(t.ToIsoString(), "2026-03-07T09:05:00.1234567");
  EXPECT_EQ(DateTime::ParseIso(t.ToIsoString()), t);
  // Each text breaks one rule: empty, no fraction, a space for the T, 30 February, hour 24, a
  // letter among the decimals, a sign in place of a digit, and an eighth decimal.
  for (const char* bad : {"", "2026-03-07T09:05:00", "2026-03-07 09:05:00.0000000", "2026-02-30T09:05:00.0000000",
                          "2026-03-07T24:05:00.0000000", "2026-03-07T09:05:00.000000x", "+026-03-07T09:05:00.0000000",
                          "2026-03-07T09:05:00.00000000"})
    EXPECT_FALSE(DateTime::ParseIso(bad).has_value()) << bad;
}

TEST(DateTime, DateAndArithmetic) {
  DateTime t(2026, 3, 7, 9, 5, 30);
  EXPECT_EQ(t.Date(), DateTime(2026, 3, 7));
  // 7 March plus 25 days would be 32 March, which is 1 April; the time of day is kept.
  EXPECT_EQ(t.AddDays(25), DateTime(2026, 4, 1, 9, 5, 30));
  EXPECT_DOUBLE_EQ((t - DateTime(2026, 3, 7)).TotalSeconds(), 9 * 3600 + 5 * 60 + 30);
  EXPECT_EQ(t.AddSeconds(-30.0), DateTime(2026, 3, 7, 9, 5, 0));
  // The local clock differs from UTC by the zone offset only (under a day).
  EXPECT_LT(std::abs((DateTime::Now() - DateTime::UtcNow()).TotalDays()), 1.0);
}
