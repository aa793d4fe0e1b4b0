#pragma once
// Pointer events and the handler interfaces widgets and game components implement. The
// event system (engine/ui/EventSystem.h) sends each event to the nearest object, from the
// object hit upwards, that has an enabled component implementing the matching handler.
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class GameObject;

struct PointerEventData {
  int pointerId = 0;
  Vector2 position;       // screen pixels, origin at the lower left
  Vector2 delta;          // since the previous pointer event
  Vector2 pressPosition;  // where the press began
  bool dragging = false;
  bool eligibleForClick = false;
  int clickCount = 0;
  Handle<GameObject> pointerEnter;         // topmost hit under the pointer
  Handle<GameObject> pointerPressRaycast;  // what was hit at the press
  Handle<GameObject> pointerPress;         // the object that took the press (down or click handler)
  Handle<GameObject> pointerDrag;          // the object that takes the drag
  Handle<GameObject> pointerClick;         // the click handler found at the press
  // Set by a handler: the event goes no further (drags: the begin-drag handler refuses).
  bool used = false;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace engine
