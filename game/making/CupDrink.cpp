// The cup served: dragged to the streamer's mouth and drunk there, the bonus cup's ad, and
// the PK match's timed drink.
#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/audio/AudioManager.h"
#include "game/making/Cup.h"
#include "game/making/DeskEating.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsController.h"

namespace {

// The tween in OnPKDrink runs this long whatever the cup's level at the start, so a half-drained
// cup goes down more slowly than a full one.
constexpr float kPkDrinkSeconds = 10;

void PlayStreamer(const std::string& animation, bool loop) {
  SendGameEvent<GameEvent::OnPlayerPlayAnim>(animation, loop);
}

// A destroyed pearl can still be listed among the children, so it is filtered out here; otherwise
// it would be counted in bobaCount or drawn a second time by RemoveThirdOfPearls.
std::vector<engine::GameObject*> LivePearls(const engine::Handle<engine::Transform>& node) {
  std::vector<engine::GameObject*> pearls;
  if (auto* parent = node.Get())
    for (auto& child : parent->gameObject()->children())
      if (!child->IsDestroyed()) pearls.push_back(child.get());
  return pearls;
}

engine::GameObject* AdButton(const Cup& cup) { return cup.gameObject()->Find("adBtn"); }

}  // namespace

// --- set-up on the desk -----------------------------------------------------------------

void Cup::InitNormal() { yinyinNode = gameObject()->Find("yinyin"); }

// Arms the cup where it stands now: startPos is the place OnEndDrag returns it to, so the cup must
// be at its desk position before this runs.
void Cup::OnStartDrink() {
  startPos = transform()->localPosition();
  canDrink = true;
  // Counted once, before any pearl goes, so that both later removals take a third of the same
  // starting number.
  bobaCount = static_cast<int>(LivePearls(bobaNode).size());
  if (auto* shadow = yinyinNode.Get()) shadow->SetActive(true);
  // In a PK match the player's drag and the mouth contacts must do nothing, as OnPKDrink empties
  // the cup by itself. This has to follow the line that sets canDrink.
  if (GameMainManager::Instance().isStartPk) canDrink = false;
}

void Cup::StartOnDesk() {
  InitNormal();
  OnStartDrink();
}

// With canDrink cleared the cup can't be picked up or drunk, and with the colliders off it doesn't
// touch the mouth's triggers either.
void Cup::ShowAsPicture() {
  canDrink = false;
  CloseCollider();
  for (auto* collider : gameObject()->GetComponentsInChildren<engine::Collider2D>(true)) collider->SetEnabled(false);
}

void Cup::AdInit(int deskIndex) {
  InitNormal();
  if (auto* shadow = yinyinNode.Get()) shadow->SetActive(true);
  // FinishDrink sends this index with OnTeaDrinkEnd, which tells the listener which place on the
  // desk was emptied.
  index = deskIndex;
  OnStartDrink();
  engine::GameObject* adBtn = AdButton(*this);
  if (!adBtn) return;
  if (auto* button = adBtn->GetComponent<engine::Button>()) {
    button->onClick.AddLambda(this, [this] {
      AdsController::PlayRewardAd(engine::Action::Lambda(this,
                                                         [this] {
                                                           // The button is looked up again when the reward
                                                           // comes, not held as a pointer while the ad plays.
                                                           if (auto* ad = AdButton(*this)) ad->SetActive(false);
                                                           SendGameEvent<GameEvent::OnGetAdDrink>();
                                                         }),
                                  kAdPlacement, 0);
    });
  }
  if (GameMainManager::Instance().isStartPk) adBtn->SetActive(false);
}

// --- the drag ---------------------------------------------------------------------------

void Cup::OnBeginDrag(engine::PointerEventData& e) {
  // Recorded before the canDrink check, since a cup being shaken need not be drinkable; the first
  // OnDrag measures its movement from here.
  if (isShakeMode) lastPointerPos = e.position;
  // Cleared first so that each early return below leaves OnDrag and OnEndDrag ignoring the rest of
  // this gesture as far as moving the cup goes.
  dragging_ = false;
  if (!canDrink) return;
  if (engine::GameObject* adBtn = AdButton(*this); adBtn && adBtn->activeSelf()) {
    // A bonus cup is served only after its ad.
    AdsController::PlayRewardAd(engine::Action::Lambda(this,
                                                       [this] {
                                                         // Hiding the button is also what unlocks the cup:
                                                         // the next OnBeginDrag finds it inactive and goes on
                                                         // to a real drag.
                                                         if (auto* ad = AdButton(*this)) ad->SetActive(false);
                                                         SendGameEvent<GameEvent::OnGetAdDrink>();
                                                       }),
                                kAdPlacement, 0);
    return;
  }
  dragging_ = true;
  // Done at each pick-up, before the cup can reach the mouth, so the circle fits the straw shown
  // at that moment.
  AimAtStrawTip();
  gameObject()->SetAsLastSibling();
  if (auto* shadow = yinyinNode.Get()) shadow->SetActive(false);
  AnalyticsController::EatLiveEvent(1, kEatMode);
}

