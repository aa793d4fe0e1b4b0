/*
 * Keeps skeletons and parsed definitions behind handles, so neither list keeps its objects alive,
 * and dead entries are dropped in passing. Definitions are shared, so a holder keeps its own after
 * the cache lets go.
 */
#include "SkeletonSystem.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/assets/AssetBundle.h"

namespace engine {

void SkeletonSystem::Add(Skeleton* skeleton) {
  for (auto& h : skeletons_)
    if (h.Id() == skeleton->Id()) return;
  skeletons_.push_back(skeleton);
}

void SkeletonSystem::OnPostUpdate() {
  float dt = Time::deltaTime();
  // Skeletons made by a listener start moving next frame.
  std::size_t count = skeletons_.size();
  bool dead = false;
  // Indexed on purpose: a listener may call Add, and the growing vector would invalidate
  // iterators. Erasing waits until after the loop for the same reason.
  for (std::size_t i = 0; i < count; ++i) {
    Skeleton* s = skeletons_[i].Get();
    if (!s) {
      dead = true;
      continue;
    }
    if (s->isActiveAndEnabled()) Engine::Guard("Skeleton", [s, dt] { s->Advance(dt); });
  }
  if (dead) std::erase_if(skeletons_, [](const Handle<Skeleton>& h) { return !h; });
}

std::shared_ptr<const SkeletonDefinition> SkeletonSystem::Load(const SkeletonData& asset) {
  std::erase_if(loaded_, [](const auto& entry) { return !entry.first; });
  for (auto& [handle, data] : loaded_)
    if (handle.Id() == asset.Id()) return data;
  std::string text(asset.bytes().begin(), asset.bytes().end());
  // A parse that throws leaves nothing in the cache, so the next call reads the asset again.
  auto data = SkeletonDefinition::Parse(text, asset.name(), [](const std::string& path) {
    return dynamic_cast<Sprite*>(AssetBundle::FindAsset(path, AssetType::Sprite));
  });
  loaded_.emplace_back(Handle<SkeletonData>(const_cast<SkeletonData*>(&asset)), data);
  return data;
}

}  // namespace engine
