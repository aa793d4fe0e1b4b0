/*
 * Carries a panel through its life: it loads and places the layout, shows and hides it, and then
 * destroys or keeps it by its cache type. The panel component and its layout are separate objects,
 * so both have to be destroyed. Registration lives in PanelController, and closing looks the panel
 * up there by class name. The PanelClose broadcast at the end lets the controller open the next
 * queued panel.
 */
#include "framework/panel/PanelBase.h"

#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/EventCenter.h"
#include "framework/FrameEventType.h"
#include "framework/panel/PanelController.h"
#include "framework/panel/PanelError.h"
#include "framework/resource/Loader.h"
#include "framework/ui/Helper.h"

namespace KorvoSDK {

// Needs PanelPath and panelOrder, which OnInit sets. If the layer is missing, the layout is still
// created, but without a parent.
void PanelBase::Init() {
  auto* layout = ResourceFramework::Loader::LoadAsset<engine::ObjectTemplate>(PanelPath);
  if (!layout) {
    // The component has woken and run OnInit by now; leave no unregistered panel behind.
    std::string name = PanelName();
    // The name was copied first because the message below still needs it after this panel has been
    // given up for destruction.
    engine::Destroy(this);
    throw PanelError("PanelBase.Init() " + name + " has no layout at \"" + PanelPath + "\".");
  }
  auto& controller = PanelController::Instance();
  auto layer = controller.panelOrders.find(panelOrder);
  engine::Transform* parent = layer != controller.panelOrders.end() ? layer->second.Get() : nullptr;
  engine::GameObject* copy = engine::Instantiate(*layout, parent ? parent->gameObject() : nullptr, false);
  panelTransform = copy->transform();
  canvasGroup = copy->GetComponent<engine::CanvasGroup>();
}

void PanelBase::Inited() { isWindow = panelOrder == PanelOrder::CanvasWindows; }

void PanelBase::OpenAnimation() {
  OnShowing();
  if (auto* t = panelTransform.Get()) t->gameObject()->SetAsLastSibling();
  Helper::SetActive(canvasGroup.Get(), true);
  OnShowed();
}

void PanelBase::CloseAnimation() {
  OnClosing();
  Helper::SetActive(canvasGroup.Get(), false);
  OnClosed();
  DestroyThisPanelObj();
}

void PanelBase::Destroy(PanelBase* panel, const std::string& name) {
  // Unregistering comes first, so lookups by this name stop finding the panel even when the
  // pointer is null.
  PanelController::Instance().panels.erase(name);
  if (!panel) return;
  if (auto* t = panel->panelTransform.Get()) engine::Destroy(t->gameObject());
  engine::Destroy(panel);
}

// An unregistered panel returns early: no policy is applied and no PanelClose goes out.
void PanelBase::DestroyThisPanelObj() {
  std::string key = PanelName();
  auto& controller = PanelController::Instance();
  PanelBase* registered = controller.GetPanel(key);
  if (!registered) return;
  switch (registered->cacheType) {
    case CacheType::RealTime: registered->Destroy(registered, key); break;
    case CacheType::Cache:
      registered->isCaching = true;
      // The panel stays registered and hidden while the timer runs. Opening it again clears
      // isCaching, and WaitCaching then leaves it alone.
      registered->StartRoutine(registered->WaitCachingAfter(kCacheSeconds));
      break;
    case CacheType::Always: registered->isCaching = true; break;
  }
  // Uses the local key, since a RealTime panel has already been passed to Destroy by now.
  EventCenter::Broadcast(PanelEventType::PanelClose, key);
}

engine::Routine PanelBase::WaitCachingAfter(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  WaitCaching();
}

void PanelBase::WaitCaching() {
  if (!isCaching) return;
  std::string key = PanelName();
  PanelBase* registered = PanelController::Instance().GetPanel(key);
  // No PanelClose is sent here; it went out when the panel was hidden.
  if (registered) registered->Destroy(registered, key);
}

void PanelBase::Close() { PanelController::Instance().Close(PanelName()); }

void PanelBase::OnClickEventForButton(engine::Button* button, engine::Action callback) {
  if (!button) return;
  // A handle, not a raw pointer, because the button may be gone by the time a click is handled.
  engine::Handle<engine::Transform> target = button->transform();
  // The resting scale is read once, at wiring time, so a press during the animation still returns
  // to it: 1.2 shrinks to 1.08 and goes back to 1.2. Only x is read, and it drives the whole
  // scale.
  float rest = button->transform()->localScale().x;
  button->onClick.AddLambda(this, [target, rest, callback] {
    auto* t = target.Get();
    if (!t) return;
    auto* press = engine::Tweens::NewSequence();
    press->Append(engine::DOScale(t, rest * 0.9f, 0.1f));
    press->Append(engine::DOScale(t, rest, 0.1f));
    press->AppendCallback(callback);
  });
}

}  // namespace KorvoSDK
