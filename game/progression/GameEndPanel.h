#pragma once
// The settlement at the end of each stream: a photo of the streamer with the stream's food,
// review and like counters, and the payout, once or five times for a rewarded ad. Any
// payout settles the stream exactly once: it clears the stream's made foods, grants the
// experience and lets the main screen go back to its hub or start the next stream, after
// the career ladder has shown the stream's progress when the stream counted toward it.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/PopupPanel.h"

class GameEndPanel : public PopupPanel {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Main/GameEndPanel.prefab";
  static constexpr const char* kCloseState = "GameEndPanelClose";
  static constexpr float kCloseSeconds = 0.5f;
  static constexpr int kMultiple = 5;

  GameEndPanel() : PopupPanel(kLayoutPath) {}

  engine::Handle<engine::Animator> panelAnim;
  engine::Handle<engine::GameObject> photoMask;
  engine::Handle<engine::GameObject> roleSkeleton, yifuSkeleton;
  engine::Handle<engine::Image> bgImg, deskImg, headIcon;
  engine::Handle<engine::Text> lvTxt, nameTxt, moneyTxt, singleTxt, multipleTxt, reviewTxt, upvoteTxt;
  int payout = 0;
  int reviewNum = 0;
  int upvoteNum = 0;
  engine::Handle<engine::Tween> reviewTween, upvoteTween;
  bool isCanteenPhoto = false;
  // The first payout settles; every payout button is inert from then on.
  bool settled = false;

  void CollectSingle();
  // The single payout, then the next stream (after the career ladder when it shows).
  void CollectAndContinue();
  void OnClickMultiple();
  void CollectMultiple();

 protected:
  void Inited() override;
  void OnShow(const KorvoSDK::PanelArgs& args) override;

 private:
  void FindNodes();
  void ShowCounters();
  void PlacePhotoFood(const std::string& slot, int foodId);
  void PlaceMadeFoods();
  engine::GameObject* PhotoSlot(const std::string& slot) const;
  void Collect(bool continueAfter);
  // Answers whether the career ladder shows the stream's progress first; the experience's
  // events (and the next stream) then wait for it.
  bool CloseSettlement(bool continueAfter);
};
