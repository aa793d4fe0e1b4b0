/*
 * Animates one chat bubble from appearance to removal. Init starts the entrance and settles
 * whether the bubble is a coin tip, paid out at once, or a line of speech fitted to its text.
 * HideBubble later fades it out and destroys the object.
 */
#include "game/progression/BubbleItem.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/Layout.h"
#include "framework/audio/AudioManager.h"
#include "framework/panel/PanelController.h"
#include "framework/resource/Loader.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/LocalText.h"
#include "game/progression/SceneLookup.h"
#include "game/progression/ViewerFaces.h"
#include "services/analytics/AnalyticsController.h"

namespace {
constexpr float kFadeTime = 0.5f;
constexpr float kPopTime = 1.0f;
constexpr float kHeadSlide = 50;
constexpr int kTipTextKey = 350;
constexpr int kAltSpeechChance = 30;  // of 100 draws 0 to 99, at most this: 31 in 100

void Rebuild(engine::RectTransform* rect) { engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect); }
}  // namespace

void BubbleItem::Init(const std::string& text, int kind) {
  KorvoSDK::AudioManager::Instance().Play(KorvoSDK::AudioName::danmu);
  if (auto* group = gameObject()->GetComponent<engine::CanvasGroup>()) engine::DOFade(group, 1.0f, kFadeTime);
  // Relative, so the head slides 50 units from wherever the layout put it.
  if (auto* head = headNode.Get()) engine::DOLocalMove(head, {kHeadSlide, 0, 0}, kPopTime)->SetRelative();
  if (auto* face = icon.Get()) face->sprite = ViewerFaces::Random();

  const float draw = engine::Random::Value();
  // A tip needs all three: the show kind, a lucky draw and no open sponsor panel. Otherwise the
  // text is shown as speech.
  if (kind == kKindShow && draw < kTipChance &&
      !KorvoSDK::PanelController::Instance().IsOpenPanel("FoodSponsorPanel")) {
    ShowTip();
  } else {
    ShowSpeech(text);
  }
}

void BubbleItem::ShowTip() {
  isTip = true;
  if (auto* speech = bubbleDi.Get()) speech->gameObject()->SetActive(false);
  engine::Transform* tip = moneyDi.Get();
  if (tip) {
    tip->gameObject()->SetActive(true);
    engine::DOScale(tip, 1.0f, kPopTime);
  }
  if (auto* amount = moneyStr.Get()) amount->SetText(LocalText::Get(kTipTextKey));
  // Stays empty when the tip node is absent; the coins are still paid, just without a starting
  // position.
  std::optional<engine::Vector3> from;
  if (tip) from = tip->position();
  GameMainManager::Instance().ChangeMoney(kTipCoins, from, 1);
  AnalyticsController::GetMoneyEvent("弹幕打赏", kTipCoins);
}

void BubbleItem::ShowSpeech(const std::string& text) {
  if (auto* speech = bubbleDi.Get()) engine::DOScale(speech, 1.0f, kPopTime);
  engine::Text* line = talkStr.Get();
  engine::RectTransform* body = talkDi.Get();
  if (line) {
    // A chat line may hold the streamer's name.
    SceneLookup::SetTypedText(line, text);
    // The body sizes itself around the line: first unwrapped, then at the fixed width.
    Rebuild(body ? body : line->rectTransform());
    // The forced rebuild makes this width valid in the same frame. A wider line gets its
    // LayoutElement switched on, which fixes the width, and the second rebuild then gives the
    // wrapped height.
    if (line->rectTransform()->size().x > kMaxLineWidth) {
      if (auto* fixed = line->gameObject()->GetComponent<engine::LayoutElement>()) fixed->SetEnabled(true);
      Rebuild(body ? body : line->rectTransform());
      // The bubble's own rect must grow with the wrapped body, whose height is known only after
      // that rebuild. Lines within the limit keep the rect's existing size.
      if (auto* own = gameObject()->rectTransform(); own && body)
        own->SetSizeDelta({kWrappedWidth, body->size().y + kWrappedExtraHeight});
    }
  }
  // Drawn separately from the wrapping, so short and long lines can both get the other picture.
  if (engine::Random::Range(0, 100) <= kAltSpeechChance) {
    if (auto* speech = di.Get())
      speech->sprite = ResourceFramework::Loader::LoadAsset<engine::Sprite>(kAltSpeechPicture);
  }
}

void BubbleItem::HideBubble() {
  // Later calls do nothing, so the fade and the destruction are started once.
  if (hiding) return;
  hiding = true;
  auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
  if (!group) {
    // With no group to fade, the bubble goes at once.
    engine::Destroy(gameObject());
    return;
  }
  // Stops a fade-in that may still be running. If hiding comes 0.2 s after Init, the 0.5 s fade to
  // 1 would otherwise work against the fade to 0.
  engine::Tweens::Kill(group);
  engine::DOFade(group, 0.0f, kFadeTime)->OnComplete(engine::Action::Lambda(this, [this] {
    engine::Destroy(gameObject());
  }));
}

void BubbleItem::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<BubbleItem>("BubbleItem")
      .Field("talkStr", &BubbleItem::talkStr)
      .Field("moneyStr", &BubbleItem::moneyStr)
      .Field("talkDi", &BubbleItem::talkDi)
      .Field("di", &BubbleItem::di)
      .Field("icon", &BubbleItem::icon)
      .Field("headNode", &BubbleItem::headNode)
      .Field("bubbleDi", &BubbleItem::bubbleDi)
      .Field("moneyDi", &BubbleItem::moneyDi);
}
