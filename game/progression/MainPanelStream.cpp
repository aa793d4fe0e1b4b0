// The stream loop of the main screen: its start and the way to the workshops (StreamMaking),
// the eating show on the desk (EatingShow), the streamer's animations the desk items ask
// for, and the hand-over to the settlement.
#include "game/progression/MainPanel.h"

#include "config/GameTableManager.h"
#include "framework/panel/PanelController.h"
#include "game/progression/GameEndPanel.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/SceneLookup.h"
#include "services/analytics/AnalyticsController.h"

// --- nodes ------------------------------------------------------------------------------

void MainPanel::FindStreamNodes(const engine::GameObject* root) {
  using L = SceneLookup;
  desk = L::Get<engine::Transform>(root, "bg/deskNode/desk");
  dragHand = L::Get<engine::Transform>(root, "bg/deskNode/dragHand");
  dragTarget = L::Get<engine::Transform>(root, "bg/deskNode/pos");
  bubbleView = L::Get<engine::Transform>(root, "bg/bubbleView");
  taskNode = L::Get<engine::CanvasGroup>(root, "bg/taskNode");
  taskDesTxt = L::Get<engine::Text>(root, "bg/taskNode/des");
  taskMoneyTxt = L::Get<engine::Text>(root, "bg/taskNode/moneyDi/num");
  taskNameTxt = L::Get<engine::Text>(root, "bg/taskNode/Image (1)/name");
  taskCompleteNode = L::Get<engine::Transform>(root, "bg/taskCompleteNode");
  taskCompleteDesTxt = L::Get<engine::Text>(root, "bg/taskCompleteNode/des");
  taskCompleteMoneyTxt = L::Get<engine::Text>(root, "bg/taskCompleteNode/moneyDi/num");
  taskCompleteNameTxt = L::Get<engine::Text>(root, "bg/taskCompleteNode/Image (1)/name");
  taskCompleteTitle = L::Get<engine::Text>(root, "bg/taskCompleteNode/taskCompleteTitle");
  hintBubble = L::Object(root, "bg/BubbleItem");
}

// --- start and the workshops ------------------------------------------------------------

void MainPanel::StartLiveStream() {
  // A second start during a stream is dropped here, before BeginStream could reset the show that
  // is under way.
  if (streamActive) return;
  BeginStream(true);
}

// Marks the stream active, puts the guide away, clears the last show and only then hands over to
// the making phase. The caller checks streamActive; this method does not.
void MainPanel::BeginStream(bool withTransition) {
  streamActive = true;
  // A guide on the wall would point at the bottom bar the stream hides; it comes back on
  // the hub.
  if (SceneLookup::IsShown(pkGuide)) {
    SceneLookup::Show(pkGuide, false);
    guidesPending = true;
  }
  // The last show's state survives its End(), since EndLiveStream still reads the sponsor food id
  // from it, so it is cleared here at the next start.
  eatingShow.Reset();
  making.Begin(withTransition);
}

// The four make handlers share one pattern: report the choice to analytics, then leave for a
// workshop given by its registered name. The name is a plain string, so a change on the workshop's
// side is not caught by the compiler. Tea alone passes true as the second argument.
void MainPanel::OnClickMakeTea() {
  AnalyticsController::GameStartEvent(1);
  AnalyticsController::CreateProgressEvent(2, 0);
  making.LeaveForWorkshop("CreateQuobelPanel", true);
}

void MainPanel::OnClickMakeHam() {
  AnalyticsController::GameStartEvent(3);
  AnalyticsController::CreateProgressEvent(21, 0);
  making.LeaveForWorkshop("CreateHamburgerPanel", false);
}

void MainPanel::OnClickMakeThl() {
  AnalyticsController::GameStartEvent(8);
  AnalyticsController::CreateProgressEvent(51, 0);
  making.LeaveForWorkshop("CreateTangHuLuPanel", false);
}

void MainPanel::OnClickMakePizza() {
  AnalyticsController::GameStartEvent(4);
  making.LeaveForWorkshop("CreatePizzaPanel", false);
}

// --- the eating show --------------------------------------------------------------------

void MainPanel::StartEatShow() {
  // Outside a stream the call does nothing, so a late request cannot start a show after the
  // settlement has opened.
  if (streamActive) eatingShow.Start();
}

void MainPanel::OnDeskItemEnd(int index) {
  if (streamActive) eatingShow.OnDeskItemEnd(index);
}

void MainPanel::PlaceSponsorFood(int id) { eatingShow.PlaceSponsorFood(id); }

void MainPanel::OnSponsorFoodEaten() {
  // Eating reported while a game mode runs does not count towards the stream's show, even if the
  // stream is still active.
  if (!inMode && streamActive) eatingShow.OnSponsorFoodEaten();
}

void MainPanel::OnAdDrinkTaken() { eatingShow.OnAdDrinkTaken(); }

// --- the hand-over to the settlement ----------------------------------------------------

void MainPanel::EndLiveStream() {
  // Makes the end happen once: a repeated call finds the flag cleared and opens no second
  // settlement.
  if (!streamActive) return;
  // Cleared before the helpers are shut down, so a desk item that ends during the shutdown is
  // ignored by OnDeskItemEnd.
  streamActive = false;
  eatingShow.End();
  audience.EndStream();
  streamer.StopEffects();
  // Reads the id after eatingShow.End(), which therefore has to leave it in place.
  KorvoSDK::PanelController::Instance().Open<GameEndPanel>(eatingShow.SponsorFoodId());
  AnalyticsController::CompleteEvent(GameMainManager::Instance().CreateTeaNum(), 1);
}

// --- the streamer -----------------------------------------------------------------------

void MainPanel::PlayRoleAnim(std::string name, bool loop) {
  // During a mode the request is dropped whole, and the drag hand is left as it is too.
  if (inMode) return;
  // The live header's visibility tells the streamer whether the request comes during the live
  // look.
  streamer.PlayAsked(name, loop, SceneLookup::IsShown(liveNode));
  eatingShow.StopDragHand();
}

void MainPanel::PlayRoleEat(int foodId) {
  if (inMode) return;
  auto& tables = GameTableManager::Instance();
  // With no table loaded or no row for this food, nothing is played.
  if (auto row = tables.foodRestConfig ? tables.foodRestConfig->GetFoodrestaurantExcelItem(foodId) : nullptr)
    streamer.Eat(*row);
}
