/*
 * Decodes the three byte tables through a single forward-moving reader. ReadResources has to run
 * first, because the other two tables hold ids that index the path vector it returns. Every
 * failure goes through Fail, which throws with the source name in front. The maps are filled while
 * records are read, so a table that fails part-way leaves its earlier records in the map.
 */
#include "framework/resource/LookupTables.h"

#include "framework/resource/Errors.h"

namespace ResourceFramework {
namespace {

class TableReader {
 public:
  TableReader(std::span<const std::uint8_t> data, const std::string& source) : data_(data), source_(source) {}

  std::uint16_t U16(const char* what) {
    // The position never passes the end, so this subtraction cannot wrap. Adding 2 to the position
    // is only allowed after this check.
    if (data_.size() - pos_ < 2) Fail(std::string("truncated in ") + what);
    std::uint16_t v = static_cast<std::uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
    pos_ += 2;
    return v;
  }

  std::string String(const char* what) {
    std::uint32_t length = 0;
    // Each byte adds seven bits, lowest group first. Bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 =
    // 300.
    for (int shift = 0;; shift += 7) {
      if (shift > 28) Fail(std::string("bad string length in ") + what);
      if (pos_ >= data_.size()) Fail(std::string("truncated in ") + what);
      std::uint8_t b = data_[pos_++];
      // The fifth byte lands at bit 28, where only four bits of a 32-bit length are left, so bits
      // 4 to 6 must be zero or they would be shifted out unnoticed.
      if (shift == 28 && (b & 0x70)) Fail(std::string("bad string length in ") + what);
      length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) break;
    }
    if (length > data_.size() - pos_) Fail(std::string("truncated in ") + what);
    std::string out(reinterpret_cast<const char*>(data_.data() + pos_), length);
    pos_ += length;
    return out;
  }

  const std::string& Path(const std::vector<std::string>& paths, const char* what) {
    std::uint16_t id = U16(what);
    if (id >= paths.size())
      Fail("asset id " + std::to_string(id) + " out of range (" + std::to_string(paths.size()) + " assets) in " + what);
    return paths[id];
  }

  [[noreturn]] void Fail(const std::string& what) const { throw ResourceError(source_ + ": corrupt table: " + what); }

 private:
  std::span<const std::uint8_t> data_;
  const std::string& source_;
  std::size_t pos_ = 0;
};

}  // namespace

std::vector<std::string> LookupTables::ReadResources(std::span<const std::uint8_t> data, const std::string& source) {
  TableReader in(data, source);
  std::uint16_t count = in.U16("the count");
  std::vector<std::string> paths;
  // Each string takes at least its one length byte, so the data size caps the reservation when a
  // short table claims a large count.
  paths.reserve(std::min<std::size_t>(count, data.size()));
  for (std::uint16_t i = 0; i < count; ++i) paths.push_back(in.String("an asset path"));
  return paths;
}

void LookupTables::ReadBundles(std::span<const std::uint8_t> data, const std::vector<std::string>& paths,
                               std::map<std::string, std::string>& assetToBundle, const std::string& source) {
  TableReader in(data, source);
  std::uint16_t count = in.U16("the count");
  for (std::uint16_t i = 0; i < count; ++i) {
    std::string bundle = in.String("a bundle name");
    std::uint16_t n = in.U16("a bundle record");
    for (std::uint16_t k = 0; k < n; ++k) {
      const std::string& path = in.Path(paths, "a bundle record");
      // The emplace leaves an existing entry alone and reports false, so an asset can belong to
      // one bundle only.
      if (!assetToBundle.emplace(path, bundle).second) in.Fail("duplicate key \"" + path + "\"");
    }
  }
}

void LookupTables::ReadDependencies(std::span<const std::uint8_t> data, const std::vector<std::string>& paths,
                                    std::map<std::string, std::vector<std::string>>& dependencies,
                                    const std::string& source) {
  TableReader in(data, source);
  std::uint16_t count = in.U16("the count");
  for (std::uint16_t i = 0; i < count; ++i) {
    std::uint16_t n = in.U16("a dependency record");
    // The record count includes the asset itself: 3 means the asset and two needs, 1 means an
    // empty list. Zero must be refused here, since n - 1u below would wrap to a huge reservation.
    if (n == 0) in.Fail("a dependency record without its asset");
    const std::string& asset = in.Path(paths, "a dependency record");
    std::vector<std::string> needs;
    needs.reserve(n - 1u);
    for (std::uint16_t k = 1; k < n; ++k) needs.push_back(in.Path(paths, "a dependency record"));
    if (!dependencies.emplace(asset, std::move(needs)).second) in.Fail("duplicate key \"" + asset + "\"");
  }
}

}  // namespace ResourceFramework
