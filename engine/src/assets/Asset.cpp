/*
 * Gives asset types their printable names and links an asset back to the bundle that owns it.
 */
#include "engine/assets/Asset.h"

#include <array>

#include "engine/assets/AssetBundle.h"

namespace engine {
namespace {
// The length is fixed, so a new row needs a higher count.
constexpr std::array<std::pair<AssetType, std::string_view>, 10> kNames = {{
    {AssetType::Any, "Any"},
    {AssetType::Text, "Text"},
    {AssetType::Texture, "Texture"},
    {AssetType::Sprite, "Sprite"},
    {AssetType::Material, "Material"},
    {AssetType::ObjectTemplate, "ObjectTemplate"},
    {AssetType::AudioClip, "AudioClip"},
    {AssetType::Animator, "Animator"},
    {AssetType::Skeleton, "Skeleton"},
    {AssetType::Manifest, "Manifest"},
}};
}  // namespace

std::string_view AssetTypeName(AssetType type) {
  for (auto& [t, name] : kNames)
    if (t == type) return name;
  return "Unknown";
}

// Looked up by id at each call, not kept as a pointer.
AssetBundle* Asset::bundle() const { return static_cast<AssetBundle*>(Object::Resolve(bundle_)); }

// Object templates are left loaded, and null or bundle-less assets are ignored. Otherwise the
// pointer may dangle afterwards.
void UnloadAsset(Asset* asset) {
  if (!asset || asset->type() == AssetType::ObjectTemplate) return;
  if (AssetBundle* owner = asset->bundle()) owner->Forget(asset);
}

}  // namespace engine
