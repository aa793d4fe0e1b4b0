#pragma once
// The game's common start-up: the save store, the tables, the task state and the player
// profile in that order, then the display language. Also the language list of the
// settings screen and the two interstitial switches of the online parameters.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/SingleTon.h"

class CommonManager : public KorvoSDK::SingleTon<CommonManager>, public std::enable_shared_from_this<CommonManager> {
 public:
  static constexpr int kDefaultInsertTime = 45;

  // Once, first thing in the engine's start-up; everything here is synchronous.
  void Init();

  // Builds the language list and selects the saved language, else the device's.
  void InitLanguage();
  // +1 or -1: the next or previous language; the language at index 1 is stepped over.
  void ChangeLanguage(int step);
  // An extra interstitial on the workshops' next buttons.
  bool GetNextBtnNeedInsert() const;
  // Seconds between interstitials.
  int GetInsertTime() const;
  void InitABTest();
  const std::optional<std::string>& PlayerAB() const { return playerAB; }

  std::vector<std::string> languageJsonList;
  std::vector<std::string> languageNameList;
  int languageIndex = 0;

 private:
  void ApplyLanguage() const;

  std::optional<std::string> playerAB;
};
