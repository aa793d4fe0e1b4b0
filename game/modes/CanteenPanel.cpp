/*
 * Fills two belts from the food table, moves them every frame and keeps the player's choice in
 * chosenIds. A tap on a belt item arrives as an event and puts a copy of the dish on the plate
 * while the item itself is hidden; a tap on the copy undoes both. Total, counter and buy button
 * are worked out again from chosenIds after each change. An accepted purchase sets bought, which
 * freezes the plate, and the ids are then handed to CanteenEatPanel.
 */
#include "game/modes/CanteenPanel.h"

#include <algorithm>

#include "config/GameTableManager.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/tween/TransformTweens.h"
#include "framework/EventCenter.h"
#include "framework/audio/AudioManager.h"
#include "framework/panel/PanelController.h"
#include "game/modes/CanteenEatPanel.h"
#include "game/modes/CanteenFoodItem.h"
#include "game/modes/FoodType.h"
#include "game/modes/ModeScreens.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/SceneLookup.h"
#include "services/analytics/AnalyticsController.h"

namespace {

constexpr float kPlateFlight = 0.5f;
constexpr float kBackToBelt = 0.3f;
constexpr float kPopupTime = 0.3f;
constexpr int kGameStartCanteen = 5;

void MoveX(engine::GameObject* object, float dx) {
  engine::Transform* t = object->transform();
  engine::Vector3 p = t->localPosition();
  t->SetLocalPosition({p.x + dx, p.y, p.z});
}

float X(engine::GameObject* object) { return object->transform()->localPosition().x; }

void SetX(engine::GameObject* object, float x, float y) {
  engine::Transform* t = object->transform();
  t->SetLocalPosition({x, y, t->localPosition().z});
}

}  // namespace

void CanteenPanel::OnInit() {
  PanelPath = kLayoutPath;
  panelOrder = KorvoSDK::PanelOrder::CanvasUI;
}

// OnChooseFood is how belt items reach the panel, as they hold no pointer to it. Both listeners
// are removed again in OnDestroy and the pairs must stay matched.
void CanteenPanel::Awake() {
  KorvoSDK::EventCenter::AddListener(GameEvent::OnChooseFood, this, &CanteenPanel::AddToPlate);
  KorvoSDK::EventCenter::AddListener(GameEvent::OnMoneyChange, this, &CanteenPanel::RefreshMoney);
}

void CanteenPanel::OnDestroy() {
  KorvoSDK::EventCenter::RemoveListener(GameEvent::OnChooseFood, this, &CanteenPanel::AddToPlate);
  KorvoSDK::EventCenter::RemoveListener(GameEvent::OnMoneyChange, this, &CanteenPanel::RefreshMoney);
}

void CanteenPanel::Inited() {
  PanelBase::Inited();
  // The handles have to be found before BuildBelts, which adds no items at all if either food belt
  // is missing.
  FindNodes();
  engine::GameObject* root = panelTransform->gameObject();
  SceneLookup::OnClick(root, "bg/buyBtn", this, [this] { OnClickBuy(); });
  SceneLookup::OnClick(root, "bg/closeNeedMoneyBtn", this, [this] { CloseNeedMoney(); });
  SceneLookup::OnClick(root, "bg/returnBtn", this, [this] { OnClickReturn(); });
  SceneLookup::OnClick(root, "bg/needMoneyNode/goWorkBtn", this, [this] { OnClickGoWork(); });
  BuildBelts();
}

void CanteenPanel::FindNodes() {
  using L = SceneLookup;
  engine::GameObject* root = panelTransform->gameObject();
  belt1Strips = L::Object(root, "bg/conveyor/conveyor1");
  belt2Strips = L::Object(root, "bg/conveyor/conveyor2");
  belt1Foods = L::Object(root, "bg/conveyor/food1");
  belt2Foods = L::Object(root, "bg/conveyor/food2");
  plate = L::Object(root, "bg/plate");
  needMoneyNode = L::Object(root, "bg/needMoneyNode");
  buyBtn = L::Get<engine::Button>(root, "bg/buyBtn");
  buyImage = L::Get<engine::Image>(root, "bg/buyBtn");
  closeNeedMoneyBtn = L::Get<engine::Button>(root, "bg/closeNeedMoneyBtn");
  priceText = L::Get<engine::Text>(root, "bg/buyBtn/price");
  countText = L::Get<engine::Text>(root, "bg/Image (1)/getNum");
  moneyText = L::Get<engine::Text>(root, "bg/moneyNode/num");
}

