/*
 * Runs one eating round as a chain of events. The panel arguments bring the dish ids, OnShow puts
 * those dishes on the desk, and OnPlayPlayEat-style bite events start the animations, sound and
 * eating look. The cat's skeleton callbacks then end each bite, while a separate event counts
 * finished dishes and pays for them. The isEating flag ties the two animation paths together: it
 * is raised by a bite and lowered by a reaction's end, and it blocks other role animations in
 * between. When the count reaches kDishes, a delayed call opens the end popup, whose two buttons
 * share one guard.
 */
#include "game/modes/CanteenEatPanel.h"

#include <any>

#include "config/GameTableManager.h"
#include "engine/Engine.h"
#include "engine/anim/ParticleSystem.h"
#include "framework/EventCenter.h"
#include "framework/audio/AudioManager.h"
#include "framework/panel/PanelController.h"
#include "game/modes/CanteenFoodItem.h"
#include "game/modes/CanteenPanel.h"
#include "game/modes/FoodType.h"
#include "game/modes/ModeScreens.h"
#include "game/progression/CatVoice.h"
#include "game/progression/DressLook.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/LocalText.h"
#include "game/progression/SceneLookup.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsController.h"

namespace {

constexpr int kLevelFormat = 601;
constexpr int kCanteenMode = 3;

// These are the animations that close a bite. Any other name, such as a row's first animation when
// it is not in this list, completes without ending the eating state.
bool IsEatReaction(const std::string& name) {
  return name == "eat_happy" || name == "eat_burp" || name == "eat_cold" || name == "eat_hot";
}

// A missing object is skipped, and the particle system is optional, so a plain object is only
// shown or hidden.
void SetEffect(const engine::Handle<engine::GameObject>& effect, bool on) {
  engine::GameObject* object = effect.Get();
  if (!object) return;
  object->SetActive(on);
  if (auto* particles = object->GetComponent<engine::ParticleSystem>()) on ? particles->Play() : particles->Stop();
}

}  // namespace

void CanteenEatPanel::OnInit() {
  PanelPath = kLayoutPath;
  panelOrder = KorvoSDK::PanelOrder::CanvasUI;
  cacheType = KorvoSDK::CacheType::RealTime;
}

// Each listener added here has its match in OnDestroy; the two lists must change together.
void CanteenEatPanel::Awake() {
  KorvoSDK::EventCenter::AddListener(GameEvent::OnPlayerPlayEat, this, &CanteenEatPanel::OnPlayerEat);
  KorvoSDK::EventCenter::AddListener(GameEvent::OnFootEatEnd, this, &CanteenEatPanel::OnDishEaten);
}

void CanteenEatPanel::OnDestroy() {
  KorvoSDK::EventCenter::RemoveListener(GameEvent::OnPlayerPlayEat, this, &CanteenEatPanel::OnPlayerEat);
  KorvoSDK::EventCenter::RemoveListener(GameEvent::OnFootEatEnd, this, &CanteenEatPanel::OnDishEaten);
}

void CanteenEatPanel::Inited() {
  PanelBase::Inited();
  // The handles must be filled before anything below runs, because the refresh calls and
  // ShowEatingLook read them and quietly skip whatever is empty.
  FindNodes();
  engine::GameObject* root = panelTransform->gameObject();
  SceneLookup::OnClick(root, "bg/endNode/oneMoreBtn", this, [this] { OnClickOneMore(); });
  SceneLookup::OnClick(root, "bg/endNode/returnBtn", this, [this] { OnClickReturn(); });
  RefreshSkins();
  RefreshHead();
  ShowEatingLook(false);
  if (ModeScreens::AllShow()) {
    SceneLookup::SetPicture(root, "bg", DressLook::WallpaperPicturePath());
    SceneLookup::SetPicture(root, "bg/deskNode/desk", DressLook::DeskPicturePath());
  }
}

