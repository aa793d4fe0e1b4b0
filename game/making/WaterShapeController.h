#pragma once
// A 2-D liquid surface that wobbles: the top edge of a filled sprite-shape outline is cut
// into evenly spaced points, each carried by a spring object (WaterSpring). Bodies falling
// into the liquid push the springs; every physics step the springs swing, pass energy to
// their neighbours and move their points, so the outline follows.
//
// The outline keeps `cornerCount` points at each end (points 0 and 1 are the left end,
// the last two the right end, 1 and the one after the inner points being the upper
// corners); the rebuild puts `WavesCount` inner points between the upper corners and a
// spring on each upper corner and inner point.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/ui/SpriteShapeController.h"
#include "game/making/WaterSpring.h"

class WaterShapeController : public engine::Component {
 public:
  int cornerCount = 2;
  engine::Handle<engine::SpriteShapeController> spriteShapeController;
  // One spring object: a WaterSpring and a trigger collider.
  engine::Handle<engine::ObjectTemplate> wavePointPref;
  // The parent of the spring objects, in the outline's local space.
  engine::Handle<engine::GameObject> wavePoints;
  int WavesCount = 0;
  // The springs of the last rebuild, in outline order.
  std::vector<engine::Handle<WaterSpring>> springs;
  float springStiffness = 0.1f;
  float dampening = 0.03f;
  float spread = 0.006f;

  // Replaces the spring objects and the inner points: the old springs go one frame on,
  // the new ones a frame after that.
  engine::Routine Rebuild();
  // The inner points and a spring for every upper corner and inner point.
  void CreateWaves();
  // Smooth handles for point `index` between its neighbours.
  void SmoothenPoint(engine::Spline& spline, int index) const;
  // Pushes spring `index` by `speed` (local units per step); nothing outside the springs.
  void Splash(int index, float speed);
  // Each spring passes part of its height difference to its neighbours' speed.
  void UpdateSpread();

  static void RegisterComponent();

 protected:
  // The game has no editing tool to run the rebuild: the surface builds itself.
  void Start() override;
  void FixedUpdate() override;
};
