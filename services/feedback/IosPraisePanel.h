#pragma once
// The five-star rating panel: four or five stars go on to the store's review flow. Shown
// once it wakes, the player counts as having rated. It removes itself on any choice.
#include "engine/Component.h"

class IosPraisePanel : public engine::Component {
 public:
  static constexpr const char* kLayoutPath = "Assets/KorvoFrameWork/FeedBack/Resources/IosPraisePanel.prefab";
  static constexpr int kReviewFromStar = 3;  // the fourth star

  void OnStarBtnClick(int index);

  static void RegisterComponent();

 protected:
  void Awake() override;
};
