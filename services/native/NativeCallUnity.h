#pragma once
// The scene component the native side calls back into the game through, by method name.
#include "engine/Component.h"

class NativeCallUnity : public engine::Component {
 public:
  // The native side now allows the ads it refused at start-up.
  void InitAdsMethod();

  static void RegisterComponent();
};
