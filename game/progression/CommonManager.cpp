/*
 * Brings the shared services up in a fixed order, then keeps the display language as an index into
 * two parallel lists. Init ends in InitLanguage, which builds the lists from the table, settles
 * the index and applies it; ChangeLanguage later moves that index and saves it. The online
 * switches are read again from HalcyController at each call. Init does not run InitABTest, and
 * PlayerAB stays empty until that has run.
 */
#include "game/progression/CommonManager.h"

#include <algorithm>
#include <charconv>

#include "config/GameTableManager.h"
#include "engine/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SystemLanguage.h"
#include "framework/save/EaseUse.h"
#include "framework/save/GameSaveClass.h"
#include "framework/save/LocalDataManager.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/TaskManager.h"
#include "services/analytics/AnalyticsController.h"
#include "services/halcy/HalcyController.h"

using KorvoSDK::EaseUse;
using KorvoSDK::GameSaveClass;

namespace {

// The whole text as a whole number, or nothing.
std::optional<int> WholeNumber(const std::string& text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must reach the end of the text: "45" gives 45, while "45s", an empty text or a
  // value too large for int gives nothing.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

void CommonManager::Init() {
  // Each step reads what the ones before it loaded.
  KorvoSDK::SingleTon<KorvoSDK::LocalDataManager>::Instance().init();
  GameTableManager::Instance().Init();
  TaskManager::Instance().Init();
  GameMainManager::Instance().Init();
  InitLanguage();
}

void CommonManager::InitLanguage() {
  languageJsonList.clear();
  languageNameList.clear();
  auto& table = GameTableManager::Instance().defaultLanguageConfig;
  if (table) {
    // Rows that share a jsonName make one entry, under the first row's showName. Both lists grow
    // together, so one index serves both.
    for (const auto& row : table->items) {
      if (std::find(languageJsonList.begin(), languageJsonList.end(), row->jsonName) != languageJsonList.end())
        continue;
      languageJsonList.push_back(row->jsonName);
      languageNameList.push_back(row->showName);
    }
  }
  const int count = static_cast<int>(languageJsonList.size());

  int defaultIndex = 0;
  // The table's ids run one above the engine's language numbers: language 10 looks up row 11.
  const int systemId = static_cast<int>(engine::CurrentSystemLanguage()) + 1;
  if (auto row = table ? table->Getdefault_languageExcelItem(systemId) : nullptr) {
    auto it = std::find(languageJsonList.begin(), languageJsonList.end(), row->jsonName);
    defaultIndex = static_cast<int>(it - languageJsonList.begin());
  }

  int saved = EaseUse::GetGlobleData(GameSaveClass::SaveLanguage, defaultIndex);
  if (saved < 0 || saved >= count) saved = defaultIndex;  // not one of ours: as if never chosen
  // Index 1 is never selected, whether it was saved or came from the device's language; it falls
  // back to 0, in line with ChangeLanguage.
  languageIndex = saved == 1 ? 0 : saved;
  EaseUse::SetGlobleData(GameSaveClass::SaveLanguage, languageIndex);
  ApplyLanguage();
}

void CommonManager::ApplyLanguage() const {
  if (languageIndex < 0 || languageIndex >= static_cast<int>(languageJsonList.size())) return;
  auto& lookup = engine::LocalizationManager::Instance();
  const auto& name = languageJsonList[static_cast<std::size_t>(languageIndex)];
  if (lookup.HasLanguage(name)) lookup.SetCurrentLanguage(name);
}

// With five languages, +1 goes 0, 2, 3, 4 and back to 0, and -1 from 0 wraps to 4.
void CommonManager::ChangeLanguage(int step) {
  const int count = static_cast<int>(languageJsonList.size());
  int i = languageIndex + step;
  if (step == 1 && i == 1) {
    i = 2;
  } else if (step == -1 && i == 1) {
    i = 0;
  } else if (i < 0) {
    i = count - 1;
    if (i == 1) i = 0;  // the wrap may land on the stepped-over index too
  }
  if (i >= count) i = 0;
  // With an empty list the wrap above gives -1; this brings the index back to 0.
  if (i < 0) i = 0;
  languageIndex = i;
  ApplyLanguage();
  SendGameEvent<GameEvent::OnLanguageChange>();
  EaseUse::SetGlobleData(GameSaveClass::SaveLanguage, languageIndex);
}

bool CommonManager::GetNextBtnNeedInsert() const {
  const std::string value = HalcyController::GetOnlineParamsByKey("Insert_place");
  engine::Log::Info("Insert_place" + engine::Log::Excerpt(value));
  // Any text other than "0" switches it on, even "false".
  return !value.empty() && value != "0";
}

int CommonManager::GetInsertTime() const {
  const std::string value = HalcyController::GetOnlineParamsByKey("Insert_time");
  engine::Log::Info("Insert_time" + engine::Log::Excerpt(value));
  if (value.empty()) return kDefaultInsertTime;
  return WholeNumber(value).value_or(kDefaultInsertTime);
}

void CommonManager::InitABTest() {
  playerAB = EaseUse::GetGlobleData<std::string>(GameSaveClass::SavePlayerAB, "0");
  // "0" marks a player without a group. The draw happens once: the group is saved, and later runs
  // read it back without reporting it again.
  if (*playerAB == "0") {
    // The remote configuration's A/B weights take this place once it exists.
    const std::vector<std::string> weights = {"50", "50"};
    const int weightA = weights.empty() ? 50 : WholeNumber(weights.front()).value_or(50);
    // The draw runs from 0 to 99, so a weight of 50 gives A for 0 to 49 and B for the rest.
    const int draw = engine::Random::Range(0, 100);
    std::string group = draw < weightA ? "A" : "B";
    playerAB = group;
    AnalyticsController::SetABTest1GroupProperty(*playerAB);
    EaseUse::SetGlobleData(GameSaveClass::SavePlayerAB, *playerAB);
  }
  engine::Log::Info("PlayerAB " + *playerAB);
}
