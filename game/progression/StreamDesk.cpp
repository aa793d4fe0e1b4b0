/*
 * Puts the food and drinks of a stream on the desk, flies in the sponsored food and runs the hand
 * that teaches dragging. Items are parented to the desk after its own fixed children, and Clear
 * relies on that order to tell the two apart. Slots are looked up by name each time, and a
 * position is copied from the slot rather than the item being parented to it. The sponsored food
 * starts under the panel and joins the desk only when its flight completes.
 */
#include "game/progression/StreamDesk.h"

#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/GameAssetPath.h"
#include "game/progression/DeskFood.h"
#include "game/progression/DeskStreamer.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/MainPanel.h"
#include "game/progression/SceneLookup.h"

namespace {

constexpr float kDeskScale = 0.3f;
constexpr float kPizzaScale = 0.4f;
constexpr float kSponsorFlight = 1;
constexpr int kAdCupCount = 10;

}  // namespace

engine::Transform* StreamDesk::Slot(const std::string& slot) const {
  engine::Transform* table = panel.desk.Get();
  if (!table) return nullptr;
  engine::GameObject* node = table->gameObject()->Find(slot);
  return node ? node->transform() : nullptr;
}

engine::Transform* StreamDesk::IndexSlot(int index) const { return Slot("pos" + std::to_string(index)); }

engine::GameObject* StreamDesk::Place(engine::GameObject* item, const std::string& slot, float scale) {
  if (!item) return nullptr;
  // Slot and item are both children of the desk, so local positions can be copied directly. If the
  // slot is not found, the item stays where it was created but is still shown.
  if (engine::Transform* place = Slot(slot)) item->transform()->SetLocalPosition(place->localPosition());
  // A scale of 0 keeps the item's own size, which the skewer copy in PlaceItems uses.
  if (scale > 0) item->transform()->SetLocalScale({scale, scale, 1});
  item->SetActive(true);
  return item;
}

void StreamDesk::StartOnDesk(engine::GameObject* item, int index) {
  // Items without a DeskFood component are left alone; the others learn their desk index, 1 for
  // "pos1" and 2 for "pos2".
  if (auto* food = item->GetComponent<DeskFood>()) {
    food->StartOnDesk();
    food->SetDeskIndex(index);
  }
}

engine::GameObject* StreamDesk::PlaceCupCopy(const std::string& slot, int index) {
  engine::GameObject* cup = GameMainManager::Instance().createCupNode.Get();
  engine::Transform* table = panel.desk.Get();
  if (!cup || !table) return nullptr;
  engine::GameObject* copy = Place(engine::Instantiate(*cup, table->gameObject()), slot, kDeskScale);
  StartOnDesk(copy, index);
  return copy;
}

void StreamDesk::PlaceItems() {
  auto& profile = GameMainManager::Instance();
  engine::Transform* table = panel.desk.Get();
  PlaceCupCopy("pos1", 1);
  // The first stream gets two drinks whatever was made. Without a desk the call below places
  // nothing either, as PlaceCupCopy checks for it.
  if (profile.LiveNum() == 1 || !table) {
    PlaceCupCopy("pos2", 2);
    return;
  }
  engine::GameObject* second = nullptr;
  // Each case fills "pos2" only if the matching food was made. Pizza and ham are shown by a
  // separate display prefab, while the skewer is a copy of the made node itself.
  switch (profile.GetLiveType()) {
    case 0:
      if (profile.createPizzaNode)
        second = Place(SceneLookup::TryInstantiate(KorvoSDK::GameAssetPath::PizzaShowItem, table), "pos2", kPizzaScale);
      break;
    case 1:
      if (auto* skewer = profile.createTHLNode.Get())
        second = Place(engine::Instantiate(*skewer, table->gameObject()), "pos2", 0);
      break;
    case 2:
      if (profile.createHam)
        second = Place(SceneLookup::TryInstantiate(KorvoSDK::GameAssetPath::HamShowItem, table), "pos2", kDeskScale);
      break;
    default: break;
  }
  // Reached for an unknown live type, a food that was not made or a prefab that could not be
  // created, so "pos2" falls back to a second drink.
  if (!second) {
    PlaceCupCopy("pos2", 2);
    return;
  }
  StartOnDesk(second, 2);
}

