/*
 * Reads and writes the bundle container: a header, a directory of entries, then the entries' data
 * back to back. ReadDirectory checks the structure and every data range but no checksums;
 * VerifyEntry does that per entry. Write is the counterpart, so a change to field order or width
 * has to be made in both, and in kMinEntrySize.
 */
#include "engine/assets/BundleFormat.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace engine::bundle_format {
namespace {

// Reads forward, checking the length before each read, so pos_ never passes the end. It keeps a
// reference to the source name, which must outlive it.
class Cursor {
 public:
  Cursor(std::span<const std::uint8_t> data, const std::string& source) : data_(data), source_(source) {}

  std::uint64_t Uint(std::size_t bytes, const char* what) {
    Need(bytes, what);
    std::uint64_t v = 0;
    // Lowest byte first, for at most 8 bytes: 02 01 reads as 258.
    for (std::size_t i = 0; i < bytes; ++i) v |= static_cast<std::uint64_t>(data_[pos_ + i]) << (8 * i);
    pos_ += bytes;
    return v;
  }
  std::string Bytes(std::uint64_t count, const char* what) {
    Need(count, what);
    std::string out(reinterpret_cast<const char*>(data_.data() + pos_), static_cast<std::size_t>(count));
    pos_ += static_cast<std::size_t>(count);
    return out;
  }
  std::size_t remaining() const { return data_.size() - pos_; }
  [[noreturn]] void Fail(const std::string& what) const { throw AssetError(source_ + ": corrupt bundle: " + what); }

