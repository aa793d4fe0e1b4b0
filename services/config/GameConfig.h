#pragma once
// The run configuration: debug or release run, ads on or off, a build for recording clips.
// Sits on an object of the first scene; a release run always has ads and passes only
// errors to the log, a debug run passes everything and shows the in-game debug console.
#include "framework/MonoSingleton.h"
#include "services/config/RunMode.h"

class GameConfig : public KorvoSDK::MonoSingleton<GameConfig> {
 public:
  static constexpr const char* kDebugConsoleTemplate = "Debug/DebugLogConsole";

  RunMode runMode = RunMode::Debug;
  bool haveAd = false;
  bool isClipPackage = false;  // recording clips: no ads, no debug console

  static void RegisterComponent();

 protected:
  void Awake() override;
  void OnApplicationFocus(bool focused) override;

 private:
  void CreateDebugConsole();
};
