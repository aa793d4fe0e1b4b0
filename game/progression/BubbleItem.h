#pragma once
// One chat bubble of the live stream: a viewer's avatar with a speech body, or, for some
// show chat, a coin tip of 100 instead. Bubbles fade in as they are added and fade out and
// remove themselves when the list trims them or the scene changes.
#include <string>

#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BubbleItem : public engine::Component {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Main/BubbleItem.prefab";
  static constexpr const char* kAltSpeechPicture = "Assets/Quobel/UI/Main/message1.png";
  // Lines that never tip (intro chat, the streamer's lines) and show chat that may tip.
  static constexpr int kKindQuiet = 1;
  static constexpr int kKindShow = 2;
  static constexpr float kTipChance = 0.15f;
  static constexpr int kTipCoins = 100;
  // A line wider than this wraps inside a bubble of kWrappedWidth.
  static constexpr float kMaxLineWidth = 461;
  static constexpr float kWrappedWidth = 655;
  static constexpr float kWrappedExtraHeight = 30;

  // Set in the template.
  engine::Handle<engine::Text> talkStr;
  engine::Handle<engine::Text> moneyStr;
  engine::Handle<engine::RectTransform> talkDi;
  engine::Handle<engine::Image> di;
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Transform> headNode;
  engine::Handle<engine::Transform> bubbleDi;
  engine::Handle<engine::Transform> moneyDi;

  void Init(const std::string& text, int kind);
  // Fades out over 0.5 s, then removes the bubble; later calls change nothing.
  void HideBubble();
  bool IsTip() const { return isTip; }
  bool IsHiding() const { return hiding; }

  static void RegisterComponent();

 private:
  void ShowTip();
  void ShowSpeech(const std::string& text);

  bool isTip = false;
  bool hiding = false;
};
