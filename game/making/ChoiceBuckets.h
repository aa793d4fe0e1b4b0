#pragma once
// The rows of one step table grouped the way every choice list offers them: the row the
// customer asked for, the free rows, and the rows still to be unlocked by an ad or coins
// or already owned. Lists draw from these buckets and append them in table order.
#include <memory>
#include <vector>

#include "config/tables/AllTables.h"

using StepRow = std::shared_ptr<const TeaStepExcelItem>;

struct ChoiceBuckets {
  // The row the current customer request needs (the last such row), listed on its own.
  StepRow taskRow;
  std::vector<StepRow> free;
  std::vector<StepRow> owned;
  std::vector<StepRow> ad;
  std::vector<StepRow> coin;

  // Sorts every row of `table` in table order. A locked row that is neither an ad nor a
  // coin item (granted elsewhere) goes nowhere until it is owned.
  static ChoiceBuckets Sort(const TeaStepExcelData& table);

  // Takes the rows the current career step needs out of `bucket`, in table order, so that
  // the list places them itself instead of leaving them to a random draw.
  static std::vector<StepRow> TakeLifeTaskRows(std::vector<StepRow>& bucket);
  // Removes a random row from `bucket` and answers it; null when it is empty.
  static StepRow DrawRandom(std::vector<StepRow>& bucket);
  // Up to `count` distinct free rows at random, those the player's level has reached before
  // any still locked. Fewer free rows than asked for is a flaw of the step table: what is
  // there is taken and the shortfall is logged.
  std::vector<StepRow> DrawFree(int count);
};

// The hamburger's and the pizza's list: one random free row (see DrawFree), the task row,
// then every ad, coin and owned row. With `lifeTaskFirst` (the pizza) the free rows the
// current career step needs come first, in place of the random one.
std::vector<StepRow> BuildStandardChoiceList(const TeaStepExcelData& table, bool lifeTaskFirst = false);
// Every row in table order: the debug show-all and the skewer.
std::vector<StepRow> AllChoiceRows(const TeaStepExcelData& table);
// Appends the rows of `from` to `to`.
void AppendRows(std::vector<StepRow>& to, const std::vector<StepRow>& from);
