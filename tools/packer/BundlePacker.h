#pragma once
// Builds the game's bundle folder from asset files kept under their project paths:
//   <platform>      the platform manifest bundle (read from byte 0): each bundle's direct
//                   dependencies
//   manifest.ab     the three lookup tables (asset paths, bundle of each asset, assets each
//                   asset needs)
//   <bundle>.ab     one content bundle per folder: "Assets/Quobel/UI/Main/1.png" goes into
//                   "quobel_ui_main.ab"
// Content bundles and manifest.ab start with `offset` filler bytes that readers skip. Every
// entry carries its checksum (engine/assets/BundleFormat.h).
// Pictures drawn as SVG ("UI/Main/coin.svg") are rasterised by the build into a separate
// folder under the same relative path ("UI/Main/coin.png"); the packer takes that PNG in
// the SVG's place, so the packed path is always the ".png" one.
// Dependencies are the {"asset": "..."} references that layouts (.prefab) and materials
// (.mat) make, listed so that what a dependency needs itself loads before it. Whatever
// would break the game is rejected with a PackError: a reference to a missing asset, a
// duplicate path, a malformed layout or material, more than 65,535 paths.
#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace packer {

// What Write lays out before it writes anything (BundlePacker.cpp).
struct PackPlan;

class PackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writers of the lookup tables' binary form (u16 little-endian, 7-bit-group string lengths).
class TableWriter {
 public:
  void U16(std::size_t value, const char* what);
  void String(const std::string& text);
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

struct PackResult {
  std::vector<std::string> bundles;  // content bundle names, sorted
  std::size_t assets = 0;
};

class BundlePacker {
 public:
  static constexpr std::size_t kMaxPaths = 65535;

  // One asset; `meta` carries a picture's sprite settings (JSON, may be empty).
  void AddAsset(std::string path, std::vector<std::uint8_t> data, std::string meta = {});
  // Every file under `root`, its path relative to `root` being its project path. A picture's
  // sprite settings sit beside it (or beside its SVG source) as "<name>.png.meta". An SVG
  // source is taken from `rasters` as the PNG the build made of it; none given, or the PNG
  // missing, is a PackError.
  void AddTree(const std::filesystem::path& root, const std::filesystem::path& rasters = {});

  PackResult Write(const std::filesystem::path& outDir, const std::string& platform = "Android",
                   std::uint64_t offset = 8) const;

  static engine::AssetType TypeFor(const std::string& path);
  static std::string BundleNameFor(const std::string& path);
  // The assets a layout or material references, each once.
  static std::vector<std::string> References(const std::string& path, const std::vector<std::uint8_t>& data);

 private:
  struct Source {
    std::vector<std::uint8_t> data;
    std::string meta;
  };
  // Asset ids, bundles and the references in load order; throws what Write refuses.
  PackPlan Plan() const;
  void WriteContentBundles(const PackPlan& plan, const std::filesystem::path& outDir, std::size_t preamble) const;

  std::map<std::string, Source> assets_;
};

}  // namespace packer