void CanteenEatPanel::FindNodes() {
  using L = SceneLookup;
  engine::GameObject* root = panelTransform->gameObject();
  desk = L::Object(root, "bg/deskNode/desk");
  expBar = L::Get<engine::Image>(root, "bg/topNode/headNode/expDi/bar");
  headIcon = L::Get<engine::Image>(root, "bg/topNode/headNode/headDi/icon");
  nameText = L::Get<engine::Text>(root, "bg/topNode/headNode/name");
  levelText = L::Get<engine::Text>(root, "bg/topNode/headNode/headDi/Image (1)/lv");
  role.cat = L::Get<engine::Skeleton>(root, "bg/deskNode/role/mao");
  role.clothes = L::Get<engine::Skeleton>(root, "bg/deskNode/role/yifu");
  roleCollider = L::Get<engine::Collider2D>(root, "bg/deskNode/role");
  mouthCollider = L::Get<engine::Collider2D>(root, "bg/deskNode/role/mouse");
  idleFace = L::Object(root, "bg/effect_biaoqing_1");
  eatFace = L::Object(root, "bg/effect_biaoqing_2");
  idleLike = L::Object(root, "bg/effect_zan_1");
  eatLike = L::Object(root, "bg/effect_zan_2");
  endNode = L::Object(root, "bg/endNode");
}

void CanteenEatPanel::RefreshSkins() {
  SceneLookup::SetPicture(headIcon.Get(), DressLook::CatIconPath());
  role.Dress(DressLook::CatSkin(), DressLook::ClothingSkin());
  AttachRoleListeners();
}

// Called at setup and again after each Reinitialize in OnPlayerEat, before Play, so that the start
// and the completion of a bite's animations reach this panel.
void CanteenEatPanel::AttachRoleListeners() {
  if (auto* cat = role.cat.Get()) {
    cat->onAnimationComplete.AddListener(this, &CanteenEatPanel::OnAnimComplete);
    cat->onAnimationStart.AddListener(this, &CanteenEatPanel::OnAnimStart);
  }
}

void CanteenEatPanel::RefreshHead() {
  auto& profile = GameMainManager::Instance();
  if (auto* text = levelText.Get()) text->SetText(LocalText::Format(kLevelFormat, profile.LiveLevel()));
  if (auto* bar = expBar.Get()) bar->SetFillAmount(profile.GetExpProgress());
  SceneLookup::SetTypedText(nameText.Get(), profile.PlayerName());
}

void CanteenEatPanel::OnShow(const KorvoSDK::PanelArgs& args) {
  // Ids from an earlier show are dropped first. The pointer form of any_cast gives null for an
  // argument of another type, so a wrong or absent argument leaves the list empty and the desk
  // bare.
  dishIds.clear();
  if (!args.empty())
    if (auto* ids = std::any_cast<std::vector<int>>(&args[0])) dishIds = *ids;
  engine::GameObject* table = desk.Get();
  if (!table) return;
  for (std::size_t i = 0; i < dishIds.size(); ++i) {
    const int id = dishIds[i];
    // The dish becomes a child of the desk, behind the desk's own children, and ShowEnd relies on
    // that order to find it again.
    engine::GameObject* dish = SceneLookup::TryInstantiate(CanteenFoodItem::DishTemplate(id), table->transform());
    // Place names count from 1, so the dish at index 0 goes to "pos1". Without such a place the
    // dish keeps its template's position.
    engine::GameObject* place = table->Find("pos" + std::to_string(i + 1));
    if (dish && place) dish->transform()->SetLocalPosition(place->transform()->localPosition());
  }
}

void CanteenEatPanel::OnPlayerEat(int foodId) {
  auto row = FoodType::RowOf(foodId);
  // An id without a table row changes nothing, so lastFoodId keeps the previous dish.
  if (!row) return;
  // Remembered for OnDishEaten, whose event carries no id and which looks up the reward by this
  // value.
  lastFoodId = foodId;
  role.Reinitialize();
  AttachRoleListeners();
  // The second animation is queued behind the first. Neither loops, so each one completes and
  // OnAnimComplete can see the reaction that ends the bite.
  role.Play(row->eatAn1, false);
  role.Queue(row->eatAn2, false);
  // The role and mouth colliders stay off for kColliderPause, half a second, and then come back
  // even if the animation is still running.
  SetColliders(false);
  ModeScreens::After(this, kColliderPause, engine::Action::Lambda(this, [this] { SetColliders(true); }));
  KorvoSDK::AudioManager::Instance().Play(row->eatVideo);
  isEating = true;
  ShowEatingLook(true);
}

void CanteenEatPanel::OnAnimStart(engine::SkeletonTrackEntry entry) {
  if (entry.animationName == "eat_happy") CatVoice::Meow();
}

