#pragma once
// The store's in-app review flow: ask for it, then show it. Runs as a routine on the run
// configuration object, so it ends with that object.
#include "engine/Routine.h"

class AppReview {
 public:
  // The native side's review operation on Android.
  static void OpenAndroidReview();
  // Through the native side (nothing in the game calls it).
  static void OpenReview();

 private:
  static engine::Routine ReviewFlow();
};
