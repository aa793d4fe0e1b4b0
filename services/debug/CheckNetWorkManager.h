#pragma once
// Watches the connection for the whole run: the no-network notice opens while the device
// is offline and closes once it is back. First look 0.3 s after the first scene starts,
// then every 4 s of game time.
#include "engine/Routine.h"
#include "framework/MonoSingleton.h"

class CheckNetWorkManager : public KorvoSDK::MonoSingleton<CheckNetWorkManager> {
 public:
  static constexpr float kFirstCheck = 0.3f;
  static constexpr float kCheckInterval = 4.0f;

  static void RegisterComponent();

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine CheckLoop();
  void CheckNetWork();
};
