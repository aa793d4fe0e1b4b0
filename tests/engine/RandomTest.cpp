// The shared generator: integer draws are half-open, float draws reach both ends, and a
// seed replays its sequence.
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

TEST(RandomTest, IntegerRangeExcludesItsUpperBound) {
  engine::Random::InitState(1);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = engine::Random::Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  // Five values are possible, so 2000 draws make a missing one all but impossible, and the fixed
  // seed makes each run alike.
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  // {4, 5} leaves one choice. {4, 4} is empty and {4, 1} is reversed, and both answer the first
  // argument.
  for (auto [lo, hi] : {std::pair{4, 5}, std::pair{4, 4}, std::pair{4, 1}}) EXPECT_EQ(engine::Random::Range(lo, hi), 4);
}

TEST(RandomTest, FloatRangeStaysInsideBothBounds) {
  engine::Random::InitState(2);
  float lo = 1, hi = 0;
  for (int i = 0; i < 20000; ++i) {
    const float v = engine::Random::Range(-200.0f, 200.0f);
    ASSERT_GE(v, -200.0f);
    ASSERT_LE(v, 200.0f);
    lo = std::min(lo, v), hi = std::max(hi, v);
    const float u = engine::Random::Value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
  }
  // The outermost unit is 1/400 of the range, so about 50 of the 20000 draws should land below
  // -199.
  EXPECT_LT(lo, -199.0f);
  EXPECT_GT(hi, 199.0f);
  EXPECT_EQ(engine::Random::Range(3.5f, 3.5f), 3.5f);
}

TEST(RandomTest, SeedReplaysTheSequence) {
  // Each call reseeds the shared generator, so draws made earlier do not matter.
  auto draw = [](std::uint32_t seed) {
    engine::Random::InitState(seed);
    std::vector<int> out;
    for (int i = 0; i < 8; ++i) out.push_back(engine::Random::Range(0, 1000));
    return out;
  };
  EXPECT_EQ(draw(42), draw(42));
  EXPECT_NE(draw(42), draw(43));
}

}  // namespace