void CanteenEatPanel::OnAnimComplete(engine::SkeletonTrackEntry entry) {
  if (entry.animationName == "happy") {
    PlayRoleAnim("idle", true);
    SetColliders(true);
  } else if (IsEatReaction(entry.animationName)) {
    // The flag must fall before PlayRoleAnim, which returns at once while it is set; in the other
    // order the cat would not go back to idle.
    isEating = false;
    PlayRoleAnim("idle", true);
    SetColliders(true);
    ShowEatingLook(false);
  }
}

void CanteenEatPanel::PlayRoleAnim(const std::string& name, bool loop) {
  // A bite in progress wins over any animation asked for here. OnPlayerEat goes round this check
  // by calling the role directly.
  if (isEating) return;
  role.Play(name, loop);
  if (name == "happy") {
    CatVoice::Meow();
    SetColliders(false);
  }
}

void CanteenEatPanel::SetColliders(bool on) {
  for (auto* collider : {roleCollider.Get(), mouthCollider.Get()})
    if (collider) collider->SetEnabled(on);
}

// The idle pair and the eating pair are switched as opposites, so one call leaves just one pair
// on.
void CanteenEatPanel::ShowEatingLook(bool eating) {
  // The end popup takes the effects away for good.
  if (auto* popup = endNode.Get(); popup && popup->activeSelf()) return;
  SetEffect(idleFace, !eating);
  SetEffect(idleLike, !eating);
  SetEffect(eatFace, eating);
  SetEffect(eatLike, eating);
}

void CanteenEatPanel::OnDishEaten() {
  // The dish counts even when its row is missing; only the payment depends on the row.
  eatenCount += 1;
  if (auto row = FoodType::RowOf(lastFoodId)) {
    GameMainManager::Instance().ChangeMoney(row->reward);
    AnalyticsController::GetMoneyEvent(kMoneySource, row->reward);
  }
  // Testing for equality lets the closing steps run once: counts 1 and 2 return here, 3 goes on to
  // the reports and the delayed popup, and a count of 4 would return again.
  if (eatenCount != kDishes) return;
  AnalyticsController::CanteenProgressEvent(43, 0);
  AnalyticsController::CompleteEvent(GameMainManager::Instance().CreateTeaNum(), kCanteenMode);
  ModeScreens::After(this, kEndDelay, engine::Action::Bind(this, &CanteenEatPanel::ShowEnd));
}

void CanteenEatPanel::ShowEnd() {
  // Once the popup is active, ShowEatingLook returns early, so a reaction that completes later
  // cannot switch the effects back on.
  if (auto* popup = endNode.Get()) popup->SetActive(true);
  // Only children from index kDeskChildren upwards are dishes. With six of the desk's own and
  // three dishes, the loop destroys 8, 7 and 6; going backwards keeps the remaining indexes valid
  // whenever a child is removed.
  if (engine::GameObject* table = desk.Get())
    for (int i = table->ChildCount() - 1; i >= kDeskChildren; --i) engine::Destroy(table->GetChild(i));
  for (auto* effect : {&idleFace, &eatFace, &idleLike, &eatLike})
    if (auto* object = effect->Get()) object->SetActive(false);
}

void CanteenEatPanel::OnClickOneMore() {
  // The flag is shared with OnClickReturn and is not lowered again in this class, so the first tap
  // on either button decides and later taps on both are ignored.
  if (leaving) return;
  leaving = true;
  GameMainManager::Instance().ShowJumpPanel(engine::Action::Lambda(this, [] {
    auto& panels = KorvoSDK::PanelController::Instance();
    panels.Open<CanteenPanel>();
    panels.Close("CanteenEatPanel");
    AnalyticsController::OpenUIEvent("餐厅结算（再来一次）");
  }));
  AdsController::PlayInsertAd("餐厅结算再来一次");
}

void CanteenEatPanel::OnClickReturn() {
  if (leaving) return;
  leaving = true;
  // The canteen's closing is announced only on this way out; another round opens CanteenPanel
  // instead and sends no such event.
  GameMainManager::Instance().ShowJumpPanel(engine::Action::Lambda(this, [] {
    AnalyticsController::OpenUIEvent("餐厅结算（离开）");
    SendGameEvent<GameEvent::OnCanteenClose>();
    KorvoSDK::PanelController::Instance().Close("CanteenEatPanel");
  }));
  AdsController::PlayInsertAd("餐厅结算离开");
}
