/*
 * Answers the loading animation's events: it swaps the shown picture and finally replaces the
 * loading screen with the main one.
 */
#include "game/progression/LoadingPanelAnim.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Random.h"
#include "engine/anim/AnimationEventHandlers.h"
#include "engine/assets/Texture2D.h"
#include "framework/StringUtility.h"
#include "framework/panel/PanelController.h"
#include "framework/resource/Loader.h"
#include "game/progression/MainPanel.h"
#include "services/analytics/AnalyticsController.h"

namespace {

std::string IconPath(int index) { return KorvoSDK::StringUtility::Format(LoadingPanelAnim::kIconPath, index); }

}  // namespace

void LoadingPanelAnim::OnChangeIcon() {
  // Starting from the last index makes the loop draw at least once, and it draws again on a
  // repeat: after 3, another 3 is rejected. With a single picture to choose from it could never
  // end.
  int index = lastIconIndex;
  while (index == lastIconIndex) index = engine::Random::Range(1, kIconCount + 1);
  lastIconIndex = index;
  auto* sprite = ResourceFramework::Loader::LoadAsset<engine::Sprite>(IconPath(index));
  if (auto* image = icon.Get()) {
    image->sprite = sprite;
    // After the sprite is set, since the size comes from it.
    image->SetNativeSize();
  }
}

void LoadingPanelAnim::OnCloseLoading() {
  auto& panels = KorvoSDK::PanelController::Instance();
  panels.Close("LoadingPanel");
  panels.Open<MainPanel>();
  AnalyticsController::UploadLoadingOverEvent(0);
}

void LoadingPanelAnim::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<LoadingPanelAnim>("LoadingPanelAnim")
      .Field("icon", &LoadingPanelAnim::icon)
      .Field("lastIconIndex", &LoadingPanelAnim::lastIconIndex);
  auto& events = engine::AnimationEventHandlers::Instance();
  events.Register("OnChangeIcon", &LoadingPanelAnim::OnChangeIcon);
  events.Register("OnCloseLoading", &LoadingPanelAnim::OnCloseLoading);
}
