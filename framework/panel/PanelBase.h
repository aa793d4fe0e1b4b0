#pragma once
// Base of every screen and popup: a component on "CanvasRoot" whose visible part is a
// layout loaded by its project path and placed on one of the four canvas layers. The
// controller drives the hooks; subclasses override them.
//
// Open (new):  OnInit, Init (layout placed), Inited, registered, OnShow, OpenAnimation
//              (OnShowing, brought to the front, shown, OnShowed)
// Re-open:     OnShow, OpenAnimation
// Close:       CloseAnimation (OnClosing, hidden, OnClosed), DestroyThisPanelObj (close
//              policy), then PanelClose is broadcast
#include <string>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Transform.h"
#include "framework/panel/PanelTypes.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace KorvoSDK {

class PanelController;

class PanelBase : public engine::Component {
 public:
  // Seconds a closed Cache panel stays before it is destroyed.
  static constexpr float kCacheSeconds = 5.0f;

  std::string PanelPath;
  engine::Handle<engine::Transform> panelTransform;
  engine::Handle<engine::CanvasGroup> canvasGroup;
  CacheType cacheType = CacheType::RealTime;
  PanelOrder panelOrder = PanelOrder::CanvasUI;
  bool isCaching = false;
  bool isLoading = false;
  bool isWindow = false;
  // Its close state plays (WindowClose): it is on its way out.
  bool isWindowClosing = false;

  // The key this panel is registered under: its class name.
  std::string PanelName() const { return TypeName(); }

  // --- hooks, in the order of their slots ------------------------------------------------
  virtual void OnInit() {}
  virtual void OnClosing() {}
  virtual void OnClosed() {}
  virtual void OnShowing() {}
  virtual void OpenAnimation();
  virtual void OnShowed() {}
  virtual void Inited();
  virtual void Destroy(PanelBase* panel, const std::string& name);
  virtual void CloseAnimation();
  virtual void OnShow(const PanelArgs& /*args*/) {}
  // Press feedback: the button shrinks to 0.9 of its scale and back (0.1 s each), then
  // `callback` runs.
  virtual void OnClickEventForButton(engine::Button* button, engine::Action callback);

  // Loads the layout at PanelPath under its layer. Raises when the path yields nothing.
  void Init();
  // Applies the close policy and broadcasts PanelClose.
  void DestroyThisPanelObj();
  // Closes this panel's own class through the controller.
  void Close();

 private:
  engine::Routine WaitCachingAfter(float seconds);
  void WaitCaching();
};

}  // namespace KorvoSDK
