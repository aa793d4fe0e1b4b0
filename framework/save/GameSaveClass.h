/*
 * Gathers fixed texts as compile-time constants, so that code reading a value and code writing it
 * share one spelling. There is no state and nothing to construct.
 */
#pragma once
// Names of the global save file's keys (each text equals its name) and of the streamer's
// animations.
namespace KorvoSDK {

// The text, not the constant's name, identifies a stored value. Changing a text means values saved
// under the old one are no longer found, while renaming only the constant leaves saves intact. Two
// keys must not share a text, or they would share one value.
class GameSaveClass {
 public:
  // Player profile.
  static constexpr const char* SavePlayerName = "SavePlayerName";
  static constexpr const char* SaveLiveLevel = "SaveLiveLevel";
  static constexpr const char* SavePlayerMoney = "SavePlayerMoney";
  static constexpr const char* SaveUnlockList = "SaveUnlockList";
  static constexpr const char* SaveExp = "SaveExp";
  static constexpr const char* SaveDressList = "SaveDressList";
  static constexpr const char* SavePlayBakeryNum = "SavePlayBakeryNum";
  static constexpr const char* SavePlayTimeDay = "SavePlayTimeDay";
  static constexpr const char* SaveLateAddMoney = "SaveLateAddMoney";
  static constexpr const char* SaveCreateTeaNum = "SaveCreateTeaNum";
  static constexpr const char* SaveBakeryWorkNum = "SaveBakeryWorkNum";
  static constexpr const char* SaveHasPraised = "SaveHasPraised";
  static constexpr const char* SaveFoodIndex = "SaveFoodIndex";
  static constexpr const char* SaveLiveNum = "SaveLiveNum";
  static constexpr const char* SaveOtherConfigId = "SaveOtherConfigId";
  static constexpr const char* SavePkNum = "SavePkNum";
  static constexpr const char* SaveKiromaSeeAdsNum = "SaveKiromaSeeAdsNum";
  static constexpr const char* SaveCompleteGameNum = "SaveCompleteGameNum";
  static constexpr const char* SavePkGiftNum = "SavePkGiftNum";
  static constexpr const char* SavePkGiftTimes = "SavePkGiftTimes";
  // Task state.
  static constexpr const char* SaveDailyTaskDict = "SaveDailyTaskDict";
  // A key says nothing about the type of its value. Callers of EaseUse choose it through the
  // template argument, so reads and writes of one key have to agree on it.
  static constexpr const char* SaveLifeTaskDict = "SaveLifeTaskDict";
  static constexpr const char* SaveCurrentLifeTaskId = "SaveCurrentLifeTaskId";
  static constexpr const char* SaveBubbleTaskList = "SaveBubbleTaskList";
  static constexpr const char* SaveBubbleTaskId = "SaveBubbleTaskId";
  // Start-up.
  static constexpr const char* SaveLanguage = "SaveLanguage";
  static constexpr const char* SavePlayerAB = "SavePlayerAB";

  // Streamer animations.
  static constexpr const char* roleOpenMouseAnim = "open_mouth";
  // Animation texts differ from their constants' names, so the two cannot be swapped: this one is
  // "drink", not "roleDrinkAnim".
  static constexpr const char* roleDrinkAnim = "drink";
  static constexpr const char* roleIdleAnim = "idle";
  static constexpr const char* roleHappyAnim = "happy";
};

}  // namespace KorvoSDK
