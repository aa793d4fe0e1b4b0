/*
 * Collects asset files in memory and packs them into one bundle per folder, plus the lookup tables
 * and a platform manifest. AddAsset and AddTree fill assets_, a map sorted by path, and Write then
 * turns it into files without changing it. Write first asks Plan for ids, bundle members and
 * checked references, and the table, manifest and bundle writers all read that one plan. Asset ids
 * are positions in path order, so they do not depend on the order in which assets were added, but
 * adding or removing a path shifts the ids after it.
 */
#include "BundlePacker.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/BundleFormat.h"

namespace packer {
namespace {

// LookupTables uses these by index: 0 for asset paths, 1 for bundle members, 2 for dependencies.
constexpr const char* kTableNames[3] = {"Assets/Temp/Resource.bytes", "Assets/Temp/Bundle.bytes",
                                        "Assets/Temp/Dependency.bytes"};
constexpr char kPreamble[] = "QUOBELAB";

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw PackError(file.string() + ": cannot read");
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The bytes go to a neighbouring ".tmp" file that is then renamed over the target, so the target
// itself is not filled piece by piece. The inner block closes the stream before the rename.
void WriteAll(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::path temp = file;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw PackError(file.string() + ": cannot write");
  }
  std::filesystem::rename(temp, file);
}

// Layouts, materials and skeletons (their pictures) name other assets as {"asset": path}.
bool NamesAssets(engine::AssetType type) {
  return type == engine::AssetType::ObjectTemplate || type == engine::AssetType::Material ||
         type == engine::AssetType::Skeleton;
}

// Walks the whole JSON tree and appends each referenced path once, in the order first met.
void CollectReferences(const nlohmann::json& j, std::vector<std::string>& out) {
  if (j.is_object()) {
    // Only an object whose sole key is "asset" with a string value counts. {"asset": "a.png",
    // "scale": 2} is walked like any other object and yields nothing by itself.
    if (j.size() == 1 && j.contains("asset") && j["asset"].is_string()) {
      std::string path = j["asset"].get<std::string>();
      if (std::find(out.begin(), out.end(), path) == out.end()) out.push_back(path);
      return;
    }
    for (auto& [key, value] : j.items()) CollectReferences(value, out);
  } else if (j.is_array()) {
    for (auto& value : j) CollectReferences(value, out);
  }
}

}  // namespace

// Refuses a value that does not fit instead of cutting it off; `what` only words the error. 258 is
// stored as the bytes 02 01.
void TableWriter::U16(std::size_t value, const char* what) {
  if (value > 0xFFFF)
    throw PackError(std::string("too many ") + what + " (" + std::to_string(value) + "; at most 65535)");
  bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
  bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
}

void TableWriter::String(const std::string& text) {
  std::uint64_t length = text.size();
  // Low seven bits go first, and the high bit says that another length byte follows: 300 becomes
  // AC 02. The do loop runs at least once, so an empty string still gets its single zero length
  // byte.
  do {
    std::uint8_t b = length & 0x7F;
    length >>= 7;
    if (length) b |= 0x80;
    bytes_.push_back(b);
  } while (length);
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

// Goes by the extension alone, ignoring case, so "A.PNG" is a texture. Unknown or missing
// extensions fall back to Text, which is packed without looking for references.
engine::AssetType BundlePacker::TypeFor(const std::string& path) {
  std::string ext = Lower(std::filesystem::path(path).extension().string());
  if (ext == ".png" || ext == ".jpg" || ext == ".jpeg") return engine::AssetType::Texture;
  if (ext == ".prefab") return engine::AssetType::ObjectTemplate;
  if (ext == ".mat") return engine::AssetType::Material;
  if (ext == ".ogg" || ext == ".wav" || ext == ".mp3") return engine::AssetType::AudioClip;
  if (ext == ".controller") return engine::AssetType::Animator;
  if (ext == ".skel") return engine::AssetType::Skeleton;
  return engine::AssetType::Text;
}

std::string BundlePacker::BundleNameFor(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().generic_string();
  // An asset directly in "Assets" has no folder name left after this step and goes into
  // "assets.ab".
  if (folder.rfind("Assets/", 0) == 0) folder.erase(0, 7);
  else if (folder == "Assets") folder.clear();
  // Flattening is not reversible: "Assets/UI/Main" and "Assets/UI_Main" both give "ui_main.ab".
  // GroupIntoBundles refuses such pairs.
  std::replace(folder.begin(), folder.end(), '/', '_');
  return Lower(folder.empty() ? std::string("assets") : folder) + ".ab";
}

std::vector<std::string> BundlePacker::References(const std::string& path, const std::vector<std::uint8_t>& data) {
  auto type = TypeFor(path);
  // Other types return before parsing, so their data need not be JSON.
  if (!NamesAssets(type)) return {};
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(data.begin(), data.end());
  } catch (const nlohmann::json::exception& e) {
    throw PackError(path + ": not valid JSON: " + e.what());
  }
  if (!j.is_object()) throw PackError(path + ": must be a JSON object");
  if (type == engine::AssetType::ObjectTemplate && !j.contains("name"))
    throw PackError(path + ": the layout's root object has no name");
  std::vector<std::string> refs;
  CollectReferences(j, refs);
  // A reference to itself is dropped, so an asset is not listed as its own dependency.
  std::erase(refs, path);
  return refs;
}

