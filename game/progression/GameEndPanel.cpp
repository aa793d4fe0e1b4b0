/*
 * Fills the end-of-stream screen and pays the stream out. Inited finds the nodes, wires the
 * buttons, fixes the payout and starts the counters; OnShow then composes the photo, either from
 * food ids in the panel arguments or from the foods GameMainManager still holds. Both payout paths
 * pass the shared settled flag and meet in CloseSettlement, which destroys those held foods, so
 * the photo must have copied them before. Experience is granted there at once, while its events
 * may wait for the career ladder.
 */
#include "game/progression/GameEndPanel.h"

#include <any>

#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/anim/Skeleton.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "framework/EventCenter.h"
#include "framework/audio/AudioManager.h"
#include "framework/panel/PanelController.h"
#include "framework/ui/GameAssetPath.h"
#include "game/progression/CareeTaskPanel.h"
#include "game/progression/DeskFood.h"
#include "game/progression/DressLook.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/GlobalValues.h"
#include "game/progression/LocalText.h"
#include "game/progression/SceneLookup.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsController.h"

namespace {

// Shared by both counters, so they finish together whatever their targets are.
constexpr float kCountTime = 3;
constexpr float kSkewerTilt = -20;

// Maps an id to its prefab by number, so FoodLayout(7) ends in Food/Food7.prefab. The id is not
// checked here; PlacePhotoFood copes with a prefab that can't be instantiated.
std::string FoodLayout(int foodId) { return "Assets/Quobel/Prefabs/Food/Food" + std::to_string(foodId) + ".prefab"; }

// The photo's foods are pictures: nothing in them takes a drag or touches a trigger.
void MakePicture(engine::GameObject* item) {
  // Null is accepted, so callers may pass on the result of a failed instantiation.
  if (!item) return;
  for (auto* food : item->GetComponentsInChildren<DeskFood>(true)) food->ShowAsPicture();
  for (auto* collider : item->GetComponentsInChildren<engine::Collider2D>(true)) collider->SetEnabled(false);
}

}  // namespace

void GameEndPanel::Inited() {
  PopupPanel::Inited();
  FindNodes();
  engine::GameObject* root = Root();
  // moneyDi and returnBtn both take the single payout and stop there. continueBtn takes the same
  // amount and goes on to the next stream, while getBtn pays nothing until its ad is rewarded.
  SceneLookup::OnClick(root, "bg/bottomNode/moneyDi", this, [this] { CollectSingle(); });
  SceneLookup::OnClick(root, "bg/bottomNode/returnBtn", this, [this] { CollectSingle(); });
  SceneLookup::OnClick(root, "bg/bottomNode/continueBtn", this, [this] { CollectAndContinue(); });
  SceneLookup::OnClick(root, "bg/bottomNode/getBtn", this, [this] { OnClickMultiple(); });

  KorvoSDK::AudioManager::Instance().Play(KorvoSDK::AudioName::zhaoxiang);
  // Read once and kept: the labels and the later grants all use this number, so what is shown is
  // what is paid. A payout of 40 shows 40 and 200.
  payout = GlobalValues::Int("BalanceMoney", 1);
  if (auto* text = singleTxt.Get()) text->SetText(std::to_string(payout));
  if (auto* text = multipleTxt.Get()) text->SetText(std::to_string(kMultiple * payout));
  auto& profile = GameMainManager::Instance();
  if (auto* text = lvTxt.Get()) text->SetText(LocalText::Format(601, profile.LiveLevel()));
  SceneLookup::SetTypedText(nameTxt.Get(), profile.PlayerName());
  // This is the balance before the payout, which is granted only when a payout settles.
  if (auto* text = moneyTxt.Get()) text->SetText(std::to_string(profile.PlayerMoney()));
  SceneLookup::SetPicture(headIcon.Get(), DressLook::CatIconPath());
  auto& panels = KorvoSDK::PanelController::Instance();
  if (panels.IsOpenPanel("SponsorNode")) panels.Close("SponsorNode");
  // The targets are drawn before ShowCounters, which passes them to the tweens by value; a later
  // change to the fields would not reach a running counter.
  reviewNum = GlobalValues::Draw(GlobalValues::Range("Evaluate", 2));
  upvoteNum = GlobalValues::Draw(GlobalValues::Range("Evaluate", 1));
  ShowCounters();
}

