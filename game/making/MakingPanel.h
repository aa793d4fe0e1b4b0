#pragma once
// The skeleton every food workshop stands on: the counter dressed from the player's desk
// and wallpaper, a paged choice list rebuilt at every step, the next-step flow that slides
// the list out and back with the progress bar, the coin display, the task tip, the guide
// hand, and the hand-over of the finished food to the profile and the completion screen.
// A workshop derives from it and says what each step lists and does.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/panel/PanelBase.h"
#include "game/making/ChoiceBuckets.h"

class ChooseItem;

class MakingPanel : public KorvoSDK::PanelBase {
 public:
  static constexpr float kPageWidth = 862;
  static constexpr float kListSlide = 1100;
  // The list's x beyond which it is out of sight to the right (it left after a drop).
  static constexpr float kListOutOfSight = 540;
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr const char* kAttentionState = "BigTipsAnim";
  static constexpr const char* kAttentionCloseState = "BigTipsAnimClose";
  static constexpr const char* kNextInsertPlacement = "下一步插屏";
  static constexpr const char* kDeskPath = "Assets/Quobel/UI/Items/desk/{0}.png";
  static constexpr const char* kBgPath = "Assets/Quobel/UI/Items/bg/{0}.png";

  // Pages of a list whose content is `contentWidth` wide, and the scroll distance of one
  // page (0 when everything fits on one page).
  static int PageCount(float contentWidth);
  static float PageStepFor(float contentWidth);
  // The guide hands are for a player's first make: the stream start has already counted
  // that stream (or the canteen its opening) by the time a workshop opens.
  static bool IsFirstTeaMake();

  int step = 0;
  float pageStep = 0;

  // Layout nodes, found in Inited.
  engine::Handle<engine::GameObject> chooseView;
  engine::Handle<engine::ScrollRect> scrollRect;
  engine::Handle<engine::RectTransform> content;
  engine::Handle<engine::Button> leftBtn;
  engine::Handle<engine::Button> rightBtn;
  engine::Handle<engine::Button> nextBtn;
  engine::Handle<engine::Animator> nextAnim;
  engine::Handle<engine::Text> tipsText;
  engine::Handle<engine::Animator> tipsAnim;
  engine::Handle<engine::Text> moneyText;
  engine::Handle<engine::Button> tipsBtn;
  engine::Handle<engine::Image> progressBar;
  engine::Handle<engine::Image> deskImage;
  engine::Handle<engine::Image> bgImage;
  engine::Handle<engine::GameObject> clickHand;
  engine::Handle<engine::Transform> capNode;
  // Blocks input while the list slides (tea only; null elsewhere).
  engine::Handle<engine::GameObject> clickMask;

  // The layout node at `path` below the layout root, or null.
  engine::GameObject* Node(const std::string& path) const;

  // --- shared operations ---------------------------------------------------------------
  // Destroys the entries at once, from the last child to the first.
  void ClearChooseList();
  // Builds an entry per row under the list content: drag entries or tap entries.
  void RefreshChooseList(const std::vector<StepRow>& rows, bool dragEntries);
  void UpdatePageStep();
  void RefreshPageArrows();
  void OnClickLeft();
  void OnClickRight();
  void OnClickNext();
  void RefreshMoney();
  void OnClickTaskTips();
  virtual void ShowGuideHand();
  virtual void HideGuideHand();
  // The tap entries of the current list.
  std::vector<ChooseItem*> Entries() const;
  // Highlights the entry at `index`, every other one off.
  void HighlightEntry(int index);
  // The next button calls for attention and takes taps / stops taking them.
  void OfferNext();
  void WithholdNext();
  // Takes taps or not, drawn gray while it does not.
  void SetNextLive(bool live);
  void SetTips(int term);
  void PlayTipsState(const char* state);

  // --- what the list takes -------------------------------------------------------------
  // The list slides (out, in, or both with the step change between).
  bool ListMoving() const;
  // The list stands still in its place: not sliding, not waiting out of sight.
  bool ListInPlace() const;
  // A choice can be made now: the list in place offers the current step, whose own
  // animation (a pour, a squeeze, a spread) is not running.
  bool OffersChoice() const;
  // The entry at `index` of the list (any entry when negative) offered item `id` now.
  bool TakesChoice(int id, int index = -1) const;

 protected:
  // Finds the shared nodes; `nextPath` is where this workshop's next button sits.
  void FindSharedNodes(const std::string& nextPath);
  void BindSharedButtons();
  // Desk and wallpaper from the worn dress.
  void ShowDress();

  // --- the next-step flow's hooks ------------------------------------------------------
  // Whether a tap on next is taken at all now.
  virtual bool CanLeaveStep() const { return true; }
  // Whether next requests the interstitial of the online switch.
  virtual bool InsertOnNext() const { return false; }
  // A workshop that keeps the player on the step answers true (after doing its own thing).
  virtual bool InterceptNext() { return false; }
  // The progress bar's fill for the step being left (before the count moves on).
  virtual float ProgressFill() const = 0;
  // Enters the (new) current step.
  virtual void NextStep() = 0;
  // The list is back in place after a step change.
  virtual void OnListBack() {}
  // The current step's own animation runs: it takes no second choice until it ends.
  virtual bool StepBusy() const { return false; }

  // Slides the choice list by `dx` over the slide time; `then` runs at the end.
  void SlideList(float dx, engine::Action then = {});
  void JumpList(float dx);
  float ListX() const;

  // Hands the made food over: kept hidden under "CanvasRoot/CanvasEffect" in the profile
  // field, this panel closed, the completion screen opened with `completeArgs`.
  void HandOver(engine::GameObject* made, engine::Handle<engine::GameObject>& field, KorvoSDK::PanelArgs completeArgs);

  void Awake() override;
  void OnDestroy() override;
  // A moving list lets taps through to the counter behind it.
  void LateUpdate() override;

 private:
  void PageBy(float delta, engine::Handle<engine::Button> button);
  void ChangeStepWithSlide();
  engine::Handle<engine::CanvasGroup> listGroup_;
  float listHomeX_ = 0;
  // The step the entries now listed were built for.
  int listStep_ = -1;
};
