#pragma once
// The three lookup tables of "manifest.ab": asset paths, the bundle of each asset, and the
// assets each asset needs. All integers are u16 little-endian; a string is its byte length
// (7-bit groups, least significant first, high bit on all but the last byte) then UTF-8.
// Every count, length and id is checked against the data: a bad table is a ResourceError
// naming the table, never a read out of range.
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace ResourceFramework {

struct LookupTables {
  static constexpr const char* kResourceTable = "Assets/Temp/Resource.bytes";
  static constexpr const char* kBundleTable = "Assets/Temp/Bundle.bytes";
  static constexpr const char* kDependencyTable = "Assets/Temp/Dependency.bytes";

  // Asset paths by id.
  static std::vector<std::string> ReadResources(std::span<const std::uint8_t> data, const std::string& source);
  // Fills `assetToBundle`; an asset listed twice is an error.
  static void ReadBundles(std::span<const std::uint8_t> data, const std::vector<std::string>& paths,
                          std::map<std::string, std::string>& assetToBundle, const std::string& source);
  // Fills `dependencies`; an asset listed twice, or a record with no asset, is an error.
  static void ReadDependencies(std::span<const std::uint8_t> data, const std::vector<std::string>& paths,
                               std::map<std::string, std::vector<std::string>>& dependencies,
                               const std::string& source);
};

}  // namespace ResourceFramework
