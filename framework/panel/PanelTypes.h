#pragma once
// The vocabulary of the panel framework: canvas layers, close policies, a panel class as
// a value (its key and a way to make one), and the open arguments.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Object.h"

namespace KorvoSDK {

class PanelBase;

// The canvas layer a panel sits on; the layer objects under "CanvasRoot" carry these names.
enum class PanelOrder { CanvasUI = 0, CanvasWindows = 1, CanvasTips = 2, CanvasEffect = 3 };

// What happens to a panel when it closes.
enum class CacheType {
  Always = 0,    // kept hidden until opened again
  Cache = 1,     // kept hidden; destroyed 5 s later unless opened again in between
  RealTime = 2,  // destroyed at once
};

const char* PanelOrderName(PanelOrder order);

// The open arguments of a panel: any values, read back by the panel's OnShow.
using PanelArgs = std::vector<std::any>;

// A panel class: its key (the class name) and how to make a new one.
struct PanelClass {
  std::string name;
  std::function<std::unique_ptr<PanelBase>()> create;

  template <class T>
  static PanelClass Of() {
    static_assert(std::is_base_of_v<PanelBase, T>, "panels derive from PanelBase");
    return {engine::ShortTypeName(typeid(T)), [] { return std::unique_ptr<PanelBase>(new T()); }};
  }

  // Classes known by key, so that a screen can open one of a layer above its own (the
  // workshops above the live-stream room, the game modes above the main screen).
  template <class T>
  static void Register() {
    PanelClass panel = Of<T>();
    Known()[panel.name] = panel;
  }
  static std::optional<PanelClass> Find(const std::string& name) {
    auto it = Known().find(name);
    if (it == Known().end()) return std::nullopt;
    return it->second;
  }

 private:
  static std::map<std::string, PanelClass>& Known() {
    static std::map<std::string, PanelClass> known;
    return known;
  }
};

// A queued open.
struct PanelItem {
  PanelClass panel;
  PanelArgs para;
};

}  // namespace KorvoSDK