void CanteenPanel::BuildBelts() {
  chosenIds.clear();
  chosenItems.clear();
  auto& tables = GameTableManager::Instance();
  engine::GameObject* belts[] = {belt1Foods.Get(), belt2Foods.Get()};
  if (tables.foodRestConfig && belts[0] && belts[1]) {
    for (const auto& row : tables.foodRestConfig->items) {
      // A location of 0 keeps a dish off the belts, 1 puts it on belt 1 and any other value on
      // belt 2.
      if (!row || row->eatLocation == 0) continue;
      const int belt = row->eatLocation == 1 ? 1 : 2;
      // The item is created directly under its belt because Init reads its sibling index to find
      // the neighbour it stands beside.
      engine::GameObject* item = SceneLookup::TryInstantiate(kItemPath, belts[belt - 1]->transform());
      if (auto* food = item ? item->GetComponent<CanteenFoodItem>() : nullptr) food->Init(row->id, belt);
    }
  }
  RefreshMoney();
  RefreshPlate();
  GameMainManager::Instance().CreateTeaNum(0);
  AnalyticsController::GameStartEvent(kGameStartCanteen);
  AnalyticsController::CanteenProgressEvent(41, 0);
}

void CanteenPanel::Update() { MoveBelts(); }

void CanteenPanel::MoveBelts() {
  engine::GameObject* strips1 = belt1Strips.Get();
  engine::GameObject* strips2 = belt2Strips.Get();
  engine::GameObject* foods1 = belt1Foods.Get();
  engine::GameObject* foods2 = belt2Foods.Get();
  if (!strips1 || !strips2 || !foods1 || !foods2) return;
  // Scaled by frame time, so the speed does not depend on the frame rate: at 200 units per second,
  // a frame of 0.02 s moves everything by 4.
  const float step = beltSpeed * engine::Time::deltaTime();
  const float halfScreen = static_cast<float>(engine::Screen::width()) / 2;

  const int strips = std::min(strips1->ChildCount(), strips2->ChildCount());
  for (int i = 0; i < strips; ++i) {
    MoveX(strips1->GetChild(i), step);
    MoveX(strips2->GetChild(i), -step);
  }
  // The wrapping works with exactly the children 0, 1 and 2, kept in order from left to right on
  // both belts; with fewer strips they move but do not wrap.
  if (strips >= 3) {
    // Belt 1 runs right, so its rightmost strip leaves first. On a screen 1080 wide the limit is
    // 1003 + 540 = 1543; with strip 0 then at -463, the strip goes to -1466 and becomes the first
    // child.
    if (engine::GameObject* last = strips1->GetChild(2); X(last) >= stripWidth + halfScreen) {
      SetX(last, X(strips1->GetChild(0)) - stripWidth, last->transform()->localPosition().y);
      last->SetAsFirstSibling();
    }
    if (engine::GameObject* first = strips2->GetChild(0); X(first) <= -halfScreen - stripWidth) {
      engine::GameObject* end = strips2->GetChild(2);
      // The new place is taken from the neighbour and not from a fixed number, so a strip that
      // overshot the limit in a long frame still joins without a gap.
      SetX(first, X(end) + stripWidth, end->transform()->localPosition().y);
      first->SetAsLastSibling();
    }
  }

  for (int i = 0; i < foods1->ChildCount(); ++i) MoveX(foods1->GetChild(i), step);
  for (int i = 0; i < foods2->ChildCount(); ++i) MoveX(foods2->GetChild(i), -step);
  // Child 0 is the item furthest ahead on either belt, so it alone is checked, and one item per
  // belt can go round in a frame. Multiplying by the direction turns both ends into one test: on
  // belt 2, x = -610 gives 610, which is past kItemWrap.
  auto wrap = [](engine::GameObject* foods, int direction) {
    if (foods->ChildCount() < 2) return;
    engine::GameObject* first = foods->GetChild(0);
    if (direction * X(first) < kItemWrap) return;
    engine::GameObject* last = foods->GetChild(foods->ChildCount() - 1);
    auto* own = first->GetComponent<CanteenFoodItem>();
    auto* end = last->GetComponent<CanteenFoodItem>();
    // Half of each width, centre to centre. On belt 1, with widths 100 and 120 and the last item
    // at -900, the first one goes to -900 - 110 = -1010.
    const float gap = (end ? end->GetSizeX() / 2 : 0) + (own ? own->GetSizeX() / 2 : 0);
    SetX(first, X(last) - direction * gap, last->transform()->localPosition().y);
    // Moving the item to the end of the children makes the next one the leader for the following
    // frame.
    first->SetAsLastSibling();
  };
  wrap(foods1, 1);
  wrap(foods2, -1);
}

