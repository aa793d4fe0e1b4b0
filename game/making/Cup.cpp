// The cup in the workshop: pours, pictures, shaking and copies.
#include "game/making/Cup.h"

#include <cmath>

#include "config/GameTableManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/anim/AnimationEventHandlers.h"
#include "engine/assets/Texture2D.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "framework/StringUtility.h"
#include "framework/audio/AudioManager.h"
#include "framework/resource/Loader.h"
#include "game/making/DeskEating.h"
#include "game/making/DrinkColor.h"
#include "game/progression/GameEvent.h"
#include "services/analytics/AnalyticsController.h"

namespace {

constexpr float kFaucetSeconds = 0.5f;

void SetColor(const engine::Handle<HoleImage>& bar, engine::Color color) {
  if (auto* image = bar.Get()) image->color = color;
}

// Returns null when the bar is missing, so a caller that wants to chain on the tween must check it
// first.
engine::Tween* TweenColor(const engine::Handle<HoleImage>& bar, engine::Color color, float seconds) {
  auto* image = bar.Get();
  return image ? engine::DOColor(image, color, seconds) : nullptr;
}

}  // namespace

void Cup::Init(int id) { cupId = id; }

// --- pouring ----------------------------------------------------------------------------

bool Cup::IsPouring() const {
  // The faucet's active flag doubles as the lock of the pour: AddWater sets it and the end of the
  // faucet's way back clears it. Code that shows or hides this node for another reason also
  // changes whether a pour is accepted.
  auto* faucet = addWaterNode.Get();
  return faucet && faucet->activeSelf();
}

void Cup::AddWater(int colorId, engine::Action onEnd) {
  // A refused call changes nothing, and its onEnd is dropped, not queued.
  if (IsPouring()) return;
  auto* faucet = addWaterNode.Get();
  if (!faucet) return;
  waterColorId = colorId;
  onPourEnd = std::move(onEnd);
  // Counted before the animations start, because FillLayer's layer is chosen from this number
  // later in the pour.
  ++pourCount;
  // An unknown colour leaves the falling water with its earlier tint; the pour itself goes on.
  if (auto color = DrinkColor::Of(colorId)) {
    if (auto* water = waterAnim.Get()) water->color = color->rgb;
  }
  faucet->SetActive(true);
  // The move is relative, and the way back in OnPourAnimationComplete uses the same distance
  // upwards. The two must stay equal, or the faucet would drift with each pour.
  engine::DOLocalMoveY(faucet->transform(), -kFaucetTravel, kFaucetSeconds)
      ->SetRelative()
      ->OnComplete(engine::Action::Lambda(this, [this] {
        PlayFaucet("on", false);
        DeskEating::Vibrate();
      }));
}

// Carries the pour along: "on" opens the tap, "star" begins the stream, then the stream loops
// while the layer fills, and "stop" sends the faucet away. "loop" and "off" match no branch.
void Cup::OnPourAnimationComplete(const std::string& animation) {
  if (animation == "on") {
    SetWaterVisible(true);
    PlayWater("star", false);
  } else if (animation == "star") {
    PlayWater("loop", true);
    // The first pour fills layer 1; the second, and any further one before DeleteWater, goes to
    // layer 2.
    FillLayer(pourCount == 1 ? 1 : 2);
  } else if (animation == "stop") {
    SetWaterVisible(false);
    auto* faucet = addWaterNode.Get();
    if (!faucet) return;
    engine::DOLocalMoveY(faucet->transform(), kFaucetTravel, kFaucetSeconds)
        ->SetRelative()
        ->OnComplete(engine::Action::Lambda(this, [this] {
          // Taken out of the member before it runs, so one pour's callback cannot run again at the
          // end of the next.
          engine::Action done = std::move(onPourEnd);
          onPourEnd = {};
          if (done.IsSet()) done();
          // Hidden after the callback, so IsPouring is still true inside it and an AddWater made
          // directly from there is ignored.
          if (auto* node = addWaterNode.Get()) node->SetActive(false);
        }));
  }
}

