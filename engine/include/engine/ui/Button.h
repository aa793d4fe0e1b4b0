#pragma once
// A button: a click (press and release on it without a drag in between) on an interactable
// button invokes onClick.
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Button() { LeaveOutOfFrameWalks(typeid(Button)); }
  UIEvent<> onClick;
  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
