#pragma once
// Placement of an object relative to its parent: position, rotation about z (degrees) and
// scale. UI objects carry a RectTransform, which adds rect geometry on top.
// World matrices and rectangles are kept until any placement anywhere changes: every change
// goes through a setter that calls Changed() (so does re-parenting), which ends the cached
// values of all transforms at once; a frame without changes computes each one once.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// 2-D affine map with a z offset: world = M * local.
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx; y' = b x + d y + ty
  float sz = 1, tz = 0;                              // z' = sz z + tz
  Vector3 Apply(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz}; }
  Affine2D operator*(const Affine2D& o) const;
  Affine2D Inverse() const;
  // Scaled, then turned `degrees` about z, then moved to `position`.
  static Affine2D Placement(Vector3 position, float degrees, Vector3 scale);
};

class Transform : public Component {
 public:
  Transform() { LeaveOutOfFrameWalks(typeid(Transform)); }

  virtual Vector3 localPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vector3 p) { Assign(localPosition_, p); }
  // Rotation about z in degrees; reading answers it normalised to [0, 360).
  float localEulerZ() const;
  void SetLocalEulerZ(float degrees) { Assign(localRotationZ_, degrees); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { Assign(localScale_, s); }

  Vector3 position() const;
  void SetPosition(Vector3 world);
  float eulerZ() const;
  void SetEulerZ(float degrees);
  Vector3 lossyScale() const;

  Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().Apply(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal().Apply(world); }

  Affine2D LocalMatrix() const;
  const Affine2D& LocalToWorld() const;
  const Affine2D& WorldToLocal() const;

  Transform* parent() const;

  // Ends every cached world matrix and rectangle (a placement or the hierarchy changed).
  static void Changed() { ++geometryVersion_; }

  // Takes over the original's local placement (a copy of a live object looks like it).
  virtual void CopyPlacementFrom(const Transform& original);

 protected:
  Vector3 localPosition_{};
  float localRotationZ_ = 0;
  Vector3 localScale_ = Vector3::One();

  // Sets a placement value, ending the cached values when it changes.
  template <class T>
  static void Assign(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Changed();
  }

  // The version the cached values below belong to (0: none yet).
  static inline std::uint64_t geometryVersion_ = 1;

 private:
  mutable Affine2D world_, worldInverse_;
  mutable std::uint64_t worldVersion_ = 0, inverseVersion_ = 0;
};

// Rect geometry of a UI object, in its parent's rect space.
class RectTransform : public Transform {
 public:
  RectTransform() { LeaveOutOfFrameWalks(typeid(RectTransform)); }

  struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // lower-left corner and size, in local space
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  };

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v);

  // Position of the pivot relative to the anchor reference point.
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 p);
  Vector3 localPosition() const override;
  void SetLocalPosition(Vector3 p) override;

  // The object's own rectangle around its pivot, in its local space.
  Rect rect() const;
  Vector2 size() const { return {rect().width, rect().height}; }
  void SetSizeWithCurrentAnchors(bool horizontal, float value);

  void CopyPlacementFrom(const Transform& original) override;

 private:
  Vector2 ParentSize() const;
  Vector2 AnchorReference() const;  // in the parent's local space

  Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  Vector2 anchored_{};
  mutable Rect rect_;
  mutable std::uint64_t rectVersion_ = 0;
};

}  // namespace engine
