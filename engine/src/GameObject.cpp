#include "engine/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "Lifecycle.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
  // Children and components go with their parent; none of them is called any more.
  children_.clear();
  components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent, bool ui) {
  Engine& engine = Engine::Get();
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* go = owned.get();
  if (ui) go->AddComponent<RectTransform>();
  else go->AddComponent<Transform>();
  go->transform_ = go->GetComponent<Transform>();
  go->rectTransform_ = go->GetComponent<RectTransform>();
  if (parent) {
    go->parent_ = parent;
    go->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(owned));
  } else {
    engine.AdoptRoot(std::move(owned));
  }
  return go;
}

bool GameObject::IsGone(const Component* c) { return c->IsDestroyed(); }

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  if (IsDestroyed()) throw std::logic_error("AddComponent on a destroyed GameObject \"" + name_ + "\"");
  Component* c = component.get();
  ComponentLifecycle::SetOwner(c, this);
  components_.push_back(std::move(component));
  Engine::Get().RegisterComponent(c);
  if (activeInHierarchy_) {
    ComponentLifecycle::Awake(c);
    ComponentLifecycle::Enable(c);
  }
  return c;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || IsDestroyed()) return;
  activeSelf_ = active;
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// Brings activeInHierarchy of this subtree up to date and runs the callbacks of what
// changed: waking (Awake, OnEnable) parent first, or OnDisable.
void GameObject::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  Handle<GameObject> self(this);
  // Iterate by index over a snapshot of handles: callbacks may add or destroy objects.
  std::vector<Handle<Component>> comps;
  comps.reserve(components_.size());
  for (auto& c : components_) comps.emplace_back(c.get());
  for (auto& h : comps) {
    Component* c = h.Get();
    if (!c || !self) continue;
    if (now) {
      if (activeInHierarchy_) {
        ComponentLifecycle::Awake(c);
        ComponentLifecycle::Enable(c);
      }
    } else {
      ComponentLifecycle::Disable(c);
    }
  }
  if (!self) return;
  std::vector<Handle<GameObject>> kids;
  kids.reserve(children_.size());
  for (auto& k : children_) kids.emplace_back(k.get());
  for (auto& h : kids)
    if (GameObject* k = h.Get(); k && k->parent_ == this) k->RefreshActive(activeInHierarchy_);
}

void GameObject::ActivateBuilt() {
  struct Restore {
    static void Children(GameObject* go) {
      for (auto& child : go->children_) {
        Children(child.get());
        child->activeSelf_ = child->activeSelfPending_;  // the root is still inactive: no callbacks
      }
    }
  };
  Restore::Children(this);
  SetActive(activeSelfPending_);
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= ChildCount())
    throw std::out_of_range("GetChild: index " + std::to_string(index) + " out of range under \"" + name_ + "\"");
  return children_[static_cast<std::size_t>(index)].get();
}

namespace {
template <class List>
int IndexIn(const List& list, const GameObject* go) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == go) return static_cast<int>(i);
  return -1;
}
}  // namespace

int GameObject::GetSiblingIndex() const {
  if (parent_) return IndexIn(parent_->children_, this);
  return IndexIn(Engine::Get().roots(), this);
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : Engine::Get().roots_;
  int from = IndexIn(list, this);
  if (from < 0) return;
  int last = static_cast<int>(list.size()) - 1;
  int to = std::clamp(index, 0, last);
  auto owned = std::move(list[static_cast<std::size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(owned));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_ || IsDestroyed()) return;
  if (parent && parent->IsChildOf(this))
    throw std::logic_error("SetParent: \"" + name_ + "\" cannot become a child of its own descendant");
  if (parent && parent->IsDestroyed())
    throw std::logic_error("SetParent: the new parent of \"" + name_ + "\" is destroyed");
  Engine& engine = Engine::Get();
  Vector3 worldPos = transform_->position();
  float worldZ = transform_->eulerZ();
  Vector3 worldScale = transform_->lossyScale();

  std::unique_ptr<GameObject> owned;
  if (parent_) {
    auto& list = parent_->children_;
    int i = IndexIn(list, this);
    owned = std::move(list[static_cast<std::size_t>(i)]);
    list.erase(list.begin() + i);
  } else {
    owned = engine.DetachRoot(this);
  }
  parent_ = parent;
  if (parent) parent->children_.push_back(std::move(owned));
  else engine.AdoptRoot(std::move(owned));
  Transform::Changed();

  if (worldPositionStays) {
    transform_->SetPosition(worldPos);
    transform_->SetEulerZ(worldZ);
    Vector3 ps = parent ? parent->transform_->lossyScale() : Vector3::One();
    auto safe = [](float v, float d) { return d != 0 ? v / d : v; };
    transform_->SetLocalScale({safe(worldScale.x, ps.x), safe(worldScale.y, ps.y), safe(worldScale.z, ps.z)});
  }
  RefreshActive(parent ? parent->activeInHierarchy_ : true);
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty() && at) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const GameObject* next = nullptr;
    for (auto& child : at->children_)
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    at = next;
  }
  return const_cast<GameObject*>(at == this ? nullptr : at);
}

std::string GameObject::Path() const {
  std::string path = name_;
  for (const GameObject* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
  return path;
}

namespace {
GameObject* FindByName(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view name) {
  for (auto& go : list) {
    if (!go->activeInHierarchy()) continue;
    if (go->name() == name) return go.get();
    if (auto* found = FindByName(go->children(), name)) return found;
  }
  return nullptr;
}
}  // namespace

GameObject* GameObject::FindGlobal(std::string_view nameOrPath) {
  Engine* engine = Engine::Current();
  if (!engine) return nullptr;
  auto slash = nameOrPath.find('/');
  if (slash == std::string_view::npos) return FindByName(engine->roots(), nameOrPath);
  std::string_view rootName = nameOrPath.substr(0, slash);
  for (auto& root : engine->roots()) {
    if (root->name() != rootName || !root->activeInHierarchy()) continue;
    GameObject* found = root->Find(nameOrPath.substr(slash + 1));
    if (found && found->activeInHierarchy()) return found;
  }
  return nullptr;
}

void GameObject::DontDestroyOnLoad() {
  GameObject* root = this;
  while (root->parent_) root = root->parent_;
  root->survivesSceneLoad_ = true;
}

}  // namespace engine
