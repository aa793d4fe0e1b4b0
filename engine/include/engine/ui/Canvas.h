#pragma once
// Canvas layers and their scaler. A canvas draws its subtree in hierarchy order (later
// siblings over earlier ones); root canvases draw in sortingOrder, lowest first (equal
// orders in hierarchy order). A root canvas (one with no canvas above it) is fitted to the
// main camera's view: its rectangle is the screen in reference units and its scale is the
// scaler's factor, so a 1080 x 1920 screen gives a 1080 x 1920 canvas at scale 1.
// The scaler fits the reference resolution to the screen by width, by height or in between
// (matchWidthOrHeight 0 = width, 1 = height).
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Canvas : public Component {
 public:
  Canvas();

  int sortingOrder = 0;

  // Not below another canvas.
  bool isRootCanvas() const;
  // The root canvas this one draws in (itself when it is a root).
  Canvas* rootCanvas() const;
  // Reference units to screen pixels (the scaler's factor; 1 without a scaler).
  float scaleFactor() const;

  // Places the root canvas over the main camera's view.
  void Fit();
  // Fits every live root canvas (the event system does this before it raycasts).
  static void ForceUpdateCanvases();
  // Live root canvases in draw order (first drawn first).
  static std::vector<Canvas*> RootCanvasesInDrawOrder();

 protected:
  void OnEnable() override;
};

class CanvasScaler : public Component {
 public:
  CanvasScaler() { LeaveOutOfFrameWalks(typeid(CanvasScaler)); }
  Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;

  // Scale from reference units to screen pixels for a screen of the given size.
  float ScaleFactor(float screenWidth, float screenHeight) const;
};

// Alpha, interactable and raycast blocking for a subtree. Groups multiply down the tree
// (alpha) or all must allow (interactable, blocksRaycasts), up to a group that ignores the
// groups above it.
class CanvasGroup : public Component {
 public:
  CanvasGroup() { LeaveOutOfFrameWalks(typeid(CanvasGroup)); }
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // What the groups on and above `object` allow, for that object.
  static float EffectiveAlpha(const GameObject* object);
  static bool AllowsInteraction(const GameObject* object);
  static bool AllowsRaycasts(const GameObject* object);
};

}  // namespace engine
