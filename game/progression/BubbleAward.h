#pragma once
// The prize of a bubble task as its `TasksBubble` row writes it: coins ("10" in `award`, the
// amount in `awardnum`) or dress items (the dress types in `award` and the item ids in
// `awardnum`, one per position, both separated by "|").
#include <memory>
#include <utility>
#include <vector>

class TasksBubbleExcelItem;

class BubbleAward {
 public:
  // The row of a ladder step, or none.
  static std::shared_ptr<const TasksBubbleExcelItem> Row(int taskId);
  static bool IsCoins(const TasksBubbleExcelItem& row);
  // The coin amount; 0 when `awardnum` is not a whole number.
  static int Coins(const TasksBubbleExcelItem& row);
  // Every item id of a dress prize (unparsable parts skipped).
  static std::vector<int> ItemIds(const TasksBubbleExcelItem& row);
  // (dress type, item id) for each position both lists have.
  static std::vector<std::pair<int, int>> Dresses(const TasksBubbleExcelItem& row);
};
