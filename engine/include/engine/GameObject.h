#pragma once
// A node of the scene tree. Parents own their children and their components; the engine
// owns the roots. Destroy (engine/Engine.h) detaches an object at once and frees it at the
// end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ComponentCast.h"
#include "engine/Object.h"

namespace engine {

class Component;
class Transform;
class RectTransform;

class GameObject final : public Object {
 public:
  // A new active object at the root of the scene (or under `parent`), with a Transform
  // (a RectTransform when `ui` is set). Needs a running Engine.
  static GameObject* Create(std::string name, GameObject* parent = nullptr, bool ui = false);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform* transform() const { return transform_; }
  RectTransform* rectTransform() const { return rectTransform_; }

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // worldPositionStays keeps the world placement; otherwise the local values are kept.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  bool IsChildOf(const GameObject* ancestor) const;
  // A descendant by relative path ("bg/Image (1)/getNum"); inactive ones are found too.
  GameObject* Find(std::string_view path) const;
  // The path from the scene root ("CanvasRoot/CanvasUI").
  std::string Path() const;
  // An active object anywhere, by name or by path from a root.
  static GameObject* FindGlobal(std::string_view nameOrPath);

  // Components.
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto owned = std::unique_ptr<T>(new T(std::forward<A>(args)...));
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && !IsGone(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && !IsGone(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // The same into `out` (cleared first), so frame code can keep one buffer.
  template <class T>
  void GetComponentsInChildren(bool includeInactive, std::vector<T*>& out) const {
    out.clear();
    CollectInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

  // Roots marked so survive scene loads.
  void DontDestroyOnLoad();
  bool survivesSceneLoad() const { return survivesSceneLoad_; }

 private:
  friend class Engine;
  friend class ComponentLifecycle;
  friend class Scene;
  explicit GameObject(std::string name);

  Component* Attach(std::unique_ptr<Component> component);
  static bool IsGone(const Component* c);
  void RefreshActive(bool parentActive);
  // Data-built trees are made inactive; this restores every object's own flag, then wakes
  // the tree from the root, so all objects exist before the first Awake.
  void ActivateBuilt();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && !IsGone(c.get())) out.push_back(t);
    for (auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
  }

  std::string name_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool survivesSceneLoad_ = false;
  bool activeSelfPending_ = true;
  GameObject* parent_ = nullptr;
  Transform* transform_ = nullptr;
  RectTransform* rectTransform_ = nullptr;  // transform_ when it is one
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
