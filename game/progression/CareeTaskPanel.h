#pragma once
// The career ladder: every step of the `TasksLife` table, the highest at the top and step 1
// at the bottom, with the current step's node above the list, scrolled to the current step.
//
// It also plays a settled stream's progress: opened with the action that lets the game go on
// (next stream, level-up or hub), it counts the stream into the current step at once, plays
// it on the node, refreshes the ladder, closes and goes on. A tap on its backdrop or close
// button cuts the show short: whatever prize is owed is paid and the game goes on at once.
#include "engine/Delegate.h"
#include "engine/tween/Tween.h"
#include "game/progression/PopupPanel.h"

class CareerTaskNode;

class CareeTaskPanel : public PopupPanel {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Windows/CareeTaskPanel.prefab";
  static constexpr const char* kItemPath = "Assets/Quobel/Prefabs/Windows/CareeTaskItem.prefab";
  static constexpr const char* kContentPath = "bg/lifeNode/lifeView/Viewport/Content";
  static constexpr const char* kViewPath = "bg/lifeNode/lifeView";
  static constexpr const char* kListPath = "bg/lifeNode";
  static constexpr const char* kHeaderPath = "bg/lifeTask";
  static constexpr const char* kNodePath = "bg/lifeTask/careerTaskNode";
  // How long the played progress stays in view before the ladder closes.
  static constexpr float kHoldSeconds = 1.0f;

  CareeTaskPanel() : PopupPanel(kLayoutPath) {}

  // After a settled stream: when its chosen ingredients count toward the current career
  // step, the ladder opens and plays them, `goOn` runs once it closes, and the answer is
  // true. A stream that counts nothing shows nothing: false, and `goOn` is not called.
  static bool PlayStreamProgress(engine::Action goOn);
  // A stream's progress is playing and the game waits for it.
  bool InProgress() const { return goOn.IsSet(); }

 protected:
  void Inited() override;
  void OnShow(const KorvoSDK::PanelArgs& args) override;

 private:
  CareerTaskNode* Node() const;
  void BuildLadder();
  void RefreshLadder();
  void ScrollToCurrent();
  // With the node hidden (every step done) the list takes its place.
  void FitListToNode();
  void OnProgressPlayed();
  void CloseEarly();
  void GoOn();

  engine::Action goOn;
};
