#pragma once
// The run configuration: debug or release run, ads on or off, a build for recording clips.
// Sits on an object of the first scene; a release run always has ads and passes only
// errors to the log, a debug run passes everything and shows the in-game debug console.
#include "engine/Engine.h"
#include "framework/MonoSingleton.h"
#include "services/config/RunMode.h"

class GameConfig : public KorvoSDK::MonoSingleton<GameConfig> {
 public:
  static constexpr const char* kDebugConsoleTemplate = "Debug/DebugLogConsole";

  RunMode runMode = RunMode::Debug;
  bool haveAd = false;
  bool isClipPackage = false;  // recording clips: no ads, no debug console

  static void RegisterComponent();
  // The run mode a developer or tester starts the app in (its `--run-mode`), for `engine`
  // before it boots: the configuration takes it in place of its scene value when it wakes.
  static void ChooseRunMode(engine::Engine& engine, RunMode mode);

 protected:
  void Awake() override;
  void OnApplicationFocus(bool focused) override;

 private:
  void CreateDebugConsole();
};
