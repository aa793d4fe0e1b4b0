#pragma once
// Opens and closes the screens by class: at most one instance per class, each on one of the
// four canvas layers under "CanvasRoot", destroyed or kept hidden on close by its cache
// type. A plain singleton; Init (the first listener of the framework-init event) finds the
// layers.
#include <any>
#include <map>
#include <memory>
#include <stack>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "framework/panel/PanelBase.h"
#include "framework/panel/PanelTypes.h"

namespace KorvoSDK {

class PanelController : public std::enable_shared_from_this<PanelController> {
 public:
  std::map<std::string, engine::Handle<PanelBase>> panels;
  std::map<PanelOrder, engine::Handle<engine::Transform>> panelOrders;
  engine::Handle<engine::Transform> root;
  engine::Handle<engine::Transform> canvas, windowMask;
  engine::Vector2 panelSize{};
  std::stack<PanelItem> panelStack;
  std::string stackPanelName;
  // The component that hosts the delayed opens and closes: the launch object, which sets
  // itself here when it wakes.
  engine::Handle<engine::Component> routineHost;

  static PanelController& Instance();

  void Init();

  void Open(const PanelClass& panel, PanelArgs args = {});
  template <class T, class... A>
  void Open(A&&... args) {
    Open(PanelClass::Of<T>(), PackArgs(std::forward<A>(args)...));
  }
  template <class T, class... A>
  void Open1(A&&... args) {
    Open(PanelClass::Of<T>(), PackArgs(std::forward<A>(args)...));
  }
  // Opens the class registered under `name` (PanelClass::Register); answers false and
  // opens nothing when no class is registered under it.
  bool OpenByName(const std::string& name, PanelArgs args = {});
  void Close(const std::string& name);
  bool IsOpenPanel(const std::string& name) const;
  // The registered panel of that name, or null.
  PanelBase* GetPanel(const std::string& name) const;

  void AddPanelStack(const PanelClass& panel, PanelArgs args = {});
  void OrderOpenPanels();
  void test() {}

 private:
  friend class PanelBase;
  template <class... A>
  static PanelArgs PackArgs(A&&... args) {
    PanelArgs packed;
    (packed.emplace_back(std::forward<A>(args)), ...);
    return packed;
  }
  void OnPanelClose(std::string name);
  PanelBase* CreatePanel(const PanelClass& panel);
  // Registers a placed panel, then OnShow and OpenAnimation.
  void Show(PanelBase* panel, const std::string& key, const PanelArgs& args);
  // The delayed forms for panels marked isLoading.
  static engine::Routine OpenDeferred(engine::Handle<PanelBase> panel, std::string key, PanelArgs args);
  static engine::Routine CloseDeferred(std::weak_ptr<PanelController> controller, std::string name);
};

}  // namespace KorvoSDK
