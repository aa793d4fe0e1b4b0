#pragma once
// The prize wheel. A rewarded ad starts it: it turns at full speed for 2 s, slows down to
// its creeping speed and stops in the window of the sector drawn beforehand by weight,
// which pays its coins; the popup closes 2 s later. Once started it cannot be dismissed.
#include "engine/Transform.h"
#include "game/progression/PopupPanel.h"

class DrawPanel : public PopupPanel {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Windows/DrawPanel.prefab";
  static constexpr float kFullSpeed = 500;     // degrees per second
  static constexpr float kCreepSpeed = 50;     // never slower than this while turning
  static constexpr float kDeceleration = 180;  // degrees per second squared
  static constexpr float kFullSpeedTime = 2;
  static constexpr float kCloseDelay = 2;
  static constexpr int kSectors = 6;

  DrawPanel() : PopupPanel(kLayoutPath) {}

  engine::Handle<engine::Transform> wheelNode;
  bool isRotating = false;
  float rotateSpeed = kFullSpeed;
  float speedTime = kFullSpeedTime;
  int rewardId = 0;
  bool paid = false;

  // After the ad: the wheel starts on a drawn prize.
  void StartWheel();
  // One frame of turning.
  void Turn(float dt);
  // Whether a wheel angle (0 to 360) lies in the stop window of a sector.
  static bool InStopWindow(float angle, int sector);

 protected:
  void Inited() override;
  void Update() override;

 private:
  void TryStopWheel();
};
