/*
 * Runs two independent chains of bites, one per side, on timers of the owner passed to Init.
 * ScheduleBite waits and calls Bite, Bite sends a piece of the first unfinished dish to the mouth,
 * and the landed piece returns through OnPkEat, which schedules the next. A chain ends when Bite
 * finds nothing left and sets the side's done flag. The calls must come in the order Init,
 * PlaceFoods, Start, since the rows and the owner come from Init and Start pops in what PlaceFoods
 * stored.
 */
#include "game/modes/PKEatPhase.h"

#include <algorithm>

#include "config/GameTableManager.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/tween/TransformTweens.h"
#include "framework/StringUtility.h"
#include "framework/audio/AudioManager.h"
#include "game/modes/CanteenFoodItem.h"
#include "game/modes/ModeScreens.h"
#include "game/progression/SceneLookup.h"

namespace {

constexpr const char* kIdle = "idle";
// The pause between a landed bite and the next: 2 or 3 whole seconds.
constexpr int kMinPause = 2;
constexpr int kMaxPause = 3;

}  // namespace

// Without a table, a row or a positive id the list is empty; that side then places nothing and is
// done at its first Bite.
std::vector<int> PKEatPhase::OpponentFoods(int otherConfigId) {
  auto& tables = GameTableManager::Instance();
  auto row = tables.pkgameConfig ? tables.pkgameConfig->GetPKgameExcelItem(otherConfigId) : nullptr;
  std::vector<int> ids;
  if (!row) return ids;
  for (int id : KorvoSDK::StringUtility::StringToIntArray(row->Eatfood).value_or(std::vector<int>{}))
    if (id > 0) ids.push_back(id);
  return ids;
}

void PKEatPhase::Init(engine::Component* owner, Side mine, Side other) {
  owner_ = owner;
  mine_ = std::move(mine);
  other_ = std::move(other);
}

void PKEatPhase::PlaceFoods(bool isMine, const std::vector<int>& ids) {
  engine::GameObject* row = SideOf(isMine).row.Get();
  if (!row) return;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    engine::GameObject* place = row->Find("dish" + std::to_string(i + 1));
    // Places are numbered from dish1, so the first missing one ends the row: with three places a
    // fourth id gets no dish.
    if (!place) break;
    engine::GameObject* dish = SceneLookup::TryInstantiate(CanteenFoodItem::DishTemplate(ids[i]), row->transform());
    auto* food = dish ? dish->GetComponent<FoodType>() : nullptr;
    if (!food) {
      if (dish) engine::Destroy(dish);
      continue;
    }
    // The template leaves the side open; the bites report it.
    food->ismy = isMine;
    dish->transform()->SetLocalPosition(place->transform()->localPosition());
    dish->SetActive(false);
    Foods(isMine).push_back(food);
  }
}

void PKEatPhase::Start() {
  if (started) return;
  started = true;
  // The delay runs on from the player's side to the other: with three dishes each the last starts
  // at 5 * 0.12 = 0.6 s and stands at 0.9 s, before the first bite at 1.5 s.
  float delay = 0;
  for (bool isMine : {true, false}) {
    for (auto& handle : Foods(isMine)) {
      FoodType* food = handle.Get();
      if (!food) continue;
      engine::Transform* dish = food->transform();
      dish->SetLocalScale({0, 0, 1});
      food->gameObject()->SetActive(true);
      engine::DOScale(dish, 1.0f, kPopIn)->SetDelay(delay)->SetEase(engine::Ease::OutBack)->SetLink(food);
      delay += kPopStagger;
    }
    ScheduleBite(isMine, kFirstBite);
  }
}

void PKEatPhase::OnPkEat(int foodId, bool isMine) {
  if (!started) return;
  if (auto row = FoodType::RowOf(foodId)) {
    if (StreamerRole* role = SideOf(isMine).role) {
      role->Play(row->eatAn1, false);
      role->Queue(row->eatAn2, false);
      role->Queue(kIdle, true);
    }
    if (isMine) KorvoSDK::AudioManager::Instance().Play(row->eatVideo);
  }
  ScheduleBite(isMine, static_cast<float>(engine::Random::Range(kMinPause, kMaxPause + 1)));
}

void PKEatPhase::ScheduleBite(bool isMine, float seconds) {
  // Only the latest call bites: a side never has two bites on their way.
  const int ticket = ++(isMine ? myTicket_ : otherTicket_);
  ModeScreens::After(owner_, seconds, engine::Action::Lambda(owner_, [this, isMine, ticket] {
                       if (ticket == (isMine ? myTicket_ : otherTicket_)) Bite(isMine);
                     }));
}

void PKEatPhase::Bite(bool isMine) {
  std::vector<engine::Handle<FoodType>>& foods = Foods(isMine);
  // Dishes destroyed meanwhile go first, as the search below calls through each handle without a
  // check.
  foods.erase(std::remove_if(foods.begin(), foods.end(), [](auto& food) { return !food.Get(); }), foods.end());
  auto next = std::find_if(foods.begin(), foods.end(), [](auto& food) { return !food->IsEatEnd(); });
  if (next == foods.end()) {
    Done(isMine) = true;
    return;
  }
  FoodType* food = next->Get();
  // A held piece still biting at the mouth: the dish is asked again a little later.
  if (food->IsPkBiting()) {
    ScheduleBite(isMine, kBusyRetry);
    return;
  }
  engine::GameObject* mouth = SideOf(isMine).mouth.Get();
  food->OnPkEat(mouth ? mouth->transform()->position() : food->transform()->position());
  if (food->IsPkBiting()) return;
  // It took no bite (it cannot be eaten, and has said why): the side goes on without it.
  foods.erase(next);
  // One dish fewer each time, so this recursion ends, at the latest with the empty list that marks
  // the side done.
  Bite(isMine);
}
