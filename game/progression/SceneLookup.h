#pragma once
// Finding the parts of a layout by path, and copying a layout that may not exist. Screens
// look their nodes up once, when their layout is ready; a missing node reads as none.
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SceneLookup {
 public:
  // The object at `path` below `root` ("" is the root itself), or null.
  static engine::GameObject* Object(const engine::GameObject* root, std::string_view path);
  // The component T on the object at `path`, or null.
  template <class T>
  static T* Get(const engine::GameObject* root, std::string_view path) {
    engine::GameObject* object = Object(root, path);
    return object ? object->GetComponent<T>() : nullptr;
  }
  // A copy of the layout at `path` under `parent` (local placement kept), or null when no
  // open bundle holds that layout.
  static engine::GameObject* TryInstantiate(const std::string& path, engine::Transform* parent);
  static void SetActive(const engine::GameObject* root, std::string_view path, bool active);
  // Shows or hides the object (of the component); nothing when there is none.
  static void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
  }
  static void Show(const engine::Handle<engine::GameObject>& object, bool shown) { Show(object.Get(), shown); }
  template <class C>
  static void Show(const engine::Handle<C>& component, bool shown) {
    if (auto* c = component.Get()) Show(c->gameObject(), shown);
  }
  static bool IsShown(const engine::Handle<engine::GameObject>& object) {
    auto* o = object.Get();
    return o && o->activeSelf();
  }
  // The Text at `path` shows `text`; nothing when there is none.
  static void SetText(const engine::GameObject* root, std::string_view path, const std::string& text);
  // Shows a text that holds what a player typed (the streamer's name) as it is written: its
  // tags are characters like any other, never colours or sizes.
  static void SetTypedText(engine::Text* label, const std::string& text);
  static void SetTypedText(const engine::GameObject* root, std::string_view path, const std::string& text) {
    SetTypedText(Get<engine::Text>(root, path), text);
  }
  // The Image shows the sprite at `picture`; it is switched off while no bundle holds one.
  static void SetPicture(engine::Image* image, const std::string& picture, bool nativeSize = false);
  static void SetPicture(const engine::GameObject* root, std::string_view path, const std::string& picture,
                         bool nativeSize = false) {
    SetPicture(Get<engine::Image>(root, path), picture, nativeSize);
  }
  // The Image shows the sprite at `picture`; it keeps what it showed while no bundle holds
  // one (a food's next stage or a dress item without its art).
  static void ReplacePicture(engine::Image* image, const std::string& picture, bool nativeSize = false);
  // Binds a tap on the button at `path` to `handler`, owned by `owner`.
  template <class Owner, class F>
  static engine::Button* OnClick(const engine::GameObject* root, std::string_view path, Owner* owner, F&& handler) {
    auto* button = Get<engine::Button>(root, path);
    if (button) button->onClick.AddLambda(owner, std::forward<F>(handler));
    return button;
  }
};