void Cup::OnDrag(engine::PointerEventData& e) {
  if (isShakeMode) {
    curPointerPos = e.position;
    // Only the sideways movement since the last event tilts the cup, which is why lastPointerPos
    // is moved on right after.
    transform()->SetLocalEulerZ(TiltAfterMove(transform()->localEulerZ(), curPointerPos.x - lastPointerPos.x));
    lastPointerPos = curPointerPos;
    OnStrawIn();
    // The mix and its sound start with the first movement only; later drag events just tilt the
    // cup and push the pearls.
    if (!shakeStarted) {
      shakeStarted = true;
      StartMix();
      KorvoSDK::AudioManager::Instance().Play(KorvoSDK::AudioName::yaohuang);
    }
  }
  if (!canDrink || !dragging_) return;
  auto* parent = transform()->parent();
  engine::Vector2 local;
  if (parent && engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                    static_cast<engine::RectTransform*>(parent), e.position, local))
    transform()->SetLocalPosition({local.x, local.y + kDragLift, startPos.z});
}

// Letting go before the cup is empty sends it home but leaves the mask heights alone, so the next
// drag goes on from the level reached.
void Cup::OnEndDrag(engine::PointerEventData& /*e*/) {
  if (!canDrink || !dragging_) return;
  dragging_ = false;
  AnalyticsController::EatLiveEvent(2, kEatMode);
  if (auto* shadow = yinyinNode.Get()) shadow->SetActive(true);
  transform()->SetLocalPosition(startPos);
  PlayStreamer("idle", true);
}

// The straw's tip at the mouth drinks, as the body over it does: the circle goes one radius
// below the tip, wherever the straw stands in this cup.
void Cup::AimAtStrawTip() {
  auto* circle = GetComponent<engine::CircleCollider2D>();
  engine::Image* shown = straw.Get();
  engine::RectTransform* rect =
      shown && shown->gameObject()->activeInHierarchy() ? shown->gameObject()->rectTransform() : nullptr;
  // Without a visible straw the circle keeps the offset it had.
  if (!circle || !rect) return;
  const auto r = rect->rect();
  const engine::Vector3 tip = rect->TransformPoint({r.x + r.width / 2, r.y + r.height, 0});
  const engine::Vector3 foot = rect->TransformPoint({r.x + r.width / 2, r.y, 0});
  const engine::Vector3 along = foot - tip;
  const float length = engine::Distance(foot, tip);
  if (length <= 0) return;
  // Half the straw's length is the limit, so a short straw never puts the centre past its middle.
  // With a radius of 20, a straw of 100 gives a reach of 20, and one of 30 gives 15.
  const float reach = std::min(circle->worldRadius(), length / 2);
  // The tip and foot are world points while a collider's offset is local to the cup, hence the
  // conversion back.
  const engine::Vector3 centre = transform()->InverseTransformPoint(tip + along * (reach / length));
  circle->offset = {centre.x, centre.y};
}

// --- at the mouth -----------------------------------------------------------------------

void Cup::OnMouthEnter(int layer) {
  if (!canDrink || drunkUp) return;
  if (layer == kNearMouthLayer) {
    PlayStreamer("open_mouth", true);
  } else if (layer == kMouthLayer) {
    DeskEating::Vibrate();
    PlayDrinkSound();
    PlayStreamer("drink", true);
  }
}

void Cup::OnMouthExit(int layer) {
  if (!canDrink || drunkUp || layer != kMouthLayer) return;
  PlayStreamer("idle", true);
  StopDrinkSound();
}

// Each contact callback raises the masks by kDrinkPerStep. With maskHeigh at 200, pearls go at 92
// and 140, the rest are hidden from 180, and the cup is finished at 200.
void Cup::OnMouthStay(int layer) {
  if (!canDrink || drunkUp || layer != kMouthLayer) return;
  SetMaskHeights(MaskHeight() + kDrinkPerStep);
  float h = MaskHeight();
  if (h >= maskHeigh) {
    FinishDrink();
  } else if (h >= 0.9f * maskHeigh) {
    HideAllPearls();
  } else if (h >= 0.7f * maskHeigh && !passed70) {
    // The flag makes this a single removal; without it every later step up to the next mark would
    // take another third.
    passed70 = true;
    RemoveThirdOfPearls();
  } else if (h >= 0.46f * maskHeigh && !passed46) {
    passed46 = true;
    RemoveThirdOfPearls();
    DeskEating::Vibrate();
  }
}

