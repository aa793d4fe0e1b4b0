/*
 * Reads prize rows by splitting their text fields into whole numbers, without storing anything
 * between calls.
 */
#include "game/progression/BubbleAward.h"

#include <algorithm>
#include <string>

#include "config/GameTableManager.h"
#include "framework/StringUtility.h"
#include "game/progression/GlobalValues.h"

namespace {

constexpr const char* kCoinAward = "10";

// Parts that don't parse are left out and the rest close up: "3|x|7" gives 3 and 7.
std::vector<int> Numbers(const std::string& text) {
  std::vector<int> out;
  for (auto part : KorvoSDK::StringUtility::Split(text, '|'))
    if (auto value = GlobalValues::ParseWholeNumber(part)) out.push_back(*value);
  return out;
}

}  // namespace

std::shared_ptr<const TasksBubbleExcelItem> BubbleAward::Row(int taskId) {
  auto& table = GameTableManager::Instance().tasksBubbleConfig;
  return table ? table->GetTasksBubbleExcelItem(taskId) : nullptr;
}

// Compares the whole field, so a list such as "10|3" counts as dress types, not coins.
bool BubbleAward::IsCoins(const TasksBubbleExcelItem& row) { return row.award == kCoinAward; }

int BubbleAward::Coins(const TasksBubbleExcelItem& row) {
  return GlobalValues::ParseWholeNumber(row.awardnum).value_or(0);
}

std::vector<int> BubbleAward::ItemIds(const TasksBubbleExcelItem& row) { return Numbers(row.awardnum); }

std::vector<std::pair<int, int>> BubbleAward::Dresses(const TasksBubbleExcelItem& row) {
  const auto types = Numbers(row.award);
  const auto ids = Numbers(row.awardnum);
  std::vector<std::pair<int, int>> out;
  // The shorter list sets the length: types "1|2" with ids "101|102|103" give (1, 101) and (2,
  // 102), and 103 is dropped.
  for (std::size_t i = 0; i < std::min(types.size(), ids.size()); ++i) out.emplace_back(types[i], ids[i]);
  return out;
}
