/*
 * Opens and closes panels by class name and keeps at most one registered instance of each. Open
 * either shows the registered instance again or creates a component on the root object, prepares
 * it and registers it in Show. Panels that set isLoading in OnInit take the same steps spread over
 * timed waits. A separate stack holds panels to be shown one after another, moved on by the
 * PanelClose event. Init must run before the first Open, since it finds the root and the layers.
 */
#include "framework/panel/PanelController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "framework/EventCenter.h"
#include "framework/FrameEventType.h"
#include "framework/SingleTon.h"
#include "framework/panel/PanelError.h"

namespace KorvoSDK {

namespace {

constexpr PanelOrder kLayers[] = {PanelOrder::CanvasUI, PanelOrder::CanvasWindows, PanelOrder::CanvasEffect,
                                  PanelOrder::CanvasTips};

// The delayed forms run on the launch object; without one, on the panel itself.
engine::Component* HostFor(PanelController& controller, engine::Component* fallback) {
  engine::Component* host = controller.routineHost.Get();
  return host ? host : fallback;
}

}  // namespace

// These texts are also the names of the child objects that Init searches for, so they must match
// the scene.
const char* PanelOrderName(PanelOrder order) {
  switch (order) {
    case PanelOrder::CanvasUI: return "CanvasUI";
    case PanelOrder::CanvasWindows: return "CanvasWindows";
    case PanelOrder::CanvasTips: return "CanvasTips";
    case PanelOrder::CanvasEffect: return "CanvasEffect";
  }
  return "";
}

PanelController& PanelController::Instance() { return SingleTon<PanelController>::Instance(); }

void PanelController::Init() {
  engine::GameObject* canvasRoot = engine::GameObject::FindGlobal("CanvasRoot");
  if (!canvasRoot) throw PanelError("PanelController.Init() no scene object \"CanvasRoot\".");
  root = canvasRoot->transform();
  for (PanelOrder order : kLayers) {
    engine::GameObject* layer = canvasRoot->Find(PanelOrderName(order));
    // A missing layer is stored as null, not treated as an error; panels for it get a layout
    // without a parent.
    panelOrders[order] = layer ? layer->transform() : nullptr;
  }
  EventCenter::AddListener(PanelEventType::PanelClose, this, &PanelController::OnPanelClose);
}

PanelBase* PanelController::GetPanel(const std::string& name) const {
  auto it = panels.find(name);
  return it == panels.end() ? nullptr : it->second.Get();
}

// Also true for a closed panel that is kept hidden, because it stays registered.
bool PanelController::IsOpenPanel(const std::string& name) const { return GetPanel(name) != nullptr; }

void PanelController::Open(const PanelClass& panelClass, PanelArgs args) {
  const std::string& key = panelClass.name;
  if (PanelBase* closing = GetPanel(key); closing && closing->isWindowClosing) {
    // On its way out: it goes now and a new one opens, so that its close a moment later
    // does not take the new opening (and what it was opened for) with it.
    closing->CloseAnimation();
  }
  // Looked up afresh, because the close above may have unregistered the panel. A RealTime panel is
  // gone and gets created anew; a Cache or Always panel is still here and is shown again.
  if (PanelBase* open = GetPanel(key)) {
    // Open or kept hidden: show the one instance again.
    open->isWindowClosing = false;
    open->OnShow(args);
    open->OpenAnimation();
    // Cancels the effect of a pending cache timer, which destroys the panel only while this flag
    // is set. It comes after the close above, which may have set it.
    open->isCaching = false;
    return;
  }
  PanelBase* panel = CreatePanel(panelClass);
  // Must precede Init, which reads the path and layer set here, and the isLoading test below.
  panel->OnInit();
  if (panel->isLoading) {
    // The arguments are moved into the routine because it outlives this call. The panel is not
    // registered until Show, so GetPanel doesn't find it during the waits.
    HostFor(*this, panel)->StartRoutine(OpenDeferred(panel, key, std::move(args)));
    return;
  }
  panel->Init();
  panel->Inited();
  Show(panel, key, args);
}

bool PanelController::OpenByName(const std::string& name, PanelArgs args) {
  auto panelClass = PanelClass::Find(name);
  if (!panelClass) return false;
  Open(*panelClass, std::move(args));
  return true;
}

PanelBase* PanelController::CreatePanel(const PanelClass& panelClass) {
  engine::Transform* rootTransform = root.Get();
  if (!rootTransform) throw PanelError("PanelController.Open() " + panelClass.name + " opened before Init.");
  return static_cast<PanelBase*>(rootTransform->gameObject()->AddComponent(panelClass.create()));
}

void PanelController::Show(PanelBase* panel, const std::string& key, const PanelArgs& args) {
  // Registered before the hooks run, so that a panel closing itself in OnShow can be found.
  panels[key] = panel;
  panel->OnShow(args);
  panel->OpenAnimation();
}

void PanelController::Close(const std::string& name) {
  PanelBase* panel = GetPanel(name);
  if (!panel) return;
  if (panel->isLoading) {
    HostFor(*this, panel)->StartRoutine(CloseDeferred(weak_from_this(), name));
    return;
  }
  panel->CloseAnimation();
}

void PanelController::AddPanelStack(const PanelClass& panel, PanelArgs args) {
  // Last in, first out: after pushing A and then B, B opens first and A follows once B closes.
  panelStack.push({panel, std::move(args)});
}

void PanelController::OrderOpenPanels() {
  if (panelStack.empty()) return;
  // Copied and popped before Open, because opening can itself close panels and so re-enter this
  // method through OnPanelClose.
  PanelItem item = panelStack.top();
  panelStack.pop();
  stackPanelName = item.panel.name;
  Open(item.panel, item.para);
}

void PanelController::OnPanelClose(std::string name) {
  // Only the close of the panel last taken from the stack moves it on; closing an unrelated panel
  // leaves the rest waiting.
  if (name != stackPanelName || panelStack.empty()) return;
  OrderOpenPanels();
}

engine::Routine PanelController::OpenDeferred(engine::Handle<PanelBase> panel, std::string key, PanelArgs args) {
  co_await engine::WaitForSeconds{1.0f};
  // Checked after each wait, as the panel may have been destroyed meanwhile. It is registered and
  // shown after 1.0 + 0.5 + 0.2 = 1.7 seconds.
  if (!panel) co_return;
  panel->Init();
  co_await engine::WaitForSeconds{0.5f};
  if (!panel) co_return;
  panel->Inited();
  co_await engine::WaitForSeconds{0.2f};
  if (!panel) co_return;
  Instance().Show(panel.Get(), key, args);
  co_await engine::WaitForSeconds{0.8f};
}

// Takes its parameters by value, so they live in the routine across the wait. The weak pointer
// doesn't keep the controller alive, and the panel is looked up by name again afterwards, so one
// that has gone is skipped.
engine::Routine PanelController::CloseDeferred(std::weak_ptr<PanelController> controller, std::string name) {
  co_await engine::WaitForSeconds{1.0f};
  auto live = controller.lock();
  if (!live) co_return;
  if (PanelBase* panel = live->GetPanel(name)) panel->CloseAnimation();
}

}  // namespace KorvoSDK
