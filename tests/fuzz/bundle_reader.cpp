// Feeds arbitrary bytes to the bundle container reader and loads every asset it lists:
// any input must end in a clean AssetError, never an out-of-range read. Entries whose
// checksum fails stop at the check, so the input's entries are also written again with
// fresh checksums, and the asset decoders see arbitrary contents too.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/LayoutFields.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleFormat.h"

namespace {

void LoadEverything(std::vector<std::uint8_t> bytes) {
  try {
    auto bundle = engine::AssetBundle::LoadFromMemory(std::move(bytes), "fuzz.ab");
    for (const auto& name : bundle->GetAllAssetNames()) {
      try {
        bundle->LoadAsset(name);
        bundle->LoadAsset(name, engine::AssetType::Sprite);
      } catch (const engine::AssetError&) {
      } catch (const engine::LayoutError&) {}
    }
  } catch (const engine::AssetError&) {}
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> input(data, size);
  LoadEverything({input.begin(), input.end()});
  try {
    auto dir = engine::bundle_format::ReadDirectory(input, "fuzz.ab");
    std::vector<engine::bundle_format::EntryData> entries;
    for (auto& e : dir.entries) {
      auto bytes = input.subspan(static_cast<std::size_t>(e.offset), static_cast<std::size_t>(e.size));
      entries.push_back({e.name, e.type, e.meta, {bytes.begin(), bytes.end()}});
    }
    LoadEverything(engine::bundle_format::Write(entries, dir.sceneBundle));
  } catch (const engine::AssetError&) {}
  return 0;
}
