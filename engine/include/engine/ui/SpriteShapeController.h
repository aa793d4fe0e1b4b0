#pragma once
// A filled sprite shape: the area inside its spline's outline painted in the graphic's
// colour, in the object's local units (a liquid's surface, for instance). Layouts:
//   {"type": "SpriteShapeController", "color": [0.85, 0.66, 0.47, 1],
//    "spline": {"openEnded": false, "points": [{"position": [x, y], "tangentMode": 1,
//               "leftTangent": [x, y], "rightTangent": [x, y], "height": 1, "corner": false}]}}
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Spline.h"

namespace engine {

class ComponentRegistry;

class SpriteShapeController : public Graphic {
 public:
  Spline& spline() { return spline_; }
  const Spline& spline() const { return spline_; }

  // The fill as triangles (counter-clockwise, local units).
  void FillTriangles(std::vector<Vector2>& out) const;
  // The pointer hits the filled area.
  bool IsRaycastLocationValid(Vector2 screen) const override;

  static void Register(ComponentRegistry& registry);

 private:
  Spline spline_;
};

}  // namespace engine
