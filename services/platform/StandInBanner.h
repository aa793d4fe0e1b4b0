#pragma once
// The strip the stand-in ad SDKs draw for a banner: a layout over the bottom of the screen,
// as wide as asked (in density points, up to the screen's width) and kHeight reference
// pixels high. It is fitted to the screen as the game's canvases are on the device (by its
// width on a phone, by its height on a tablet), so it covers the same bottom band of every
// fit: the band the game's screens keep their controls out of.
#include "engine/Object.h"

namespace engine {
class GameObject;
}

class StandInBanner {
 public:
  static constexpr const char* kLayout = "Assets/Quobel/Prefabs/AdStandIn/StandInBanner.prefab";
  static constexpr float kHeight = 150;    // reference pixels
  static constexpr float kPointScale = 3;  // density points to reference pixels

  StandInBanner() = default;
  StandInBanner(const StandInBanner&) = delete;
  StandInBanner& operator=(const StandInBanner&) = delete;
  ~StandInBanner();

  // Density points; a shown strip takes the new width at once.
  void SetWidth(float points);
  float width() const { return width_; }
  void Show();
  void Hide();
  // The strip on screen, or null while hidden.
  engine::GameObject* Shown() const;

 private:
  void Place(engine::GameObject* strip) const;

  float width_ = 320;
  bool shown_ = false;
  engine::Handle<engine::GameObject> strip_;
};
