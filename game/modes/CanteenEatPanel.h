#pragma once
// The canteen's eating scene: the three bought dishes stand on a desk in front of the
// streamer, dressed as the player dressed it; each bite plays the dish's eating animations
// and sound, each finished dish pays its reward, and after the third an end popup offers one
// more round or the way back to the main screen.
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/panel/PanelBase.h"
#include "game/progression/StreamerRole.h"

class CanteenEatPanel : public KorvoSDK::PanelBase {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Canteen/CanteenEatPanel.prefab";
  static constexpr int kDishes = 3;
  // The desk's own children (dish places and decoration) before the dishes.
  static constexpr int kDeskChildren = 6;
  static constexpr float kColliderPause = 0.5f;
  static constexpr float kEndDelay = 2;
  // The source a finished dish's coins are reported under, as every coin reward is.
  static constexpr const char* kMoneySource = "餐厅吃播获得";

  engine::Handle<engine::GameObject> desk, endNode;
  engine::Handle<engine::Image> expBar, headIcon;
  engine::Handle<engine::Text> nameText, levelText;
  StreamerRole role;
  engine::Handle<engine::Collider2D> roleCollider, mouthCollider;
  engine::Handle<engine::GameObject> idleFace, eatFace, idleLike, eatLike;
  bool isEating = false;
  int eatenCount = 0;
  int lastFoodId = 0;
  std::vector<int> dishIds;
  // The end popup's buttons answer once.
  bool leaving = false;

  void OnPlayerEat(int foodId);
  void OnDishEaten();
  void OnClickOneMore();
  void OnClickReturn();

 protected:
  void OnInit() override;
  void Awake() override;
  void OnDestroy() override;
  void Inited() override;
  void OnShow(const KorvoSDK::PanelArgs& args) override;

 private:
  void FindNodes();
  void RefreshSkins();
  void RefreshHead();
  void AttachRoleListeners();
  void OnAnimStart(engine::SkeletonTrackEntry entry);
  void OnAnimComplete(engine::SkeletonTrackEntry entry);
  void PlayRoleAnim(const std::string& name, bool loop);
  void SetColliders(bool on);
  void ShowEatingLook(bool eating);
  void ShowEnd();
};