// The paths must match the layout's node names to the letter, including odd ones such as "Image
// (1)" and "Text (Legacy)". Renaming a node in the prefab means changing its path here too.
void GameEndPanel::FindNodes() {
  using L = SceneLookup;
  engine::GameObject* root = Root();
  panelAnim = L::Get<engine::Animator>(root, "");
  photoMask = L::Object(root, "bg/photoNode/mask");
  roleSkeleton = L::Object(root, "bg/photoNode/mask/role");
  yifuSkeleton = L::Object(root, "bg/photoNode/mask/yifu");
  bgImg = L::Get<engine::Image>(root, "bg/photoNode/mask/bgImg");
  deskImg = L::Get<engine::Image>(root, "bg/photoNode/mask/deskImg");
  lvTxt = L::Get<engine::Text>(root, "bg/topNode/headNode/Image (1)/lv");
  nameTxt = L::Get<engine::Text>(root, "bg/topNode/headNode/name");
  moneyTxt = L::Get<engine::Text>(root, "bg/topNode/moneyNode/num");
  singleTxt = L::Get<engine::Text>(root, "bg/bottomNode/moneyDi/num");
  multipleTxt = L::Get<engine::Text>(root, "bg/bottomNode/getBtn/Text (Legacy)");
  reviewTxt = L::Get<engine::Text>(root, "bg/photoNode/review/num");
  upvoteTxt = L::Get<engine::Text>(root, "bg/photoNode/upvote/num");
  headIcon = L::Get<engine::Image>(root, "bg/topNode/headNode/icon");
}

void GameEndPanel::ShowCounters() {
  auto count = [this](engine::Handle<engine::Text> label, int target) -> engine::Tween* {
    // Without a label there is no tween; the stored handle stays empty and CloseSettlement skips
    // it.
    if (!label) return nullptr;
    // Counts from 0 up to target. The setter captures a handle and looks it up on each step, so a
    // label destroyed while the tween runs is skipped rather than written to.
    return engine::Tweens::To<int>(
        this, [] { return 0; },
        [label](const int& value) {
          if (auto* text = label.Get()) text->SetText(std::to_string(value));
        },
        target, kCountTime);
  };
  reviewTween = count(reviewTxt, reviewNum);
  upvoteTween = count(upvoteTxt, upvoteNum);
}

void GameEndPanel::OnShow(const KorvoSDK::PanelArgs& args) {
  // Only int arguments are collected; the pointer form of any_cast gives null for other types
  // instead of throwing.
  std::vector<int> ids;
  for (const auto& arg : args)
    if (auto* id = std::any_cast<int>(&arg)) ids.push_back(*id);
  // Three ids make a canteen photo: {4, 5, 6} fills the three eat slots and no made food is added.
  // A single {7} puts Food7 in eatNode3 and the made foods are placed as well. With 0 or no id,
  // just the made foods appear.
  if (ids.size() >= 3) {
    isCanteenPhoto = true;
    PlacePhotoFood("eatNode1", ids[0]);
    PlacePhotoFood("eatNode2", ids[1]);
    PlacePhotoFood("eatNode3", ids[2]);
  } else if (!ids.empty() && ids[0] != 0) {
    PlacePhotoFood("eatNode3", ids[0]);
  }
  for (auto [skeleton, skin] : {std::pair{roleSkeleton.Get(), DressLook::CatSkin()},
                                std::pair{yifuSkeleton.Get(), DressLook::ClothingSkin()}}) {
    auto* pose = skeleton ? skeleton->GetComponent<engine::Skeleton>() : nullptr;
    if (!pose) continue;
    // The skin name has to be in place before Initialize, which sets the skeleton up with it.
    pose->initialSkinName = skin;
    pose->Initialize();
  }
  SceneLookup::SetPicture(deskImg.Get(), DressLook::DeskPicturePath());
  SceneLookup::SetPicture(bgImg.Get(), DressLook::WallpaperPicturePath());
  if (!isCanteenPhoto) PlaceMadeFoods();
}

// Slots are looked up below the photo mask. Null means the mask or the slot is absent, and callers
// then leave that food out.
engine::GameObject* GameEndPanel::PhotoSlot(const std::string& slot) const {
  engine::GameObject* mask = photoMask.Get();
  return mask ? mask->Find(slot) : nullptr;
}

void GameEndPanel::PlacePhotoFood(const std::string& slot, int foodId) {
  engine::GameObject* place = PhotoSlot(slot);
  if (!place) return;
  engine::GameObject* food = SceneLookup::TryInstantiate(FoodLayout(foodId), place->transform());
  if (!food) return;
  // A zero local position puts the food exactly on its slot, whatever offset the prefab was saved
  // with.
  food->transform()->SetLocalPosition({});
  MakePicture(food);
}