int CanteenPanel::PlateLimit() const { return ModeScreens::AllShow() ? kAllShowPlateSize : kPlateSize; }

void CanteenPanel::AddToPlate(CanteenFoodItem* item) {
  engine::GameObject* places = plate.Get();
  // Nothing is taken once the plate is paid for or full.
  if (!item || bought || !places || static_cast<int>(chosenIds.size()) >= PlateLimit()) return;
  // A dish is taken only onto a free place; without one the tap changes nothing.
  engine::GameObject* place = nullptr;
  // A place is free when it has no child, so a dish put back leaves a hole that the next one
  // fills.
  for (int i = 0; i < places->ChildCount() && !place; ++i)
    if (places->GetChild(i)->ChildCount() == 0) place = places->GetChild(i);
  if (!place) return;

  engine::GameObject* belt = item->gameObject();
  // Read in world space before the item is hidden; the copy starts here although its parent is the
  // place on the plate.
  const engine::Vector3 from = item->dish ? item->dish->transform()->position() : belt->transform()->position();
  belt->SetActive(false);
  chosenItems.push_back(item);
  chosenIds.push_back(item->id);

  if (engine::GameObject* copy =
          SceneLookup::TryInstantiate(CanteenFoodItem::DishTemplate(item->id), place->transform())) {
    copy->transform()->SetPosition(from);
    // The plated copy is only for show, so its eating behaviour is switched off as on the belt.
    if (auto* eat = copy->GetComponent<FoodType>()) eat->SetEnabled(false);
    auto* button = copy->AddComponent<engine::Button>();
    // The button keeps handles instead of raw pointers, because the tap comes later and
    // RemoveFromPlate checks whether each object still exists.
    engine::Handle<CanteenFoodItem> beltItem = item;
    engine::Handle<engine::GameObject> plated = copy;
    button->onClick.AddLambda(this, [this, beltItem, plated] { RemoveFromPlate(beltItem, plated); });
    // The link ends the flight together with the copy, which the player may tap away before it
    // lands.
    engine::DOMove(copy->transform(), place->transform()->position(), kPlateFlight)->SetLink(copy);
  }
  RefreshPlate();
}

void CanteenPanel::RemoveFromPlate(engine::Handle<CanteenFoodItem> item, engine::Handle<engine::GameObject> copy) {
  if (bought) return;
  KorvoSDK::AudioManager::Instance().Play(KorvoSDK::AudioName::xuanze);
  if (CanteenFoodItem* belt = item.Get()) {
    // Only the first match is erased. If the ids were 4, 7, 4, removing a 4 would leave 7, 4 and
    // take off the price of one dish, not two.
    if (auto at = std::find(chosenIds.begin(), chosenIds.end(), belt->id); at != chosenIds.end()) chosenIds.erase(at);
    std::erase(chosenItems, item);
    engine::GameObject* back = belt->gameObject();
    // The hidden item stayed a child of its belt and was moved along with the others, so it
    // reappears in its own place in the row, growing from nothing.
    back->SetActive(true);
    back->transform()->SetLocalScale({0, 0, 0});
    engine::DOScale(back->transform(), 1.0f, kBackToBelt);
  }
  if (engine::GameObject* plated = copy.Get()) engine::Destroy(plated);
  RefreshPlate();
}

