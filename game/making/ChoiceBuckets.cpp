/*
 * Turns a step table into the rows a choice list shows. Sort puts the rows into buckets by the
 * customer's request, ownership and the way they are obtained; the draw functions then remove rows
 * from a bucket as they hand them out, which keeps a row from being shown twice.
 * BuildStandardChoiceList joins the results in display order. Rows are shared pointers, so moving
 * them between lists never copies table data.
 */
#include "game/making/ChoiceBuckets.h"

#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/TaskManager.h"

namespace {
constexpr int kObtainFree = 1;
constexpr int kObtainCoins = 2;
constexpr int kObtainAd = 4;
}  // namespace

ChoiceBuckets ChoiceBuckets::Sort(const TeaStepExcelData& table) {
  const GameMainManager& profile = GameMainManager::Instance();
  ChoiceBuckets buckets;
  for (const auto& row : table.items) {
    // Tested before anything else, so the requested row lands in no other bucket and can't be
    // listed again as free or owned.
    if (profile.IsTaskNeedItem(row->id)) {
      buckets.taskRow = row;
    } else if (row->obtain != kObtainFree) {
      if (profile.IsItemUnlock(row->id)) buckets.owned.push_back(row);
      else if (row->obtain == kObtainAd) buckets.ad.push_back(row);
      else if (row->obtain == kObtainCoins) buckets.coin.push_back(row);
    } else {
      buckets.free.push_back(row);
    }
  }
  return buckets;
}

std::vector<StepRow> ChoiceBuckets::TakeLifeTaskRows(std::vector<StepRow>& bucket) {
  const TaskManager& tasks = TaskManager::Instance();
  std::vector<StepRow> needed;
  std::erase_if(bucket, [&](const StepRow& row) {
    if (!tasks.IsLifeTaskNeedItem(row->id)) return false;
    needed.push_back(row);
    return true;
  });
  return needed;
}

StepRow ChoiceBuckets::DrawRandom(std::vector<StepRow>& bucket) {
  if (bucket.empty()) return nullptr;
  auto at = bucket.begin() + engine::Random::Range(0, static_cast<int>(bucket.size()));
  // The row is copied out first because erase invalidates the iterator.
  StepRow row = *at;
  bucket.erase(at);
  return row;
}

std::vector<StepRow> ChoiceBuckets::DrawFree(int count) {
  // Rows the player's level has reached come first: the burger and the cup take the first
  // entry at once, and a locked free row would leave only ads and coins to choose from.
  const int level = GameMainManager::Instance().LiveLevel();
  std::vector<StepRow> open, locked;
  // Moving leaves null pointers behind in `free`, so it has to be cleared before the undrawn rows
  // return.
  for (StepRow& row : free) (row->dayunlock <= level ? open : locked).push_back(std::move(row));
  free.clear();
  std::vector<StepRow> drawn;
  for (int i = 0; i < count; ++i) {
    // With one reached and three locked rows, a count of 2 takes the reached row first and then
    // one of the locked ones.
    StepRow row = DrawRandom(open.empty() ? locked : open);
    if (!row) {
      engine::Log::Error("Choice list: the step table has " + std::to_string(drawn.size()) + " free rows, " +
                         std::to_string(count) + " are needed.");
      break;
    }
    drawn.push_back(std::move(row));
  }
  // Undrawn rows go back with the reached ones in front, so `free` may no longer be in table
  // order. Drawn rows stay out, and a second call can't repeat them.
  AppendRows(free, open);
  AppendRows(free, locked);
  return drawn;
}

void AppendRows(std::vector<StepRow>& to, const std::vector<StepRow>& from) {
  to.insert(to.end(), from.begin(), from.end());
}

std::vector<StepRow> BuildStandardChoiceList(const TeaStepExcelData& table, bool lifeTaskFirst) {
  ChoiceBuckets buckets = ChoiceBuckets::Sort(table);
  std::vector<StepRow> shown = lifeTaskFirst ? ChoiceBuckets::TakeLifeTaskRows(buckets.free) : std::vector<StepRow>{};
  // Also the fallback for lifeTaskFirst when the career step needs no free row.
  if (shown.empty()) shown = buckets.DrawFree(1);
  if (buckets.taskRow) shown.push_back(buckets.taskRow);
  AppendRows(shown, buckets.ad);
  AppendRows(shown, buckets.coin);
  AppendRows(shown, buckets.owned);
  return shown;
}

std::vector<StepRow> AllChoiceRows(const TeaStepExcelData& table) { return {table.items.begin(), table.items.end()}; }
