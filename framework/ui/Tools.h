#pragma once
// Small shared services of the screens: the repeating interval that every game-side delay
// goes through, floating tips, the flying coins, the gray UI material, vibration, the store
// page and links, and time formatting.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Math.h"
#include "engine/NativeBridge.h"
#include "engine/assets/AssetTypes.h"
#include "engine/tween/Tween.h"

namespace engine {
class Component;
}

namespace KorvoSDK {

class Tools {
 public:
  static constexpr const char* kGameTipsPath = "Assets/Quobel/Prefabs/Windows/GameTips.prefab";
  static constexpr const char* kFlyCoinPath = "Assets/Quobel/Prefabs/Main/FlyCoinPanel.prefab";
  static constexpr const char* kGrayMaterialPath = "Assets/GameMain/Material/UIGray.mat";
  static constexpr const char* kTipsLayerPath = "CanvasRoot/CanvasTips";

  engine::Handle<engine::Material> uiGrayMaterial;
  // The maker's native tools object, made when sharing first asks for it.
  std::optional<engine::NativeClass> toolManagerObject;
  bool isInit = false;
  // The player's vibration switch; the game points it at its profile at start-up. On
  // until then, as the profile is on every launch.
  std::function<bool()> vibrationSwitch;

  // --- used by the game -----------------------------------------------------------------
  // Calls `repeat` at the end of each of `repeatCount` loops of `interval` seconds (and at
  // once when invokeFirst), `end` together with the last; 0 calls only `end` after one
  // interval; a negative count repeats (and ends) at every loop forever. Kill the tween
  // to cancel.
  engine::Tween* RepeatInterval(bool invokeFirst, int repeatCount, float interval, engine::Action repeat,
                                engine::Action end);
  void ShowGameTips(int key);
  void ShowGameTips(int key, int number);
  void ShowFlyCoin(int amount, std::optional<engine::Vector3> start, int coins);
  engine::Material* GetUIGray();
  void DoVibrator(std::int64_t milliseconds);
  static std::string ToTimeMinuteFormat(int seconds);
  void OpenAppStore(const std::string& unused = "");
  void OpenURL(const std::string& url);

  // --- not called by the game -----------------------------------------------------------
  static std::string ToTimeFormat(int seconds);
  static std::string ToDayTime(int seconds);
  static std::string GetUTCTime();
  static std::int64_t GetSubSeconds(std::int64_t ticks);
  static float StringToFloat(float defaultValue, const std::string& text);
  void CopyString(const std::string& text);
  static std::string GetTextForStreamingAssets(const std::string& path);
  // Empties a raycaster's cached hit list.
  template <class Hit>
  static void ClearRaycastResults(std::vector<Hit>& raycastResults) {
    raycastResults.clear();
  }
  void ShareSprite(const std::string& a, const std::string& b, const std::string& c);
  bool RequestAndroidPermission(const std::string& permission, int version);
  void ScanFile(const std::vector<std::string>& paths);
  bool checkIDFA();
  bool CheckIphone() { return false; }
  void Log() {}
  void OpenRealNamePanel() {}
  void openIDFA() {}
  void PraiseRewardCallBack() {}
  void openPraise() {}
};

}  // namespace KorvoSDK