void Cup::FillLayer(int layer) {
  auto color = DrinkColor::Of(waterColorId);
  const auto& front = layer == 1 ? waterMaskA1Bar : waterMaskA2Bar;
  const auto& back = layer == 1 ? waterMaskB1Bar : waterMaskB2Bar;
  // The bars are coloured before the masks shrink, so the new layer is not uncovered in an old
  // tint.
  if (color) {
    SetColor(front, color->Front());
    SetColor(back, color->rgb);
  }
  // The masks cover the empty part, so they shrink as the cup fills. With maskHeigh at 600 they go
  // to 420 after the first pour and to 120 after the second.
  float empty = (layer == 1 ? kFirstPourEmpty : kSecondPourEmpty) * maskHeigh;
  engine::Vector2 size{maskWidth, empty};
  if (auto* mask = waterMaskA.Get()) engine::DOSizeDelta(mask, size, kFillSeconds);
  float surface = layer == 1 ? kSurfaceFirst : kSurfaceSecond;
  // The floating surface rises over the same time as the masks shrink, so the pearls climb along
  // with the visible liquid.
  if (auto* liquid = cupBuoyancy.Get())
    engine::Tweens::On<float>(
        liquid, [liquid] { return liquid->surfaceLevel; }, [liquid](const float& v) { liquid->surfaceLevel = v; },
        surface, kFillSeconds);
  auto finished = engine::Action::Lambda(this, [this] {
    PlayWater("stop", false);
    PlayFaucet("off", false);
  });
  // Only one of the two mask tweens carries the ending, or it would run twice. Without this mask
  // it runs at once, so the pour still reaches "stop".
  if (auto* mask = waterMaskB.Get()) engine::DOSizeDelta(mask, size, kFillSeconds)->OnComplete(finished);
  else finished();
}

void Cup::DeleteWater() {
  // Back to 0, so that the next pour fills layer 1 again. Masks and surface jump to empty with no
  // tween.
  pourCount = 0;
  SetMaskHeights(maskHeigh);
  if (auto* liquid = cupBuoyancy.Get()) liquid->surfaceLevel = kSurfaceEmpty;
}

float Cup::SurfaceLevel() const {
  auto* liquid = cupBuoyancy.Get();
  return liquid ? liquid->surfaceLevel : kSurfaceEmpty;
}

// --- pictures ---------------------------------------------------------------------------

void Cup::ShowItemPicture(const engine::Handle<engine::Image>& target, const std::string& img) {
  auto* image = target.Get();
  if (!image) return;
  // The sprite must be set before SetNativeSize, which takes the size from it.
  image->sprite =
      ResourceFramework::Loader::LoadAsset<engine::Sprite>(KorvoSDK::StringUtility::Format(kItemPicture, img));
  image->SetNativeSize();
  image->gameObject()->SetActive(true);
}

void Cup::PlayCupState(const std::string& stateFormat) {
  // The cup's id completes the state name: cup 2 plays "CupLid2" for the lid, so the animator
  // needs a state for each cup id.
  if (auto* anim = cupAnim.Get()) anim->Play(KorvoSDK::StringUtility::Format(stateFormat, cupId), -1, 0);
}

void Cup::ShowCupLid(int id) {
  // Stored before the table is read, so the choice is kept even if no row is found. In that case
  // the pictures stay as they were and the lid state still plays.
  lidId = id;
  const auto& table = GameTableManager::Instance().step5CupLidConfig;
  if (auto row = table ? table->GetTeaStepExcelItem(id) : nullptr) {
    // A lid consists of two pictures, named after the row's img with "-A" and "-B" added.
    ShowItemPicture(cupLidA, row->img + "-A");
    ShowItemPicture(cupLidB, row->img + "-B");
  }
  PlayCupState("CupLid{0}");
}

// Unlike the lid and the straw, a label plays no cup state.
void Cup::ShowTags(int id) {
  tagId = id;
  const auto& table = GameTableManager::Instance().step6LabelConfig;
  if (auto row = table ? table->GetTeaStepExcelItem(id) : nullptr) ShowItemPicture(tags, row->img);
}

void Cup::ShowStraw(int id) {
  strawId = id;
  const auto& table = GameTableManager::Instance().step7StrawConfig;
  if (auto row = table ? table->GetTeaStepExcelItem(id) : nullptr) ShowItemPicture(straw, row->img);
  PlayCupState("CupStraw{0}");
}

// --- shaking ----------------------------------------------------------------------------

void Cup::OnShake(int mixColorId) {
  // Only remembers the colour; StartMix looks it up when the teas begin to mix.
  shakeColorId = mixColorId;
  isShakeMode = true;
}

float Cup::TiltAfterMove(float currentDegrees, float horizontalPixels) {
  // Brings the angle into (-180, 180], so that 350 counts as -10. fmod keeps the sign, which is
  // why both ends need a correction: -190 becomes 170.
  float signedAngle = std::fmod(currentDegrees, 360.0f);
  if (signedAngle > 180) signedAngle -= 360;
  if (signedAngle <= -180) signedAngle += 360;
  float tilted = std::clamp(signedAngle + horizontalPixels * 0.1f, -kMaxTilt, kMaxTilt);
  // Negative tilts go back to the 0 to 360 form. From 350, a move of 50 pixels gives -5, returned
  // as 355; from 20, a move of 200 pixels gives 40, held at 30.
  return tilted < 0 ? tilted + 360 : tilted;
}