// The cup and the skewer are copied from the live nodes, so the photo shows what was really made.
// For ham and pizza the live node only tells that one exists, and a fixed show layout is placed
// instead.
void GameEndPanel::PlaceMadeFoods() {
  auto& profile = GameMainManager::Instance();
  auto copyInto = [this](engine::GameObject* original, const std::string& slot) -> engine::GameObject* {
    engine::GameObject* place = PhotoSlot(slot);
    if (!original || !place) return nullptr;
    // The photo owns the copy; the original stays with GameMainManager until CloseSettlement
    // destroys it.
    engine::GameObject* copy = engine::Instantiate(*original, place);
    copy->transform()->SetLocalPosition({});
    // The original may be inactive by now, and a copy would take that state over.
    copy->SetActive(true);
    MakePicture(copy);
    return copy;
  };
  auto templateInto = [this](const char* layout, const std::string& slot) {
    engine::GameObject* place = PhotoSlot(slot);
    if (!place) return;
    if (engine::GameObject* item = SceneLookup::TryInstantiate(layout, place->transform())) {
      item->transform()->SetLocalPosition({});
      MakePicture(item);
    }
  };
  copyInto(profile.createCupNode.Get(), "teaNode1");
  if (profile.createHamNode) templateInto(KorvoSDK::GameAssetPath::HamShowItem, "hamNode2");
  if (profile.createPizzaNode) templateInto(KorvoSDK::GameAssetPath::PizzaShowItem, "pizzaNode2");
  // Null when no skewer was made, and then there is nothing to tilt.
  if (auto* skewer = copyInto(profile.createTHLNode.Get(), "hamNode2"))
    skewer->transform()->SetLocalEulerZ(kSkewerTilt);
}

// --- payout -----------------------------------------------------------------------------

void GameEndPanel::CollectSingle() { Collect(false); }

void GameEndPanel::CollectAndContinue() { Collect(true); }

void GameEndPanel::Collect(bool continueAfter) {
  if (settled) return;
  // Set before any money moves, so a second click or a late ad reward finds the stream settled and
  // pays nothing.
  settled = true;
  GameMainManager::Instance().ChangeMoney(payout);
  const bool careerFirst = CloseSettlement(continueAfter);
  AdsController::PlayInsertAd("直播结束");
  AnalyticsController::GetMoneyEvent("单倍结算金币", payout);
  // When the ladder shows first, the callback made in CloseSettlement sends this event instead;
  // sending it here too would ask for the next stream twice.
  if (continueAfter && !careerFirst) SendGameEvent<GameEvent::OnContinueBtnClick>();
}

void GameEndPanel::OnClickMultiple() {
  // A click alone does not settle. If the ad brings no reward, settled is still false and the
  // single payout remains available.
  if (settled) return;
  AdsController::PlayRewardAd(engine::Action::Bind(this, &GameEndPanel::CollectMultiple), "多倍结算", 0);
}

void GameEndPanel::CollectMultiple() {
  // Checked again because time passes between the click and the reward, and a single payout may
  // have settled meanwhile.
  if (settled) return;
  settled = true;
  GameMainManager::Instance().ChangeMoney(kMultiple * payout);
  AnalyticsController::GetMoneyEvent("多倍结算金币", kMultiple * payout);
  // This path never continues to a next stream, so the returned answer is not needed.
  CloseSettlement(false);
}

// Shared end of both payouts; the caller must have set settled and granted the money.
bool GameEndPanel::CloseSettlement(bool continueAfter) {
  for (auto* skeleton : {roleSkeleton.Get(), yifuSkeleton.Get()})
    if (skeleton) skeleton->SetActive(false);
  AnalyticsController::CreateProgressEvent(19, 0);
  // Stops counters that are still running, since the panel is about to close.
  for (auto* tween : {reviewTween.Get(), upvoteTween.Get()})
    if (tween) tween->Kill();
  auto& profile = GameMainManager::Instance();
  profile.createHam = false;
  for (auto* made :
       {&profile.createCupNode, &profile.createHamNode, &profile.createPizzaNode, &profile.createTHLNode}) {
    // Clearing each handle after destroying its food makes the next stream start without foods
    // from this one.
    if (auto* food = made->Get()) engine::Destroy(food);
    *made = nullptr;
  }
  if (isCanteenPhoto) AnalyticsController::CanteenProgressEvent(44, 0);
  CloseWindow(kCloseState, kCloseSeconds);
  // The experience is kept at once, so a close of the app during the ladder loses nothing.
  const bool levelRose = profile.GrantExp();
  // The callback captures its two flags by value and is tied to the profile, not to this panel,
  // which is already closing and may be gone when the ladder ends.
  const bool careerFirst =
      CareeTaskPanel::PlayStreamProgress(engine::Action::Lambda(&profile, [levelRose, continueAfter] {
        GameMainManager::Instance().AnnounceExp(levelRose, false);
        if (continueAfter) SendGameEvent<GameEvent::OnContinueBtnClick>();
      }));
  // No ladder is shown, so nothing will run the callback and the events go out now.
  if (!careerFirst) profile.AnnounceExp(levelRose, false);
  return careerFirst;
}
