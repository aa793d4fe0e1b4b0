#pragma once
// Which rows the tea workshop offers at a step: two free rows up front (the table's first
// two in the very first stream; the current career step's free rows among them), the
// customer's row, the career step's ad rows, a few other ad rows, then the coin and owned
// rows. In PK the items that score in the match's scene come first.
#include <vector>

#include "game/making/ChoiceBuckets.h"

class TeaChoiceList {
 public:
  static constexpr int kHeadRows = 2;

  // Reads the player's profile: stream number, level-free ownership, PK state and scene.
  static std::vector<StepRow> Build(const TeaStepExcelData& table);

 private:
  static void AppendAdDraws(std::vector<StepRow>& shown, ChoiceBuckets& buckets);
  static void AppendPkRows(std::vector<StepRow>& shown, ChoiceBuckets& buckets, int scene);
  // 3 ad rows when exactly three rows are listed so far and there are ad rows, else 4.
  static int AdPasses(const std::vector<StepRow>& shown, const ChoiceBuckets& buckets);
};
