// The language table and the localization sheet name the languages alike, so the language
// list of the settings screen never selects a language the lookup lacks.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "config/GameTableManager.h"
#include "engine/LocalizationManager.h"

namespace {

class LanguageTermsTest : public testing_support::EngineTest {};

TEST_F(LanguageTermsTest, EveryLanguageOfTheTableIsInTheLookup) {
  GameTableManager tables;
  tables.Init();
  auto& loc = engine::LocalizationManager::Instance();
  ASSERT_FALSE(tables.defaultLanguageConfig->items.empty());
  for (const auto& row : tables.defaultLanguageConfig->items) EXPECT_TRUE(loc.HasLanguage(row->jsonName)) << row->jsonName;
}

}  // namespace