// Added up afresh from the table each time, so no running sum can drift from the plate. Prices of
// 20, 35 and 50 give 105; an id without a row adds nothing.
int CanteenPanel::PlateTotal() const {
  int total = 0;
  for (int id : chosenIds) {
    if (auto row = FoodType::RowOf(id)) total += row->eatMoney;
  }
  return total;
}

void CanteenPanel::RefreshPlate() {
  if (auto* text = countText.Get()) text->SetText(std::to_string(chosenIds.size()) + "/3");
  if (auto* text = priceText.Get()) text->SetText(std::to_string(PlateTotal()));
  // The button normally goes live with the third dish; in the AllShow case the count does not
  // matter. After a purchase it is dead in both cases.
  ModeScreens::SetButtonLive(buyBtn.Get(),
                             !bought && (ModeScreens::AllShow() || static_cast<int>(chosenIds.size()) >= kPlateSize));
}

void CanteenPanel::RefreshMoney() {
  if (auto* text = moneyText.Get()) text->SetText(std::to_string(GameMainManager::Instance().PlayerMoney()));
}

void CanteenPanel::OnClickBuy() {
  if (bought) return;
  // The total is what the plated dishes cost, whatever a label shows.
  const int total = PlateTotal();
  auto& profile = GameMainManager::Instance();
  // Having exactly the total is enough: with a total of 105, 105 coins buy and 104 open the popup,
  // leaving the plate as it was.
  if (profile.PlayerMoney() < total) {
    if (auto* popup = needMoneyNode.Get()) engine::DOScale(popup->transform(), 1.0f, kPopupTime);
    if (auto* close = closeNeedMoneyBtn.Get()) close->gameObject()->SetActive(true);
    return;
  }
  // Set before RefreshPlate so that the refresh disables the button, and before the payment so
  // that a second tap cannot pay again.
  bought = true;
  RefreshPlate();
  AnalyticsController::CanteenProgressEvent(42, 0);
  profile.ChangeMoney(-total);
  // The spending is reported with the payment, dish by dish.
  for (int id : chosenIds)
    if (auto row = FoodType::RowOf(id)) AnalyticsController::CostMoneyEvent(row->id, row->eatMoney, row->SlotID);
  // The callback owns its copy of the ids, since it closes this panel before it opens the eating
  // scene with them.
  const std::vector<int> dishes = chosenIds;
  profile.ShowJumpPanel(engine::Action::Lambda(this, [dishes] {
    auto& panels = KorvoSDK::PanelController::Instance();
    panels.Close("CanteenPanel");
    panels.Open<CanteenEatPanel>(dishes);
  }));
}

void CanteenPanel::CloseNeedMoney() {
  if (auto* close = closeNeedMoneyBtn.Get()) close->gameObject()->SetActive(false);
  if (auto* popup = needMoneyNode.Get()) engine::DOScale(popup->transform(), 0.0f, kPopupTime);
}

void CanteenPanel::OnClickGoWork() {
  // The popup vanishes at once here, unlike in CloseNeedMoney, where it shrinks.
  if (auto* popup = needMoneyNode.Get()) popup->transform()->SetLocalScale({0, 0, 0});
  AnalyticsController::CanteenQuitEvent("去打工");
  GameMainManager::Instance().ShowJumpPanel(engine::Action::Lambda(this, [this] {
    // The canteen is closed and its closing announced before the bakery opens.
    OnClickReturn();
    ModeScreens::OpenBakery();
  }));
}

void CanteenPanel::OnClickReturn() {
  KorvoSDK::PanelController::Instance().Close("CanteenPanel");
  SendGameEvent<GameEvent::OnCanteenClose>();
}
