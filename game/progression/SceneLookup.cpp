/*
 * Finds layout nodes by path and changes them, with a missing root, node or component ending in
 * null or in no change. The path-based helpers all resolve through Object, so its null handling
 * covers them. The two picture setters differ when the sprite is missing: one clears the image,
 * the other leaves it alone.
 */
#include "game/progression/SceneLookup.h"

#include "engine/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/ui/Text.h"
#include "framework/resource/Loader.h"

engine::GameObject* SceneLookup::Object(const engine::GameObject* root, std::string_view path) {
  if (!root) return nullptr;
  // The root arrives as const but is returned as mutable, because callers change what they look
  // up.
  if (path.empty()) return const_cast<engine::GameObject*>(root);
  return root->Find(path);
}

engine::GameObject* SceneLookup::TryInstantiate(const std::string& path, engine::Transform* parent) {
  auto* layout = ResourceFramework::Loader::LoadAsset<engine::ObjectTemplate>(path);
  if (!layout) return nullptr;
  return engine::Instantiate(*layout, parent ? parent->gameObject() : nullptr, false);
}

void SceneLookup::SetActive(const engine::GameObject* root, std::string_view path, bool active) {
  if (auto* object = Object(root, path)) object->SetActive(active);
}

void SceneLookup::SetText(const engine::GameObject* root, std::string_view path, const std::string& text) {
  if (auto* label = Get<engine::Text>(root, path)) label->SetText(text);
}

void SceneLookup::SetTypedText(engine::Text* label, const std::string& text) {
  if (!label) return;
  // The flag stays off afterwards, so later plain SetText calls on this label show their tags as
  // characters too.
  label->richText = false;
  label->SetText(text);
}

void SceneLookup::SetPicture(engine::Image* image, const std::string& picture, bool nativeSize) {
  if (!image) return;
  engine::Sprite* sprite = ResourceFramework::Loader::LoadAsset<engine::Sprite>(picture);
  // Assigned even when null, so the previous picture does not linger.
  image->sprite = sprite;
  // A picture that is not there shows nothing rather than a blank box.
  image->SetEnabled(sprite != nullptr);
  if (nativeSize && sprite) image->SetNativeSize();
}

void SceneLookup::ReplacePicture(engine::Image* image, const std::string& picture, bool nativeSize) {
  if (!image) return;
  engine::Sprite* sprite = ResourceFramework::Loader::LoadAsset<engine::Sprite>(picture);
  // Returns before touching the image, so its sprite and size stay. On success this method does
  // not switch the image on: one that SetPicture disabled stays disabled.
  if (!sprite) return;
  image->sprite = sprite;
  if (nativeSize) image->SetNativeSize();
}