void Cup::FinishDrink() {
  // Set before anything else so that further mouth contacts return at once and the cup can't be
  // finished twice.
  drunkUp = true;
  StopDrinkSound();
  int servedFrom = index;
  engine::Destroy(gameObject());
  SendGameEvent<GameEvent::OnTeaDrinkEnd>(servedFrom);
  PlayStreamer("happy", false);
  DeskEating::Vibrate();
  AnalyticsController::EatLiveEvent(3, kEatMode);
}

// --- the drink going down ---------------------------------------------------------------

float Cup::MaskHeight() const {
  auto* mask = waterMaskB.Get();
  // A cup without this mask counts as fully drunk, so its first step in the mouth finishes it.
  return mask ? mask->sizeDelta().y : maskHeigh;
}

// The masks cover the empty part of the cup, so a greater height means less drink. Both layers
// move together and keep their own widths.
void Cup::SetMaskHeights(float height) {
  for (auto* mask : {waterMaskA.Get(), waterMaskB.Get()})
    if (mask) mask->SetSizeDelta({mask->sizeDelta().x, height});
}

void Cup::HideAllPearls() {
  auto* parent = bobaNode.Get();
  if (!parent) return;
  const auto& pearls = parent->gameObject()->children();
  for (std::size_t i = 0; i < pearls.size(); ++i)
    if (!pearls[i]->IsDestroyed()) pearls[i]->SetActive(false);
}

// A cup of 10 pearls loses 3 at each call, leaving 4 after two for HideAllPearls to hide; below 3
// pearls nothing is removed before that.
void Cup::RemoveThirdOfPearls() {
  if (bobaCount < 3) return;
  auto pearls = LivePearls(bobaNode);
  // Distinct pearls: each draw takes one that is still there.
  for (int i = 0; i < bobaCount / 3 && !pearls.empty(); ++i) {
    auto at = pearls.begin() + engine::Random::Range(0, static_cast<int>(pearls.size()));
    engine::Destroy(*at);
    pearls.erase(at);
  }
}

// Handles at most one mark per call, the highest not yet passed, and returns true if there was
// one. Should a long frame jump over two marks, the lower one is taken at the next call.
bool Cup::PassMarks(float height) {
  if (height >= 0.9f * maskHeigh && !passed90) {
    passed90 = true;
    HideAllPearls();
  } else if (height >= 0.7f * maskHeigh && !passed70) {
    passed70 = true;
    RemoveThirdOfPearls();
  } else if (height >= 0.46f * maskHeigh && !passed46) {
    passed46 = true;
    RemoveThirdOfPearls();
    DeskEating::Vibrate();
  } else {
    return false;
  }
  return true;
}

void Cup::PlayDrinkSound() {
  // The upper bound is exclusive, so the name is one of he1 to he4. It is kept in the field
  // because StopDrinkSound must stop the same clip.
  drinkSoundName = "he" + std::to_string(engine::Random::Range(1, 5));
  KorvoSDK::AudioManager::Instance().Play(drinkSoundName);
}

void Cup::StopDrinkSound() {
  if (!drinkSoundName.empty()) KorvoSDK::AudioManager::Instance().Stop(drinkSoundName);
}

// --- PK ---------------------------------------------------------------------------------

void Cup::OnPKDrink(bool playSound, engine::Action onStep, engine::Action onEnd) {
  DeskEating::Vibrate();
  if (playSound) PlayDrinkSound();
  auto* mask = waterMaskB.Get();
  if (!mask) return;
  // Counted again because pearls may have changed since the cup was set up, and the thirds are
  // taken from this number.
  bobaCount = static_cast<int>(LivePearls(bobaNode).size());
  auto* drink = engine::DOSizeDelta(mask, {mask->sizeDelta().x, maskHeigh}, kPkDrinkSeconds);
  drink->OnUpdate(engine::Action::Lambda(this, [this, onStep] {
    auto* b = waterMaskB.Get();
    // Only the second mask is tweened; the first copies its size at each update so the two liquid
    // layers stay level.
    if (auto* a = waterMaskA.Get(); a && b) a->SetSizeDelta(b->sizeDelta());
    // The marks are flags that stay set, so onStep is called at most three times in one drink.
    if (b && PassMarks(b->sizeDelta().y) && onStep.IsSet()) onStep();
  }));
  drink->OnComplete(engine::Action::Lambda(this, [this, onEnd] {
    StopDrinkSound();
    engine::Destroy(gameObject());
    DeskEating::Vibrate();
    if (onEnd.IsSet()) onEnd();
  }));
}
