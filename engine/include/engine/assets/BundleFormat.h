#pragma once
// The bundle container file. A content bundle file may start with bytes that are never read
// (the game's bundles carry 8); the container proper begins at the open offset:
//
//   magic "QBND"  u16 version (2)  u16 flags (bit 0: scene bundle)  u32 entry count
//   per entry:    u16 name length, name (UTF-8)   u8 asset type
//                 u32 meta length, meta (JSON text, may be empty)
//                 u64 data offset (from the container start)   u64 data size
//                 u32 checksum: zlib's CRC-32 of the meta bytes followed by the data bytes
//   then the entries' data.
// All integers little-endian. Readers check every length and offset against the data, and
// an entry's checksum when the entry is read. Version 1 (no checksums) is refused: its
// bundles are rebuilt with quobel_pack.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine::bundle_format {

inline constexpr char kMagic[4] = {'Q', 'B', 'N', 'D'};
inline constexpr std::uint16_t kVersion = 2;
inline constexpr std::uint16_t kFlagSceneBundle = 1;

struct Entry {
  std::string name;
  AssetType type = AssetType::Text;
  std::string meta;
  std::uint64_t offset = 0;
  std::uint64_t size = 0;
  std::uint32_t checksum = 0;
};

struct Directory {
  bool sceneBundle = false;
  std::vector<Entry> entries;
};

// Parses the directory of a container held in `data` (which starts at the container).
// Throws AssetError naming `source` for anything malformed or out of range.
Directory ReadDirectory(std::span<const std::uint8_t> data, const std::string& source);

// The checksum an entry's meta and data carry.
std::uint32_t Checksum(std::string_view meta, std::span<const std::uint8_t> data);
// Throws AssetError naming `source` and the entry when `data` (the entry's bytes) does not
// match the entry's checksum.
void VerifyEntry(const Entry& entry, std::span<const std::uint8_t> data, const std::string& source);

struct EntryData {
  std::string name;
  AssetType type = AssetType::Text;
  std::string meta;
  std::vector<std::uint8_t> data;
};

// The container bytes for these entries, preceded by `preamble` filler bytes.
std::vector<std::uint8_t> Write(const std::vector<EntryData>& entries, bool sceneBundle, std::size_t preamble = 0);

}  // namespace engine::bundle_format
