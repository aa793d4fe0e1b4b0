#pragma once
// The hub's own screens over the booted game: a returning player on the main screen, with
// helpers to open a screen by class, reach its nodes and read what they show.
#include <string>
#include <typeinfo>

#include "StreamRoomFixture.h"
#include "UiInput.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/save/EaseUse.h"

namespace testing_support {

class HubScreensTest : public StreamRoomTest {
 protected:
  // A returning player at the given level with coins, streams behind them.
  void LaunchReturning(int level = 3, int money = 0, int liveNum = 3) {
    PlantSave([=] {
      KorvoSDK::EaseUse::SetGlobleData("SaveLiveLevel", level);
      KorvoSDK::EaseUse::SetGlobleData("SaveLiveNum", liveNum);
      KorvoSDK::EaseUse::SetGlobleData("SaveCreateTeaNum", liveNum);
      KorvoSDK::EaseUse::SetGlobleData("SavePlayerMoney", money);
      // Rated already: the rating prompt stays away from the hub.
      KorvoSDK::EaseUse::SetGlobleData("SaveHasPraised", true);
    });
    Launch();
  }
  template <class T>
  bool IsOpen() const {
    return Panels().IsOpenPanel(engine::ShortTypeName(typeid(T)));
  }
  // The object at `path` of an open screen's layout.
  engine::GameObject* In(const std::string& panel, const std::string& path) const {
    engine::GameObject* root = Layout(panel);
    return root ? (path.empty() ? root : root->Find(path)) : nullptr;
  }
  static bool Shown(const engine::GameObject* node) { return node && node->activeInHierarchy(); }
  static std::string Picture(const engine::GameObject* node) {
    auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
    return image && image->sprite ? image->sprite->name() : "";
  }
  static std::string TextOf(const engine::GameObject* node) {
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "";
  }
  // Lets flying coins land.
  void LandCoins() { RunFor(3.0); }
};

}  // namespace testing_support
