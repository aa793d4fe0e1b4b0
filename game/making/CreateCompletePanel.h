#pragma once
// Shown when a workshop has finished its food: the food with the "finished" sound, then,
// two seconds on, the start button (go live, or in PK go to the match) or the offer to
// make the stream's second food. One button per workshop leads back into making; which
// of them show is the layout's choice.
//
// Open arguments: none after the tea drink; one int after the other foods (1 hamburger,
// 2 pizza, 3 candied-fruit skewer).
#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "framework/panel/PanelBase.h"

class CreateCompletePanel : public KorvoSDK::PanelBase {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Game/CreateCompletePanel.prefab";
  static constexpr const char* kHamShowItemPath = "Assets/Quobel/Prefabs/Game/HamShowItem.prefab";
  static constexpr float kDecisionSeconds = 2;

  engine::Handle<engine::Button> startBtn;
  engine::Handle<engine::Button> createHamBtn;
  engine::Handle<engine::Button> createPizzaBtn;
  engine::Handle<engine::Button> createThlBtn;
  engine::Handle<engine::Button> createTeaBtn;
  engine::Handle<engine::Transform> cupNode;
  engine::Handle<engine::Animator> panelAnim;

  // Two seconds after set-up: the start button or the second-food offer.
  void Decide();

 protected:
  void OnInit() override;
  void Inited() override;
  void OnShow(const KorvoSDK::PanelArgs& args) override;
  void OnDestroy() override;

 private:
  // Every button stops taking taps, the overlay comes up and `then` runs behind it; the
  // interstitial is asked for at once.
  void Leave(const char* placement, engine::Action then);
  void OnClickStart();
  void OnClickHam();
  void OnClickPizza();
  void OnClickThl();
  void OnClickTea();
  void ShowCopyOf(engine::GameObject* made);
  engine::Handle<engine::Tween> decision_;
};
