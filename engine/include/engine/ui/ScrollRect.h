#pragma once
// A scroll view: the content rectangle moves inside the viewport as the pointer drags it.
// Normalised positions run from 0 (content's left or bottom edge at the viewport's) to 1
// (right or top edge); they are 0 when the content fits the viewport. Movement is clamped
// to the content's bounds (no elasticity or inertia).
#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Handle<RectTransform> content;
  Handle<RectTransform> viewport;  // the scroll view's own rectangle when unset
  bool horizontal = true;
  bool vertical = true;
  UIEvent<Vector2> onValueChanged;  // the normalised position after a move

  float horizontalNormalizedPosition() const;
  float verticalNormalizedPosition() const;
  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetHorizontalNormalizedPosition(float value);
  void SetVerticalNormalizedPosition(float value);

  bool dragging() const { return dragging_; }

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 private:
  RectTransform* Viewport() const;
  // The content's bounds in the viewport's local space.
  void Bounds(float& cMin, float& cMax, float& vMin, float& vMax, int axis) const;
  float Normalized(int axis) const;
  void SetNormalized(float value, int axis);
  void Clamp();
  bool dragging_ = false;
  Vector2 startLocal_;
  Vector2 startContent_;
};

}  // namespace engine