void Cup::StartMix() {
  auto color = DrinkColor::Of(shakeColorId);
  // Both layers move to the same front and back colours, so they look like one drink at the end.
  // Without a colour they keep their tints, but the shake still ends and is reported.
  if (color) {
    TweenColor(waterMaskB2Bar, color->Back(), kMixSeconds);
    TweenColor(waterMaskB1Bar, color->Back(), kMixSeconds);
    TweenColor(waterMaskA1Bar, color->Front(), kMixSeconds);
    TweenColor(waterMaskA2Bar, color->Front(), kMixSeconds);
  }
  AnalyticsController::CreateProgressEvent(12, 0);
  // Three short buzzes while the teas swirl: at 0.8 s, 1.2 s and 1.6 s.
  auto* sequence = engine::Tweens::NewSequence();
  sequence->SetLink(this);
  for (float at : {0.8f, 1.2f, 1.6f})
    sequence->InsertCallback(at, engine::Action::Lambda(this, [] { DeskEating::Vibrate(); }));
  // Placed at the length of the colour tweens. The cup is set upright and shake mode is off before
  // OnTeaShakeEnd goes out, so its listeners find the cup at rest.
  sequence->InsertCallback(kMixSeconds, engine::Action::Lambda(this, [this] {
                             isShakeMode = false;
                             transform()->SetLocalEulerZ(0);
                             // The second layer's bars are no longer needed: the first layer's
                             // pair now has the mixed colours.
                             for (auto* bar : {&waterMaskB2Bar, &waterMaskA2Bar})
                               if (auto* image = bar->Get()) image->gameObject()->SetActive(false);
                             SendGameEvent<GameEvent::OnTeaShakeEnd>();
                             KorvoSDK::AudioManager::Instance().Play(KorvoSDK::AudioName::yaohuang2);
                           }));
}

// Reached by name from animation clips, so the name registered in RegisterComponent must match the
// one in the clips.
void Cup::PlayZendong() { DeskEating::Vibrate(); }

// --- registration -----------------------------------------------------------------------

void Cup::RegisterComponent() {
  // The strings are the keys under which layouts store the values, so they must keep their
  // spelling, "maskHeigh" included. A new field that copies of the cup need has to be added here
  // as well.
  engine::ComponentRegistry::Instance()
      .Register<Cup>("Cup")
      .Field("waterMaskA1Bar", &Cup::waterMaskA1Bar)
      .Field("waterMaskA2Bar", &Cup::waterMaskA2Bar)
      .Field("waterMaskB1Bar", &Cup::waterMaskB1Bar)
      .Field("waterMaskB2Bar", &Cup::waterMaskB2Bar)
      .Field("cupLidA", &Cup::cupLidA)
      .Field("cupLidB", &Cup::cupLidB)
      .Field("tags", &Cup::tags)
      .Field("straw", &Cup::straw)
      .Field("waterMaskA", &Cup::waterMaskA)
      .Field("waterMaskB", &Cup::waterMaskB)
      .Field("cupBuoyancy", &Cup::cupBuoyancy)
      .Field("bobaNode", &Cup::bobaNode)
      .Field("cupAnim", &Cup::cupAnim)
      .Field("addWaterNode", &Cup::addWaterNode)
      .Field("maskHeigh", &Cup::maskHeigh)
      .Field("maskWidth", &Cup::maskWidth)
      .Field("addNode", &Cup::addNode)
      .Field("waterAnim", &Cup::waterAnim)
      .Field("faucetAnim", &Cup::faucetAnim)
      // Run-time state, so that desk, photo and PK copies carry the made drink.
      .Field("yinyinNode", &Cup::yinyinNode)
      .Field("cupId", &Cup::cupId)
      .Field("lidId", &Cup::lidId)
      .Field("tagId", &Cup::tagId)
      .Field("strawId", &Cup::strawId)
      .Field("waterColorId", &Cup::waterColorId)
      .Field("pourCount", &Cup::pourCount)
      .Field("shakeColorId", &Cup::shakeColorId)
      .Field("index", &Cup::index);
  // Animation clips of the cup may buzz the phone.
  engine::AnimationEventHandlers::Instance().Register("PlayZendong", &Cup::PlayZendong);
}
