/*
 * Builds a small canvas with a mouth and a desk, puts dish templates on it and turns scripted
 * finger moves into engine frames. The constructor lays out the stage and subscribes listeners
 * that record the dishes' events in the fixture's members, which the tests read and clear. Press,
 * MoveTo and Release each inject one pointer event and run one frame, and the drag helpers chain
 * them into whole gestures. Input takes screen points while objects sit in canvas units, so
 * ScreenOf goes between a gesture and the object it aims at.
 */
#include "FoodStage.h"

#include "engine/physics/Collider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/resource/Loader.h"
#include "framework/resource/ResourceManager.h"
#include "game/GameComponents.h"

namespace testing_support {

namespace {

engine::GameObject* Rect(engine::GameObject* parent, const std::string& name, engine::Vector2 at,
                         engine::Vector2 size) {
  auto* go = engine::GameObject::Create(name, parent, true);
  go->rectTransform()->SetSizeDelta(size);
  go->rectTransform()->SetAnchoredPosition(at);
  return go;
}

// The rectangle is the square around the circle, so a radius of 60 gives a size of 120 by 120.
engine::GameObject* Trigger(engine::GameObject* parent, const std::string& name, engine::Vector2 at, float radius,
                            int layer) {
  auto* go = Rect(parent, name, at, {radius * 2, radius * 2});
  go->SetLayer(layer);
  auto* circle = go->AddComponent<engine::CircleCollider2D>();
  circle->radius = radius;
  circle->isTrigger = true;
  return go;
}

}  // namespace

// The resource state outlives a single test, so it is reset before anything is created here.
FoodStageTest::FoodStageTest() {
  ResourceFramework::ResourceManager::instance.Reset();
  ResourceFramework::Loader::Reset();
  RegisterGameComponents();
  canvas_ = engine::GameObject::Create("Stage", nullptr, true);
  canvas_->AddComponent<engine::Canvas>();
  canvas_->AddComponent<engine::CanvasScaler>();
  zone_ = Trigger(canvas_, "role", kMouth, 200, 7);
  // The mouth shares the zone's centre, so a piece dragged in from outside crosses the 200 circle
  // before it reaches the 60 one.
  mouth_ = Trigger(zone_, "mouse", {0, 0}, 60, 8);
  desk_ = Rect(canvas_, "desk", {0, -400}, {1080, 400});
  KorvoSDK::EventCenter::AddListener(GameEvent::OnPlayerPlayEat,
                                     engine::Delegate<int>::Lambda(this, [this](int id) { bites_.push_back(id); }));
  KorvoSDK::EventCenter::AddListener(GameEvent::OnFootEatEnd, engine::Delegate<>::Lambda(this, [this] { ++eatEnds_; }));
  KorvoSDK::EventCenter::AddListener(GameEvent::OnPlayerPlayAnim,
                                     engine::Delegate<std::string, bool>::Lambda(this, [this](std::string name, bool) {
                                       if (name == "open_mouth") ++openMouths_;
                                     }));
  KorvoSDK::EventCenter::AddListener(GameEvent::OnPkEat,
                                     engine::Delegate<int, bool>::Lambda(this, [this](int id, bool mine) {
                                       pkBites_.push_back({id, mine});
                                     }));
  Frame();
}

// The engine goes first, so its objects are gone before the resource state they were loaded from
// is reset.
FoodStageTest::~FoodStageTest() {
  engine_.reset();
  ResourceFramework::ResourceManager::instance.Reset();
  ResourceFramework::Loader::Reset();
}

engine::GameObject* FoodStageTest::PlaceDish(int id, float x) {
  engine::GameObject* dish = ResourceFramework::Loader::Instantiate(
      "Assets/Quobel/Prefabs/Food/Food" + std::to_string(id) + ".prefab", desk_->transform());
  dish->transform()->SetLocalPosition({x, 0, 0});
  Frame();
  return dish;
}

engine::Vector2 FoodStageTest::ScreenOf(const engine::GameObject* object) {
  return engine::RectTransformUtility::WorldToScreenPoint(object->transform()->position());
}

void FoodStageTest::Press(engine::Vector2 at) {
  engine().input().InjectPointerDown(0, at);
  Frame();
}

void FoodStageTest::MoveTo(engine::Vector2 at) {
  engine().input().InjectPointerMove(0, at);
  Frame();
}

void FoodStageTest::Release(engine::Vector2 at) {
  engine().input().InjectPointerUp(0, at);
  Frame();
}

void FoodStageTest::DragTo(engine::Vector2 from, engine::Vector2 to) {
  Press(from);
  // The eighth step lands exactly on the target; a drag of 800 moves 100 per frame, so physics
  // sees the way and not just a jump.
  for (int i = 1; i <= 8; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / 8));
  Frames(2);
  Release(to);
}

void FoodStageTest::DragToMouth(engine::Vector2 from, float holdSeconds) {
  const engine::Vector2 to = FingerAtMouth();
  Press(from);
  for (int i = 1; i <= 8; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / 8));
  RunFor(holdSeconds);
  Release(to);
}

std::string FoodStageTest::Picture(const engine::GameObject* object) {
  auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
  auto* sprite = image ? image->sprite.Get() : nullptr;
  // A null object, a missing Image and an empty sprite all end here as an empty string.
  if (!sprite) return "";
  std::string path = sprite->name();
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace testing_support
