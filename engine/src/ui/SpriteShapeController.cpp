/*
 * Reads a spline from layout JSON and uses its outline for both the filled triangles and the
 * pointer hit test. Each of the two asks the spline for a fresh outline with the same default
 * steps, so the clickable area follows the filled one and edits to the spline count from the next
 * call. The FieldCodec specialisation has to stay above Register, which needs it for the "spline"
 * field.
 */
#include "engine/ui/SpriteShapeController.h"

#include "../geometry/PolygonMath.h"
#include "GraphicFields.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "engine/ui/Camera.h"

namespace engine {

// "spline": {"openEnded": false, "points": [{"position": [x, y], "height": 1, "corner": true,
//            "tangentMode": 0, "leftTangent": [x, y], "rightTangent": [x, y]}]}
template <>
struct FieldCodec<Spline> {
  // Unknown keys go to Fail instead of being ignored, so a misspelt name is reported.
  static void Read(const nlohmann::json& v, Spline& out, LayoutContext& ctx, const std::string& field) {
    if (!v.is_object()) layout_detail::Fail(field, "must be {\"points\": [...]}");
    // Points are appended below, so whatever the spline held before has to go first.
    out.Clear();
    for (auto& [key, value] : v.items()) {
      if (key == "openEnded") {
        FieldCodec<bool>::Read(value, out.isOpenEnded, ctx, field + ".openEnded");
      } else if (key == "points") {
        if (!value.is_array()) layout_detail::Fail(field + ".points", "must be a list");
        for (std::size_t i = 0; i < value.size(); ++i) {
          const auto& p = value[i];
          // Gives errors a full path: for the field "spline", a bad height in the third point is
          // reported at "spline.points[2].height".
          std::string at = field + ".points[" + std::to_string(i) + "]";
          if (!p.is_object() || !p.contains("position"))
            layout_detail::Fail(at, "must be an object with a \"position\"");
          // Made anew for each entry, so a field left out keeps its default and not the previous
          // point's value.
          Spline::Point point;
          for (auto& [name, item] : p.items()) {
            if (name == "position") FieldCodec<Vector3>::Read(item, point.position, ctx, at + ".position");
            else if (name == "leftTangent")
              FieldCodec<Vector3>::Read(item, point.leftTangent, ctx, at + ".leftTangent");
            else if (name == "rightTangent")
              FieldCodec<Vector3>::Read(item, point.rightTangent, ctx, at + ".rightTangent");
            else if (name == "tangentMode")
              FieldCodec<ShapeTangentMode>::Read(item, point.mode, ctx, at + ".tangentMode");
            else if (name == "height") FieldCodec<float>::Read(item, point.height, ctx, at + ".height");
            else if (name == "corner") FieldCodec<bool>::Read(item, point.corner, ctx, at + ".corner");
            else layout_detail::Fail(at, "has no field \"" + name + "\"");
          }
          out.points().push_back(point);
        }
      } else {
        layout_detail::Fail(field, "has no field \"" + key + "\"");
      }
    }
  }
  static void Copy(const Spline& from, Spline& to, const ObjectRemap&) { to = from; }
};

void SpriteShapeController::FillTriangles(std::vector<Vector2>& out) const {
  out.clear();
  std::vector<Vector2> outline;
  spline_.Outline(outline);
  // Triangles are written out corner by corner without an index list, so corners shared by
  // neighbouring triangles are repeated.
  for (auto& tri : polygon::Triangulate(outline)) out.insert(out.end(), tri.begin(), tri.end());
}

bool SpriteShapeController::IsRaycastLocationValid(Vector2 screen) const {
  std::vector<Vector2> outline;
  spline_.Outline(outline);
  // Fewer than three points enclose no area, so nothing can be hit.
  if (outline.size() < 3) return false;
  // The outline is in the object's own space, so the screen point goes through world space into
  // it; depth is then dropped.
  Vector3 local = transform()->InverseTransformPoint(Camera::main().ScreenToWorldPoint(screen));
  return polygon::Contains(outline, local.xy());
}

void SpriteShapeController::Register(ComponentRegistry& registry) {
  GraphicFields(registry.Register<SpriteShapeController>("SpriteShapeController"))
      .Field("spline", &SpriteShapeController::spline_);
}

}  // namespace engine
