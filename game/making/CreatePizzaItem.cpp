/*
 * Plays the stages of the pizza and leaves a still picture behind each. The sauce and seasoning
 * methods store the chosen id and start a clip named after it; OnAnimEnd, bound to both skeletons
 * in Start, recognises a finished clip by its name, hides the skeleton and shows the picture.
 * Cheese and topping go through ScatterPieces instead, without a skeleton clip. The end of the
 * dough is announced by an event, the ends of the spread and the cut through the single
 * pendingCallback.
 */
#include "game/making/CreatePizzaItem.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "framework/audio/AudioManager.h"
#include "game/making/FoodPictures.h"
#include "game/progression/GameEvent.h"
#include "game/progression/SceneLookup.h"
#include "services/analytics/AnalyticsController.h"

using KorvoSDK::AudioManager;
using KorvoSDK::AudioName;

void CreatePizzaItem::Start() {
  if (auto* dough = miantuan.Get()) dough->onClick.AddListener(this, &CreatePizzaItem::OnDoughClick);
  for (auto* skeleton : {pizzaAnim.Get(), qiegeAnim.Get()})
    if (skeleton) skeleton->onAnimationComplete.AddListener(this, &CreatePizzaItem::OnAnimEnd);
}

void CreatePizzaItem::Play(const engine::Handle<engine::Skeleton>& skeleton, const std::string& clip) {
  auto* s = skeleton.Get();
  if (!s) return;
  s->gameObject()->SetActive(true);
  s->SetAnimation(0, clip, false);
}

void CreatePizzaItem::OnDoughClick() {
  SceneLookup::Show(miantuan, false);
  Play(pizzaAnim, "miantuan");
  AudioManager::Instance().Play(AudioName::miantuan);
  AnalyticsController::PizzaProgressEvent(32, 0);
}

void CreatePizzaItem::OnJiangliaoChoose(int id) {
  jiangliaoId = id;
  // For id 301 the ladling clip is 301_A and the spreading clip 301_B. OnAnimEnd has no branch for
  // _A, so the skeleton stays up until the spread has finished.
  Play(pizzaAnim, std::to_string(id) + "_A");
}

void CreatePizzaItem::OnPlayJiangliaoAnim(engine::Action callback) {
  pendingCallback = std::move(callback);
  Play(pizzaAnim, std::to_string(jiangliaoId) + "_B");
}

void CreatePizzaItem::ScatterPieces(const engine::Handle<engine::Transform>& node, int id) {
  auto* pieces = node.Get();
  if (!pieces) return;
  pieces->gameObject()->SetActive(true);
  for (auto& child : pieces->gameObject()->children())
    if (auto* image = child->GetComponent<engine::Image>()) SceneLookup::ReplacePicture(image, FoodPictures::Item(id));
  // Cheese and topping share this state name, and the zero start time replays the drop on each new
  // choice.
  if (auto* animator = pieces->gameObject()->GetComponent<engine::Animator>()) animator->Play("PizzaZhishi", 0, 0);
}

void CreatePizzaItem::OnZhishiChoose(int id) {
  zhishiId = id;
  ScatterPieces(zhishiNode, id);
}

void CreatePizzaItem::OnZhuliaoChoose(int id) {
  zhuliaoId = id;
  ScatterPieces(zhuliaoNode, id);
}

void CreatePizzaItem::OnTiaoliaoChoose(int id) {
  // Set before the clip starts, because OnAnimEnd matches the clip name against this id. The
  // earlier seasoning picture is hidden until the new clip ends.
  tiaoliaoId = id;
  Play(pizzaAnim, std::to_string(id));
  SceneLookup::Show(tiaoliao, false);
  AudioManager::Instance().Play(AudioName::safen);
}

void CreatePizzaItem::OnQiege(engine::Action callback) {
  Play(qiegeAnim, "cut");
  pendingCallback = std::move(callback);
}

bool CreatePizzaItem::Playing() const {
  const engine::Skeleton* skeleton = pizzaAnim.Get();
  if (!skeleton || !skeleton->gameObject()->activeInHierarchy()) return false;
  engine::SkeletonTrackState clip = skeleton->GetCurrent(0);
  return !clip.animationName.empty() && !clip.loop && clip.time < clip.duration;
}

void CreatePizzaItem::ChangeMianbing() { SceneLookup::ReplacePicture(mianbing.Get(), kBakedCrust); }

// The callback is taken out and the field cleared before the call, so a callback that stores a new
// one doesn't lose it.
void CreatePizzaItem::RunPending() {
  engine::Action callback = std::move(pendingCallback);
  pendingCallback = {};
  if (callback.IsSet()) callback();
}

void CreatePizzaItem::OnAnimEnd(engine::SkeletonTrackEntry entry) {
  const std::string& clip = entry.animationName;
  if (clip == "miantuan") {
    SceneLookup::Show(pizzaAnim, false);
    SceneLookup::Show(mianbing, true);
    SendGameEvent<GameEvent::OnPizzaMiantuanEnd>();
  } else if (clip == std::to_string(jiangliaoId) + "_B") {
    SceneLookup::Show(pizzaAnim, false);
    SceneLookup::Show(jiangliao, true);
    SceneLookup::ReplacePicture(jiangliao.Get(), FoodPictures::Item(jiangliaoId));
    // Runs last, since the callback can move the panel to its next step and the still sauce has to
    // be in place by then.
    RunPending();
  } else if (clip == std::to_string(tiaoliaoId)) {
    SceneLookup::Show(pizzaAnim, false);
    SceneLookup::Show(tiaoliao, true);
    SceneLookup::ReplacePicture(tiaoliao.Get(), FoodPictures::Item(tiaoliaoId));
  } else if (clip == "cut") {
    SceneLookup::Show(qiegeAnim, false);
    SceneLookup::Show(xian, true);
    RunPending();
  }
}

void CreatePizzaItem::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<CreatePizzaItem>("CreatePizzaItem")
      .Field("miantuan", &CreatePizzaItem::miantuan)
      .Field("mianbing", &CreatePizzaItem::mianbing)
      .Field("jiangliao", &CreatePizzaItem::jiangliao)
      .Field("tiaoliao", &CreatePizzaItem::tiaoliao)
      .Field("zhishiNode", &CreatePizzaItem::zhishiNode)
      .Field("zhuliaoNode", &CreatePizzaItem::zhuliaoNode)
      .Field("xian", &CreatePizzaItem::xian)
      .Field("pizzaAnim", &CreatePizzaItem::pizzaAnim)
      .Field("qiegeAnim", &CreatePizzaItem::qiegeAnim)
      .Field("jiangliaoId", &CreatePizzaItem::jiangliaoId)
      .Field("zhishiId", &CreatePizzaItem::zhishiId)
      .Field("zhuliaoId", &CreatePizzaItem::zhuliaoId)
      .Field("tiaoliaoId", &CreatePizzaItem::tiaoliaoId);
}
