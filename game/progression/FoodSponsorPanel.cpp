/*
 * Chooses the food of this offer, fills the popup and sends a single answer. Accept, run after the
 * ad, and Decline both end in Answer, with the food id or 0. Both first check IsClosing, and
 * Answer closes the window, so a later tap or ad result changes nothing.
 */
#include "game/progression/FoodSponsorPanel.h"

#include "config/GameTableManager.h"
#include "engine/Random.h"
#include "framework/audio/AudioManager.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/GlobalValues.h"
#include "game/progression/LocalText.h"
#include "game/progression/SceneLookup.h"
#include "game/progression/TaskManager.h"
#include "game/progression/ViewerFaces.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsController.h"

namespace {
constexpr int kOfferTextKey = 9011;
}

void FoodSponsorPanel::Inited() {
  PopupPanel::Inited();
  auto& tables = GameTableManager::Instance();
  auto& profile = GameMainManager::Instance();
  if (tables.foodEatConfig) {
    const auto& rows = tables.foodEatConfig->items;
    const int index = profile.FoodIndex();
    // An index outside the table, or no table, leaves foodId at 0.
    if (index >= 0 && index < static_cast<int>(rows.size())) foodId = rows[static_cast<std::size_t>(index)]->id;
  }
  // Called after the index was read, so this offer uses the value that stood when it opened.
  profile.FoodIndex(1);

  engine::GameObject* root = Root();
  const std::string picture = "Assets/Quobel/UI/GiftIcon/" + std::to_string(foodId) + ".png";
  SceneLookup::SetPicture(root, "bg/title/icon", picture, true);
  SceneLookup::SetPicture(root, "bg/icon", picture, true);
  SceneLookup::SetText(root, "bg/moneyTxt", GlobalValues::Text("FoodMoney", 1));
  if (tables.taskConfig && !tables.taskConfig->items.empty()) {
    const auto& rows = tables.taskConfig->items;
    // The upper bound is exclusive for whole numbers: with 5 rows this gives 0 to 4. The face
    // number below needs its + 1 for the same reason, to include the last face.
    const auto& asker = rows[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))];
    SceneLookup::SetText(root, "bg/title/des", LocalText::Format(kOfferTextKey, LocalText::Get(asker->name)));
  }
  SceneLookup::SetPicture(SceneLookup::Get<engine::Image>(root, "bg/title/headIcon"),
                          ViewerFaces::Path(engine::Random::Range(1, ViewerFaces::kSponsorCount + 1)));
  KorvoSDK::AudioManager::Instance().Play(KorvoSDK::AudioName::shiwuhuode);

  SceneLookup::OnClick(root, "bg/startCreateBtn", this, [this] {
    // Checked on the tap so that no ad starts while the window closes; Accept checks again because
    // the ad ends later.
    if (!IsClosing()) AdsController::PlayRewardAd(engine::Action::Bind(this, &FoodSponsorPanel::Accept), "领取食物", 0);
  });
  SceneLookup::OnClick(root, "black", this, [this] { Decline(); });
}

// The daily task counts only here, for a watched ad, and not for a refusal.
void FoodSponsorPanel::Accept() {
  if (IsClosing()) return;
  Answer(foodId);
  TaskManager::Instance().UpdateDailyTaskData(DailyTaskType::GetAdFood, 1);
}

void FoodSponsorPanel::Decline() {
  if (IsClosing()) return;
  Answer(0);
}

// Has no check of its own, so callers must test IsClosing first or the answer could be sent twice.
void FoodSponsorPanel::Answer(int id) {
  SendGameEvent<GameEvent::OnFoodSponsorClose>(id);
  CloseWindow();
  AnalyticsController::ChooseFoodEvent(id);
}
