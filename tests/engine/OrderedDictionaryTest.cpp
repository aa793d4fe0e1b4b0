/*
 * Checks that the dictionary lists its keys in the order they were first added, through updates,
 * refused duplicates and removals.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/OrderedDictionary.h"

TEST(OrderedDictionary, KeepsInsertionOrderThroughChanges) {
  engine::OrderedDictionary<int, std::string> d;
  d.Add(30, "c");
  d.Add(10, "a");
  d[20] = "b";
  d[10] = "A";  // an update keeps the place
  EXPECT_EQ(d.Keys(), (std::vector<int>{30, 10, 20}));
  EXPECT_THROW(d.Add(30, "again"), std::invalid_argument);
  EXPECT_TRUE(d.Remove(30));
  // A second removal finds nothing and answers false instead of throwing.
  EXPECT_FALSE(d.Remove(30));
  EXPECT_EQ(d.Keys(), (std::vector<int>{10, 20}));
  EXPECT_EQ(d.at(20), "b");  // the index follows the removal
  EXPECT_EQ(*d.Find(10), "A");
  EXPECT_EQ(d.Find(30), nullptr);
  EXPECT_THROW(d.at(30), std::out_of_range);
}
