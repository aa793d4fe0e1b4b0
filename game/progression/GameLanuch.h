#pragma once
// The launch object of the first scene: where the game's own logic takes over. It fixes
// input and frame rate, fits the canvases to phone or tablet, starts the framework and the
// game through the framework-init event, and reports focus changes.
#include <string>

#include "engine/Engine.h"

class GameLanuch : public engine::Component {
 public:
  enum class MatchMode { Horizontal = 0, Vertical = 1 };

  // The launch object, once it woke; other parts host routines on it.
  static engine::Handle<GameLanuch> _instance;

  MatchMode matchMode = MatchMode::Vertical;
  bool IsPad = true;
  bool IsEditorLoadAsset = false;
  bool isAllShow = false;
  bool openGuide = false;
  int setABC = 0;
  float focusLostTime = 0;
  float awayDuration = 0;

  // Opens the loading screen. Called by the framework-init event and again by the remote
  // configuration once its fetch ends.
  void GameStart();
  void LoadSene(const std::string& sceneName);
  std::string GetCountryStr() const { return "us"; }

  // Sets the match on every canvas scaler under this object for the device kind.
  void ApplyCanvasMatch();

  static void RegisterComponent();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override;

 private:
  engine::Routine LaunchRoutine();
  void RegisterFrameworkInit();
};