// The map is shared by all AddTree calls, so the same path under two roots is refused as a
// duplicate rather than replaced.
void BundlePacker::AddAsset(std::string path, std::vector<std::uint8_t> data, std::string meta) {
  if (path.rfind("Assets/", 0) != 0) throw PackError(path + ": asset paths start with \"Assets/\"");
  if (path.size() > 0xFFFF) throw PackError(path.substr(0, 80) + "...: path too long");
  if (assets_.count(path)) throw PackError(path + ": duplicate path");
  // The moves come last because the checks above still need `path`.
  assets_.emplace(std::move(path), Source{std::move(data), std::move(meta)});
}

// Since paths are taken relative to `root` and AddAsset demands the "Assets/" prefix, `root` has
// to be the folder that contains "Assets", not "Assets" itself.
void BundlePacker::AddTree(const std::filesystem::path& root, const std::filesystem::path& rasters) {
  std::error_code ec;
  if (!std::filesystem::is_directory(root, ec)) throw PackError(root.string() + ": no such asset folder");
  std::vector<std::filesystem::path> files;
  for (auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::string name = entry.path().filename().string();
    // Sidecar ".meta" files are not assets of their own; they are picked up below together with
    // their picture.
    if (name == "CMakeLists.txt" || name.front() == '.' || entry.path().extension() == ".meta") continue;
    files.push_back(entry.path());
  }
  // Directory iteration order is unspecified; sorting makes the first error reported the same on
  // each run.
  std::sort(files.begin(), files.end());
  for (auto& file : files) {
    std::filesystem::path relative = std::filesystem::relative(file, root);
    std::filesystem::path source = file;
    if (Lower(file.extension().string()) == ".svg") {
      // The path changes before the raster, the meta file and the asset path are derived from it,
      // so all three use the ".png" name. "coin.svg" beside a "coin.png" therefore ends as a
      // duplicate path.
      relative.replace_extension(".png");
      source = rasters.empty() ? std::filesystem::path() : rasters / relative;
      if (source.empty() || !std::filesystem::is_regular_file(source, ec))
        throw PackError(file.string() + ": SVG source without its rasterised picture" +
                        (source.empty() ? std::string(" (no raster folder given)") : " " + source.string()));
    }
    std::string path = relative.generic_string();
    std::string meta;
    std::filesystem::path metaFile = root / relative;
    metaFile += ".meta";
    if (std::filesystem::is_regular_file(metaFile, ec)) {
      auto bytes = ReadAll(metaFile);
      meta.assign(bytes.begin(), bytes.end());
      // Only the syntax is checked here. A meta file that exists but is empty fails, while a
      // missing one leaves `meta` empty.
      if (!nlohmann::json::accept(meta)) throw PackError(metaFile.string() + ": not valid JSON");
    }
    AddAsset(path, ReadAll(source), std::move(meta));
  }
}

// What Write lays out before it writes anything.
struct PackPlan {
  std::vector<std::string> paths;  // asset ids in path order
  // Inverse of `paths`: paths[idOf[p]] == p.
  std::map<std::string, std::size_t> idOf;
  std::map<std::string, std::vector<std::string>> bundles;  // name -> asset paths
  // Every layout, material and skeleton -> the assets it references, in load order.
  std::map<std::string, std::vector<std::string>> references;
  // Bundles that need no other bundle have no entry here, so readers must handle a failed lookup.
  std::map<std::string, std::set<std::string>> bundleDeps;  // bundle -> the bundles it needs
};

