// quobel_pack --output DIR [--platform NAME] [--offset N] [--rasters DIR] ASSET_ROOT...
// Packs the asset files under each root (kept under their project paths) into DIR; SVG
// sources are taken as the PNGs the build rasterised into the --rasters folder.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "BundlePacker.h"

int main(int argc, char** argv) {
  std::string output, platform = "Android", rasters;
  std::uint64_t offset = 8;
  std::vector<std::string> roots;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if ((arg == "--output" || arg == "--platform" || arg == "--offset" || arg == "--rasters") && i + 1 < argc) {
      std::string value = argv[++i];
      if (arg == "--output") output = value;
      else if (arg == "--platform") platform = value;
      else if (arg == "--rasters") rasters = value;
      else offset = std::strtoull(value.c_str(), nullptr, 10);
    } else if (!arg.empty() && arg[0] == '-') {
      std::cerr << "quobel_pack: unknown option " << arg << "\n";
      return 2;
    } else {
      roots.push_back(arg);
    }
  }
  if (output.empty() || roots.empty()) {
    std::cerr << "usage: quobel_pack --output DIR [--platform NAME] [--offset N] [--rasters DIR] ASSET_ROOT...\n";
    return 2;
  }
  try {
    packer::BundlePacker packer;
    for (auto& root : roots) packer.AddTree(root, rasters);
    auto result = packer.Write(output, platform, offset);
    std::cout << "quobel_pack: " << result.assets << " assets in " << result.bundles.size() << " bundles -> " << output
              << "\n";
  } catch (const std::exception& e) {
    std::cerr << "quobel_pack: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
