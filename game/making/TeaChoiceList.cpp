#include "game/making/TeaChoiceList.h"

#include <algorithm>

#include "game/progression/GameMainManager.h"

namespace {

// Moves the first row of `bucket` that scores in `scene`; answers whether there was one.
bool MoveFirstOfScene(std::vector<StepRow>& bucket, std::vector<StepRow>& shown, int scene) {
  auto it = std::find_if(bucket.begin(), bucket.end(), [scene](const StepRow& row) { return row->PKLevel == scene; });
  if (it == bucket.end()) return false;
  shown.push_back(*it);
  bucket.erase(it);
  return true;
}

void MoveRandom(std::vector<StepRow>& bucket, std::vector<StepRow>& shown) {
  if (StepRow row = ChoiceBuckets::DrawRandom(bucket)) shown.push_back(std::move(row));
}

}  // namespace

std::vector<StepRow> TeaChoiceList::Build(const TeaStepExcelData& table) {
  const GameMainManager& profile = GameMainManager::Instance();
  ChoiceBuckets buckets = ChoiceBuckets::Sort(table);
  // The career step's rows are no random pick: its free rows lead the list (where the first
  // cup is chosen by itself) and its ad rows follow the request. A PK match counts nothing
  // toward the career, so its lists stay as they are.
  std::vector<StepRow> careerFree, careerAd;
  if (!profile.isStartPk) {
    careerFree = ChoiceBuckets::TakeLifeTaskRows(buckets.free);
    careerAd = ChoiceBuckets::TakeLifeTaskRows(buckets.ad);
  }
  std::vector<StepRow> shown;
  if (profile.LiveNum() == 1) {
    for (std::size_t i = 0; i < table.items.size() && shown.size() < kHeadRows; ++i) shown.push_back(table.items[i]);
  } else {
    shown = careerFree;
    const int draws = kHeadRows - static_cast<int>(shown.size());
    if (draws > 0) AppendRows(shown, buckets.DrawFree(draws));
  }
  // The first stream's customer asks for one of the first rows: list each row once.
  auto listOnce = [&shown](const StepRow& row) {
    if (row && std::find(shown.begin(), shown.end(), row) == shown.end()) shown.push_back(row);
  };
  listOnce(buckets.taskRow);
  for (const StepRow& row : careerFree) listOnce(row);
  for (const StepRow& row : careerAd) listOnce(row);

  if (profile.isStartPk) {
    AppendPkRows(shown, buckets, profile.GetPkSceneId());
  } else {
    AppendAdDraws(shown, buckets);
    AppendRows(shown, buckets.coin);
    AppendRows(shown, buckets.owned);
  }
  return shown;
}

int TeaChoiceList::AdPasses(const std::vector<StepRow>& shown, const ChoiceBuckets& buckets) {
  return shown.size() == 3 && !buckets.ad.empty() ? 3 : 4;
}

void TeaChoiceList::AppendAdDraws(std::vector<StepRow>& shown, ChoiceBuckets& buckets) {
  int passes = AdPasses(shown, buckets);
  for (int i = 0; i < passes && !buckets.ad.empty(); ++i) MoveRandom(buckets.ad, shown);
}

void TeaChoiceList::AppendPkRows(std::vector<StepRow>& shown, ChoiceBuckets& buckets, int scene) {
  // Owned items of the scene first, in table order.
  for (auto it = buckets.owned.begin(); it != buckets.owned.end();) {
    if ((*it)->PKLevel == scene) {
      shown.push_back(*it);
      it = buckets.owned.erase(it);
    } else {
      ++it;
    }
  }
  int passes = AdPasses(shown, buckets);
  for (int i = 0; i < passes; ++i) MoveFirstOfScene(buckets.ad, shown, scene);
  // Fill towards six rows with random ad rows; the bound shrinks as rows are added.
  for (int k = 0; k < 6 - static_cast<int>(shown.size()); ++k) MoveRandom(buckets.ad, shown);
  for (int i = 0; i < 2; ++i) MoveRandom(buckets.coin, shown);
  AppendRows(shown, buckets.ad);
  AppendRows(shown, buckets.coin);
  AppendRows(shown, buckets.owned);
}
