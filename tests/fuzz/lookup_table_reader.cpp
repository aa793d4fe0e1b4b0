// Feeds arbitrary bytes to the three lookup table readers: the first two bytes say how the
// rest is split between the resource, bundle and dependency tables.
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "framework/resource/Errors.h"
#include "framework/resource/LookupTables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using ResourceFramework::LookupTables;
  if (size < 2) return 0;
  std::span<const std::uint8_t> rest(data + 2, size - 2);
  std::size_t first = std::min<std::size_t>(data[0] * rest.size() / 256, rest.size());
  std::size_t second = std::min<std::size_t>(first + data[1] * (rest.size() - first) / 256, rest.size());
  try {
    auto paths = LookupTables::ReadResources(rest.subspan(0, first), "Resource.bytes");
    std::map<std::string, std::string> toBundle;
    std::map<std::string, std::vector<std::string>> dependencies;
    try {
      LookupTables::ReadBundles(rest.subspan(first, second - first), paths, toBundle, "Bundle.bytes");
    } catch (const ResourceFramework::ResourceError&) {}
    LookupTables::ReadDependencies(rest.subspan(second), paths, dependencies, "Dependency.bytes");
  } catch (const ResourceFramework::ResourceError&) {}
  return 0;
}