namespace {

// One bundle per folder, in name order.
std::map<std::string, std::vector<std::string>> GroupIntoBundles(const std::vector<std::string>& paths) {
  std::map<std::string, std::vector<std::string>> bundles;
  std::map<std::string, std::string> folderOfBundle;
  for (auto& path : paths) {
    std::string bundle = BundlePacker::BundleNameFor(path);
    std::string folder = std::filesystem::path(path).parent_path().generic_string();
    // emplace keeps the first folder seen for a bundle name, so a later, different folder with the
    // same name shows up in the comparison below.
    auto [it, fresh] = folderOfBundle.emplace(bundle, folder);
    if (!fresh && it->second != folder)
      throw PackError("folders \"" + it->second + "\" and \"" + folder + "\" would both pack into " + bundle);
    bundles[bundle].push_back(path);
  }
  if (bundles.size() > 0xFFFF) throw PackError("too many bundles");
  return bundles;
}

// Load order: what a dependency needs itself comes before it. Each list is put in order
// in turn, later ones walking the lists already ordered.
void OrderForLoading(std::map<std::string, std::vector<std::string>>& references) {
  for (auto& [path, refs] : references) {
    std::vector<std::string> order;
    // Starting with the asset itself marked as seen keeps it out of its own list, and marking
    // before descending ends cycles.
    std::set<std::string> seen{path};
    std::function<void(const std::string&)> visit = [&](const std::string& at) {
      if (!seen.insert(at).second) return;
      if (auto it = references.find(at); it != references.end())
        for (auto& next : it->second) visit(next);
      // Added after its own dependencies. If a prefab references b.mat and c.png, and b.mat
      // references c.png, visiting b.mat adds c.png first, giving c.png, b.mat.
      order.push_back(at);
    };
    std::vector<std::string> direct = refs;
    std::sort(direct.begin(), direct.end());
    for (auto& r : direct) visit(r);
    // Indirect dependencies were walked only to find the order; the list keeps just the direct
    // ones.
    std::erase_if(order,
                  [&](const std::string& p) { return std::find(direct.begin(), direct.end(), p) == direct.end(); });
    refs = std::move(order);
  }
}

// The three lookup tables of manifest.ab.
std::vector<engine::bundle_format::EntryData> LookupTables(const PackPlan& plan) {
  TableWriter resourceTable, bundleTable, dependencyTable;
  resourceTable.U16(plan.paths.size(), "asset paths");
  for (auto& path : plan.paths) resourceTable.String(path);
  bundleTable.U16(plan.bundles.size(), "bundles");
  for (auto& [bundle, members] : plan.bundles) {
    bundleTable.String(bundle);
    bundleTable.U16(members.size(), "assets in one bundle");
    for (auto& path : members) bundleTable.U16(plan.idOf.at(path), "asset ids");
  }
  // Every layout, material and skeleton has a record, n = 1 when it references nothing.
  dependencyTable.U16(plan.references.size(), "dependency records");
  for (auto& [path, refs] : plan.references) {
    // The count includes the asset itself, whose id comes first: asset 5 needing 2 and 3 is stored
    // as 3, 5, 2, 3.
    dependencyTable.U16(refs.size() + 1, "dependencies of one asset");
    dependencyTable.U16(plan.idOf.at(path), "asset ids");
    for (auto& ref : refs) dependencyTable.U16(plan.idOf.at(ref), "asset ids");
  }
  return {
      {kTableNames[0], engine::AssetType::Text, {}, resourceTable.bytes()},
      {kTableNames[1], engine::AssetType::Text, {}, bundleTable.bytes()},
      {kTableNames[2], engine::AssetType::Text, {}, dependencyTable.bytes()},
  };
}

// A bundle written with `preamble` filler bytes in front.
std::vector<std::uint8_t> BundleBytes(const std::vector<engine::bundle_format::EntryData>& entries,
                                      std::size_t preamble) {
  std::vector<std::uint8_t> bytes = engine::bundle_format::Write(entries, false, preamble);
  // The modulo repeats the eight letters and never reaches the terminating zero: a preamble of 12
  // gives "QUOBELABQUOB".
  for (std::size_t i = 0; i < preamble && i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(kPreamble[i % 8]);
  return bytes;
}

// The platform bundle: each bundle's direct dependencies, read from byte 0.
std::vector<std::uint8_t> PlatformManifest(const PackPlan& plan) {
  std::map<std::string, std::vector<std::string>> manifestEntries;
  for (auto& [bundle, members] : plan.bundles) {
    auto deps = plan.bundleDeps.find(bundle);
    // A bundle without dependencies is still listed, with an empty list, so the manifest names
    // every content bundle.
    manifestEntries[bundle] = deps == plan.bundleDeps.end()
                                  ? std::vector<std::string>()
                                  : std::vector<std::string>(deps->second.begin(), deps->second.end());
  }
  std::string json = engine::AssetBundleManifest(manifestEntries).ToJson();
  return engine::bundle_format::Write({{engine::AssetBundleManifest::kAssetName,
                                        engine::AssetType::Manifest,
                                        {},
                                        std::vector<std::uint8_t>(json.begin(), json.end())}},
                                      false, 0);
}

// Bundles of folders that no longer exist would otherwise linger in the output.
void RemoveStaleBundles(const std::filesystem::path& outDir,
                        const std::map<std::string, std::vector<std::string>>& bundles) {
  std::error_code ec;
  for (auto& entry : std::filesystem::directory_iterator(outDir)) {
    std::string name = entry.path().filename().string();
    // Only regular ".ab" files are candidates, so the platform file under its default name and
    // unrelated files stay. A failed removal is ignored.
    if (entry.is_regular_file() && entry.path().extension() == ".ab" && name != "manifest.ab" && !bundles.count(name))
      std::filesystem::remove(entry.path(), ec);
  }
}

}  // namespace

PackPlan BundlePacker::Plan() const {
  PackPlan plan;
  for (auto& [path, source] : assets_) {
    // The id is the size before the push, so it equals the index the path is about to get.
    plan.idOf[path] = plan.paths.size();
    plan.paths.push_back(path);
  }
  plan.bundles = GroupIntoBundles(plan.paths);
  for (auto& [path, source] : assets_) {
    if (!NamesAssets(TypeFor(path))) continue;
    auto refs = References(path, source.data);
    for (auto& ref : refs) {
      // This check must come before LookupTables, which looks up each reference's id with at().
      if (!assets_.count(ref)) throw PackError(path + ": references missing asset \"" + ref + "\"");
      // References within one bundle create no bundle dependency, and the set merges repeats.
      if (BundleNameFor(ref) != BundleNameFor(path)) plan.bundleDeps[BundleNameFor(path)].insert(BundleNameFor(ref));
    }
    plan.references[path] = std::move(refs);
  }
  // Runs once all lists are complete, because ordering one list walks the others.
  OrderForLoading(plan.references);
  return plan;
}

void BundlePacker::WriteContentBundles(const PackPlan& plan, const std::filesystem::path& outDir,
                                       std::size_t preamble) const {
  for (auto& [bundle, members] : plan.bundles) {
    std::vector<engine::bundle_format::EntryData> entries;
    for (auto& path : members) {
      const Source& source = assets_.at(path);
      entries.push_back({path, TypeFor(path), source.meta, source.data});
    }
    WriteAll(outDir / bundle, BundleBytes(entries, preamble));
  }
}

// Content bundles and manifest.ab share the same preamble length, while the platform file gets
// none. Old bundles are removed only after all new files are in place, so a failed write leaves
// them there.
PackResult BundlePacker::Write(const std::filesystem::path& outDir, const std::string& platform,
                               std::uint64_t offset) const {
  if (assets_.size() > kMaxPaths)
    throw PackError("too many asset paths (" + std::to_string(assets_.size()) + "; the tables hold at most 65535)");
  // Everything that can be refused is, before the first file is written.
  const PackPlan plan = Plan();
  const auto tables = LookupTables(plan);

  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  if (ec) throw PackError(outDir.string() + ": cannot create: " + ec.message());
  const std::size_t preamble = static_cast<std::size_t>(offset);
  WriteContentBundles(plan, outDir, preamble);
  WriteAll(outDir / "manifest.ab", BundleBytes(tables, preamble));
  WriteAll(outDir / platform, PlatformManifest(plan));
  RemoveStaleBundles(outDir, plan.bundles);

  PackResult result;
  for (auto& [bundle, members] : plan.bundles) result.bundles.push_back(bundle);
  result.assets = plan.paths.size();
  return result;
}

}  // namespace packer
