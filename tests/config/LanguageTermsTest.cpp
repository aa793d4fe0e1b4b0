// The language table and the localization sheet name the languages alike: the language list
// of the settings screen can select every language the lookup has, and none it lacks (its
// second entry, which the list never selects, is listed but not offered).
#include <gtest/gtest.h>

#include <algorithm>

#include "EngineTest.h"
#include "config/GameTableManager.h"
#include "engine/LocalizationManager.h"

namespace {

class LanguageTermsTest : public testing_support::EngineTest {};

TEST_F(LanguageTermsTest, EverySelectableLanguageIsInTheLookupAndEveryOfferedOneSelectable) {
  GameTableManager tables;
  tables.Init();
  auto& loc = engine::LocalizationManager::Instance();
  std::vector<std::string> listed;
  for (const auto& row : tables.defaultLanguageConfig->items)
    if (std::find(listed.begin(), listed.end(), row->jsonName) == listed.end()) listed.push_back(row->jsonName);
  ASSERT_GE(listed.size(), 3u) << "index 1 is never selected: two offered languages need a third entry";
  std::vector<std::string> selectable;
  for (std::size_t i = 0; i < listed.size(); ++i) {
    if (i == 1) {
      EXPECT_FALSE(loc.HasLanguage(listed[i])) << listed[i] << " stands where the list never selects";
      continue;
    }
    EXPECT_TRUE(loc.HasLanguage(listed[i])) << listed[i];
    selectable.push_back(listed[i]);
  }
  for (const auto& language : loc.languages())
    EXPECT_NE(std::find(selectable.begin(), selectable.end(), language), selectable.end())
        << language << " cannot be chosen";
}

}  // namespace