void StreamDesk::PlaceBonusCup() {
  engine::Transform* table = panel.desk.Get();
  if (!table) return;
  // The + 1 brings the last cup into the draw, as the range leaves out its upper end: the paths
  // run from AdQuobel1 to AdQuobel10.
  const std::string path = "Assets/Quobel/Prefabs/CupPrefabs/AdQuobel" +
                           std::to_string(engine::Random::Range(1, kAdCupCount + 1)) + ".prefab";
  engine::GameObject* cup = Place(SceneLookup::TryInstantiate(path, table), "pos3", kDeskScale);
  if (!cup) return;
  if (auto* bonus = cup->GetComponent<DeskCup>()) bonus->AdInit(MainPanel::kBonusCupIndex);
}

bool StreamDesk::BringSponsorFood(int id, int index) {
  engine::Transform* slot = IndexSlot(index);
  engine::GameObject* food = SceneLookup::TryInstantiate(
      "Assets/Quobel/Prefabs/Food/Food" + std::to_string(id) + ".prefab", panel.panelTransform.Get());
  if (!food || !slot) {
    // The food may exist although its slot does not; it is destroyed here so that it does not stay
    // behind on the panel.
    if (food) engine::Destroy(food);
    return false;
  }
  // Switched off only after the checks above, so a failed call leaves the streamer's colliders
  // untouched.
  streamer.SetColliders(false);
  food->transform()->SetLocalPosition({});
  food->SetActive(true);
  // A handle rather than a pointer goes into the callback, because the food may be destroyed
  // during the one-second flight.
  engine::Handle<engine::GameObject> flying = food;
  engine::DOMove(food->transform(), slot->position(), kSponsorFlight)
      ->OnComplete(engine::Action::Lambda(&panel, [this, flying, index] {
        // Comes before the early return, so the colliders are back on even if the food or the desk
        // has gone in the meantime.
        streamer.SetColliders(true);
        engine::GameObject* item = flying.Get();
        engine::Transform* table = panel.desk.Get();
        if (!item || !table) return;
        item->SetParent(table->gameObject(), true);
        // The first place after the desk's own children, which keeps the food within the range
        // that Clear removes.
        item->SetSiblingIndex(MainPanel::kDeskFixedChildren);
        if (engine::Transform* place = IndexSlot(index)) item->transform()->SetLocalPosition(place->localPosition());
      }));
  return true;
}

void StreamDesk::Clear() {
  engine::Transform* table = panel.desk.Get();
  if (!table) return;
  engine::GameObject* items = table->gameObject();
  // Counting down keeps the remaining indexes valid while children go. With 5 fixed children and 8
  // in all, it destroys 7, 6 and 5 and stops.
  for (int i = items->ChildCount() - 1; i >= MainPanel::kDeskFixedChildren; --i) engine::Destroy(items->GetChild(i));
}

void StreamDesk::LoopDragHand() {
  engine::Transform* hand = panel.dragHand.Get();
  engine::Transform* target = panel.dragTarget.Get();
  if (!hand || !target) return;
  hand->gameObject()->SetActive(true);
  // Ends an earlier loop first, otherwise two sequences would pull the same hand about.
  if (auto* running = dragHandLoop.Get()) running->Kill();
  auto* loop = engine::Tweens::NewSequence()->SetLink(&panel);
  // One round lasts 2 seconds: 0.3 of rest and 1.7 of movement. Restart then puts the hand back at
  // its starting point.
  loop->AppendInterval(0.3f);
  loop->Append(engine::DOLocalMove(hand, target->localPosition(), 1.7f));
  loop->SetLoops(-1, engine::LoopType::Restart);
  dragHandLoop = loop;
}

void StreamDesk::StopDragHand() {
  engine::Tweens::KillKept(dragHandLoop);
  SceneLookup::Show(panel.dragHand, false);
}
