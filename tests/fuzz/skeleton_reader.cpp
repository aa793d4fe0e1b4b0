// Feeds arbitrary text to the skeleton reader; what it accepts goes on a skeleton, which
// wears every skin and plays every clip on two tracks, looped and not, and is posed, drawn
// and hit-tested as a frame would: any bones, slots, skins and keys must do that safely.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/GameObject.h"
#include "engine/anim/Skeleton.h"
#include "engine/assets/Asset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto engine = fuzzing::NewEngine();
  // Every picture is found, so the attachments' sizes and pivots come into play.
  engine::Sprite picture("picture", nullptr, {0, 0, 8, 4}, {0.5f, 0.5f}, 100);
  std::shared_ptr<const engine::SkeletonDefinition> definition;
  try {
    definition = engine::SkeletonDefinition::Parse(std::string(fuzzing::Text(data, size)), "fuzz.skel",
                                                   [&](const std::string&) { return &picture; });
  } catch (const engine::AssetError&) {
    return 0;
  }
  auto* skeleton = engine::GameObject::Create("skeleton", nullptr, true)->AddComponent<engine::Skeleton>();
  skeleton->SetSkeletonData(definition);
  std::vector<engine::SkeletonDrawItem> items;
  auto frame = [&](float seconds) {
    skeleton->Advance(seconds);
    items.clear();
    skeleton->CollectDrawItems(items);
    for (const auto& bone : definition->bones()) (void)skeleton->BoneMatrix(bone.name);
    (void)skeleton->IsRaycastLocationValid({0, 0});
  };
  for (const auto& skin : definition->skins()) {
    skeleton->SetSkin(skin.name);
    frame(0.1f);
  }
  for (const auto& clip : definition->clips()) {
    for (bool loop : {false, true}) {
      skeleton->SetAnimation(0, clip.name, loop);
      skeleton->AddAnimation(1, clip.name, !loop, 0.05f);
      for (float seconds : {0.0f, 0.016f, 0.5f, 3.0f}) frame(seconds);
    }
    skeleton->ClearTracks();
  }
  frame(0.1f);
  return 0;
}