 private:
  void Need(std::uint64_t bytes, const char* what) const {
    // Compares with what is left instead of adding to pos_, since a huge count could overflow the
    // sum.
    if (bytes > remaining()) Fail(std::string("truncated in ") + what);
  }
  std::span<const std::uint8_t> data_;
  const std::string& source_;
  std::size_t pos_ = 0;
};

// The inverse of Cursor::Uint. Bits above the given width are dropped, so callers check ranges
// first.
void Put(std::vector<std::uint8_t>& out, std::uint64_t v, std::size_t bytes) {
  for (std::size_t i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The smallest entry: empty name, empty meta.
constexpr std::size_t kMinEntrySize = 2 + 1 + 4 + 8 + 8 + 4;

// zlib's crc32 takes at most a uInt of bytes per call.
uLong Crc(uLong crc, const std::uint8_t* bytes, std::size_t size) {
  while (size > 0) {
    auto chunk = static_cast<uInt>(std::min<std::size_t>(size, 1u << 30));
    crc = crc32(crc, bytes, chunk);
    bytes += chunk;
    size -= chunk;
  }
  return crc;
}

}  // namespace

Directory ReadDirectory(std::span<const std::uint8_t> data, const std::string& source) {
  Cursor in(data, source);
  std::string magic = in.Bytes(4, "the header");
  if (std::memcmp(magic.data(), kMagic, 4) != 0) in.Fail("not a bundle file (wrong magic)");
  auto version = in.Uint(2, "the header");
  if (version == 1)
    in.Fail("format version 1 has no checksums and is no longer read; rebuild the bundles with quobel_pack");
  if (version != kVersion)
    in.Fail("unsupported version " + std::to_string(version) + " (this build reads version " +
            std::to_string(kVersion) + ")");
  auto flags = in.Uint(2, "the header");
  auto count = in.Uint(4, "the header");
  // Keeps a corrupt count from reserving a huge buffer. An entry takes at least 27 bytes, so 270
  // remaining bytes allow at most 10.
  if (count > in.remaining() / kMinEntrySize) in.Fail("entry count " + std::to_string(count) + " exceeds the file");
  Directory dir;
  dir.sceneBundle = (flags & kFlagSceneBundle) != 0;
  dir.entries.reserve(static_cast<std::size_t>(count));
  for (std::uint64_t i = 0; i < count; ++i) {
    Entry e;
    // The length is read as the argument, hence before the bytes it counts.
    e.name = in.Bytes(in.Uint(2, "an entry name"), "an entry name");
    auto type = in.Uint(1, "an entry type");
    // Sprite is refused because it is never stored: the loader derives it from a texture entry.
    if (type < static_cast<std::uint64_t>(AssetType::Text) || type > static_cast<std::uint64_t>(AssetType::Manifest) ||
        type == static_cast<std::uint64_t>(AssetType::Sprite))
      in.Fail("entry \"" + e.name + "\" has unknown type " + std::to_string(type));
    e.type = static_cast<AssetType>(type);
    e.meta = in.Bytes(in.Uint(4, "an entry's meta data"), "an entry's meta data");
    e.offset = in.Uint(8, "an entry's data range");
    e.size = in.Uint(8, "an entry's data range");
    e.checksum = static_cast<std::uint32_t>(in.Uint(4, "an entry's checksum"));
    // The first test keeps the subtraction from wrapping. AssetBundle later indexes with these
    // values unchecked.
    if (e.offset > data.size() || e.size > data.size() - e.offset)
      in.Fail("entry \"" + e.name + "\" data lies outside the file");
    dir.entries.push_back(std::move(e));
  }
  return dir;
}

// Runs over the meta data first, then the data. The order is part of the format, as stored
// checksums depend on it.
std::uint32_t Checksum(std::string_view meta, std::span<const std::uint8_t> data) {
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = Crc(crc, reinterpret_cast<const std::uint8_t*>(meta.data()), meta.size());
  crc = Crc(crc, data.data(), data.size());
  return static_cast<std::uint32_t>(crc);
}

void VerifyEntry(const Entry& entry, std::span<const std::uint8_t> data, const std::string& source) {
  if (Checksum(entry.meta, data) != entry.checksum)
    throw AssetError(source + ": corrupt bundle: entry \"" + entry.name + "\" fails its checksum");
}

// The preamble puts that many zero bytes ahead of the container. Offsets don't include it, so such
// a file is opened with the preamble as its offset.
std::vector<std::uint8_t> Write(const std::vector<EntryData>& entries, bool sceneBundle, std::size_t preamble) {
  std::vector<std::uint8_t> head;
  head.insert(head.end(), kMagic, kMagic + 4);
  Put(head, kVersion, 2);
  Put(head, sceneBundle ? kFlagSceneBundle : 0, 2);
  Put(head, entries.size(), 4);
  std::size_t dirSize = head.size();
  // Must equal what the loop below writes, or every offset is wrong. One entry "a.txt" without
  // meta data takes 32 bytes after the 12-byte header, so its data starts at 44.
  for (auto& e : entries) dirSize += 2 + e.name.size() + 1 + 4 + e.meta.size() + 8 + 8 + 4;
  std::uint64_t offset = dirSize;
  for (auto& e : entries) {
    // The length field has two bytes; a longer name would be cut off there and misalign all that
    // follows.
    if (e.name.size() > 0xFFFF)
      throw AssetError("bundle entry name longer than 65535 bytes: " + e.name.substr(0, 64) + "...");
    if (e.meta.size() > 0xFFFFFFFFu) throw AssetError("bundle entry meta data too large: " + e.name);
    Put(head, e.name.size(), 2);
    head.insert(head.end(), e.name.begin(), e.name.end());
    Put(head, static_cast<std::uint8_t>(e.type), 1);
    Put(head, e.meta.size(), 4);
    head.insert(head.end(), e.meta.begin(), e.meta.end());
    Put(head, offset, 8);
    Put(head, e.data.size(), 8);
    Put(head, Checksum(e.meta, e.data), 4);
    offset += e.data.size();
  }
  std::vector<std::uint8_t> out(preamble, 0);
  out.insert(out.end(), head.begin(), head.end());
  for (auto& e : entries) out.insert(out.end(), e.data.begin(), e.data.end());
  return out;
}

}  // namespace engine::bundle_format
