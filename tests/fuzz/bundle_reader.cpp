// Feeds arbitrary bytes to the bundle container reader and loads every asset it lists:
// any input must end in a clean AssetError, never an out-of-range read.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/LayoutFields.h"
#include "engine/assets/AssetBundle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    auto bundle = engine::AssetBundle::LoadFromMemory(std::vector<std::uint8_t>(data, data + size), "fuzz.ab");
    for (const auto& name : bundle->GetAllAssetNames()) {
      try {
        bundle->LoadAsset(name);
        bundle->LoadAsset(name, engine::AssetType::Sprite);
      } catch (const engine::AssetError&) {
      } catch (const engine::LayoutError&) {
      }
    }
  } catch (const engine::AssetError&) {
  }
  return 0;
}
