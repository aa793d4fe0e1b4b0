/*
 * Opens bundle files and hands out the assets in them. The constructor reads the directory;
 * LoadAsset then finds an entry by name, verifies its checksum, decodes it and caches the result,
 * which the bundle owns. Pointers it returns last until Forget or Unload drops them. Open bundles
 * are also listed by id, which lets FindAsset search across them. The request classes run the same
 * loading calls later and store errors instead of throwing them.
 */
#include "engine/assets/AssetBundle.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/BoundedJson.h"
#include "engine/LayoutFields.h"
#include "engine/Log.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Texture2D.h"

namespace engine {
namespace {

// Every open bundle, for layouts that reference assets in other bundles.
std::vector<ObjectId>& OpenBundles() {
  // Ids in opening order, which is also the order FindAsset searches in.
  static std::vector<ObjectId> open;
  return open;
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
  // With an error code the check answers false instead of throwing, so a bad path ends in the same
  // AssetError as a missing file.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw AssetError(path.string() + ": bundle file not found");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AssetError(path.string() + ": cannot open bundle file");
  std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw AssetError(path.string() + ": cannot read bundle file");
  return data;
}

// With three numbers alpha keeps Color's default. A non-number throws a JSON exception, which
// Decode turns into an AssetError.
Color ReadColor(const nlohmann::json& j, const std::string& source) {
  if (!j.is_array() || j.size() < 3 || j.size() > 4)
    throw AssetError(source + ": a material colour must be [r, g, b] or [r, g, b, a]");
  Color c;
  c.r = j[0].get<float>();
  c.g = j[1].get<float>();
  c.b = j[2].get<float>();
  if (j.size() == 4) c.a = j[3].get<float>();
  return c;
}

// All members are optional, but each texture needs an "asset" name. The name is only stored here;
// no texture is loaded.
std::unique_ptr<Material> ParseMaterial(const std::string& name, std::string_view text, const std::string& source) {
  auto m = std::make_unique<Material>(name);
  auto j = ParseJson(text);
  if (!j.is_object()) throw AssetError(source + ": " + name + ": a material is a JSON object");
  m->shader = j.value("shader", std::string());
  if (j.contains("floats"))
    for (auto& [k, v] : j["floats"].items()) m->floats[k] = v.get<float>();
  if (j.contains("colors"))
    for (auto& [k, v] : j["colors"].items()) m->colors[k] = ReadColor(v, source + ": " + name);
  if (j.contains("textures"))
    for (auto& [k, v] : j["textures"].items()) m->textures[k] = v.at("asset").get<std::string>();
  return m;
}

}  // namespace

AssetBundle::AssetBundle(std::vector<std::uint8_t> data, std::size_t start, std::string source)
    : data_(std::move(data)), start_(start), source_(std::move(source)) {
  // Entry offsets count from start_, not from the beginning of the file, so every access to data_
  // has to add both.
  std::span<const std::uint8_t> container(data_.data() + start_, data_.size() - start_);
  directory_ = bundle_format::ReadDirectory(container, source_);
  // emplace keeps the first entry when a name occurs twice; lookups by name never reach the
  // second.
  for (std::size_t i = 0; i < directory_.entries.size(); ++i) index_.emplace(directory_.entries[i].name, i);
  verified_.assign(directory_.entries.size(), false);
  // Comes last: if ReadDirectory throws, the destructor does not run, and an id registered earlier
  // would stay in the list.
  OpenBundles().push_back(Id());
}

AssetBundle::~AssetBundle() { Unload(); }

std::unique_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path, std::uint64_t offset) {
  auto data = ReadFile(path);
  // The constructor subtracts the offset from the size, which would wrap round for a larger
  // offset. An offset equal to the size passes here and fails in ReadDirectory as a truncated
  // header.
  if (offset > data.size())
    throw AssetError(path.string() + ": bundle file is shorter than its offset " + std::to_string(offset));
  return std::unique_ptr<AssetBundle>(
      new AssetBundle(std::move(data), static_cast<std::size_t>(offset), path.string()));
}

std::unique_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::filesystem::path& path,
                                                                         std::uint64_t offset) {
  return std::make_unique<AssetBundleCreateRequest>(path, offset);
}

std::unique_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<std::uint8_t> data, std::string source) {
  return std::unique_ptr<AssetBundle>(new AssetBundle(std::move(data), 0, std::move(source)));
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  for (auto& e : directory_.entries) names.push_back(e.name);
  return names;
}

// Each entry is checked when first needed, not on opening. A failed check leaves the flag unset,
// so later loads fail again.
void AssetBundle::Verify(std::size_t index) {
  if (verified_[index]) return;
  const auto& entry = directory_.entries[index];
  bundle_format::VerifyEntry(entry, {data_.data() + start_ + entry.offset, static_cast<std::size_t>(entry.size)},
                             source_);
  verified_[index] = true;
}

std::unique_ptr<Asset> AssetBundle::Decode(const bundle_format::Entry& entry, AssetType as) {
  const std::uint8_t* bytes = data_.data() + start_ + entry.offset;
  std::vector<std::uint8_t> raw(bytes, bytes + entry.size);
  // A view straight into data_, while raw is a copy that the asset can take over.
  std::string_view text(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(entry.size));
  const std::string& name = entry.name;
  try {
    switch (as) {
      case AssetType::Text: return std::make_unique<TextAsset>(name, std::move(raw));
      case AssetType::Texture: return Texture2D::Decode(name, bytes, static_cast<std::size_t>(entry.size));
      case AssetType::Material: return ParseMaterial(name, text, source_);
      case AssetType::ObjectTemplate: return ObjectTemplate::Parse(name, text);
      case AssetType::AudioClip: return std::make_unique<AudioClip>(name, std::move(raw));
      case AssetType::Animator: return std::make_unique<AnimatorData>(name, std::move(raw));
      case AssetType::Skeleton: return std::make_unique<SkeletonData>(name, std::move(raw));
      case AssetType::Manifest: return AssetBundleManifest::Parse(text, source_ + ": " + name);
      // Sprites land here too: LoadAsset builds them itself from a texture entry.
      default: return nullptr;
    }
  } catch (const AssetError& e) {
    // The two handlers differ in the entry name, which is added for errors other than AssetError.
    throw AssetError(source_ + ": " + e.what());
  } catch (const std::exception& e) {
    throw AssetError(source_ + ": " + name + ": " + e.what());
  }
}

// Returns null for an unloaded bundle, an unknown name or a type that doesn't fit the entry;
// corrupt content throws AssetError.
Asset* AssetBundle::LoadAsset(const std::string& name, AssetType type) {
  if (unloaded_) return nullptr;
  auto it = index_.find(name);
  if (it == index_.end()) return nullptr;
  std::size_t index = it->second;
  const auto& entry = directory_.entries[index];
  // For a picture, Any gives the Texture and Sprite gives a separate asset. The cache key
  // therefore pairs the index with the type, so both can be loaded at once.
  AssetType as = type == AssetType::Any ? entry.type : type;
  bool spriteOfPicture = as == AssetType::Sprite && entry.type == AssetType::Texture;
  if (as != entry.type && !spriteOfPicture) return nullptr;
  if (auto found = loaded_.find({index, as}); found != loaded_.end()) return found->second.get();
  // Outside the try below, so a bad checksum also fails the sprite; only a picture that cannot be
  // decoded is tolerated.
  Verify(index);

  std::unique_ptr<Asset> made;
  if (spriteOfPicture) {
    // A picture that cannot be decoded still makes its sprite, without a texture: layouts
    // that name it load, and the renderer draws nothing for it.
    Texture2D* texture = nullptr;
    try {
      // Loading through the cache makes the sprite and a direct request for the picture share one
      // texture.
      texture = static_cast<Texture2D*>(LoadAsset(name, AssetType::Texture));
    } catch (const AssetError& e) {
      Log::Warning(std::string(e.what()));
    }
    // The whole picture by default, or 0 by 0 without a texture. Each setting present in the meta
    // data replaces one of these defaults.
    Sprite::Rect rect{0, 0, texture ? static_cast<float>(texture->width()) : 0.0f,
                      texture ? static_cast<float>(texture->height()) : 0.0f};
    Vector2 pivot{0.5f, 0.5f};
    float ppu = Sprite::kDefaultPixelsPerUnit;
    Sprite::Border border;
    Sprite::Outline outline;
    if (!entry.meta.empty()) {
      // Sprite settings written beside the picture: {"pivot": [x, y], "pixelsPerUnit": n,
      // "rect": [x, y, w, h], "border": [left, bottom, right, top],
      // "outline": [[[x, y], ...], ...] (convex pieces, pixels from the rect's lower left)}
      try {
        auto meta = ParseJson(entry.meta);
        // at() throws when an array is too short, and the handler below reports that as corrupt
        // settings.
        if (meta.contains("pivot")) pivot = {meta["pivot"].at(0).get<float>(), meta["pivot"].at(1).get<float>()};
        if (meta.contains("pixelsPerUnit")) ppu = meta["pixelsPerUnit"].get<float>();
        if (meta.contains("rect")) {
          auto& r = meta["rect"];
          rect = {r.at(0).get<float>(), r.at(1).get<float>(), r.at(2).get<float>(), r.at(3).get<float>()};
        }
        if (meta.contains("border")) {
          auto& b = meta["border"];
          border = {b.at(0).get<float>(), b.at(1).get<float>(), b.at(2).get<float>(), b.at(3).get<float>()};
        }
        if (meta.contains("outline")) {
          for (auto& piece : meta["outline"]) {
            auto& points = outline.emplace_back();
            for (auto& point : piece) points.push_back({point.at(0).get<float>(), point.at(1).get<float>()});
          }
        }
      } catch (const nlohmann::json::exception& e) {
        throw AssetError(source_ + ": " + name + ": corrupt sprite settings: " + e.what());
      }
    }
    auto sprite = std::make_unique<Sprite>(name, texture, rect, pivot, ppu, border);
    try {
      // SetOutline can reject the pieces; that too is reported as corrupt settings, before
      // anything is cached for the sprite.
      sprite->SetOutline(std::move(outline));
    } catch (const std::invalid_argument& e) {
      throw AssetError(source_ + ": " + name + ": corrupt sprite settings: " + e.what());
    }
    made = std::move(sprite);
  } else {
    made = Decode(entry, as);
  }
  if (!made) return nullptr;
  // This id is what Asset::bundle() resolves, and UnloadAsset depends on it.
  made->bundle_ = Id();
  Asset* raw = made.get();
  loaded_.emplace(std::make_pair(index, as), std::move(made));
  return raw;
}

// Uses each entry's own type, so pictures come back as textures, not sprites. The first corrupt
// entry throws and ends the call; assets loaded before it stay cached.
std::vector<Asset*> AssetBundle::LoadAllAssets() {
  std::vector<Asset*> out;
  for (auto& e : directory_.entries)
    if (Asset* a = LoadAsset(e.name)) out.push_back(a);
  return out;
}

std::unique_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(const std::string& name, AssetType type) {
  return std::make_unique<AssetBundleRequest>(this, name, type);
}

// Destroys the asset; a pointer this bundle doesn't hold is ignored. A texture kept for its sprite
// is not released along with that sprite later: it needs its own call, or Unload.
void AssetBundle::Forget(Asset* asset) {
  for (auto it = loaded_.begin(); it != loaded_.end(); ++it)
    if (it->second.get() == asset) {
      // A sprite loaded from the same picture shows this texture: it stays while the sprite
      // does (the sprite would otherwise be drawn without a picture).
      if (it->first.second == AssetType::Texture && loaded_.count({it->first.first, AssetType::Sprite})) return;
      loaded_.erase(it);
      return;
    }
}

// Also run by the destructor, so a second call does nothing. Destroys every asset of the bundle,
// and LoadAsset returns null from then on.
void AssetBundle::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  // Sprites go before the textures they show.
  std::erase_if(loaded_, [](auto& kv) { return kv.first.second == AssetType::Sprite; });
  loaded_.clear();
  std::erase(OpenBundles(), Id());
}

std::vector<AssetBundle*> AssetBundle::GetAllLoadedAssetBundles() {
  std::vector<AssetBundle*> out;
  for (ObjectId id : OpenBundles())
    if (auto* b = static_cast<AssetBundle*>(Object::Resolve(id))) out.push_back(b);
  return out;
}

// The first bundle with the name decides. If its entry has another type the result is null, even
// when a later bundle holds a match.
Asset* AssetBundle::FindAsset(const std::string& name, AssetType type) {
  for (AssetBundle* b : GetAllLoadedAssetBundles())
    if (b->Contains(name)) return b->LoadAsset(name, type);
  return nullptr;
}

// ---- requests ------------------------------------------------------------------------------

std::unique_ptr<AssetBundle> AssetBundleCreateRequest::TakeAssetBundle() {
  // Forces the load if it hasn't run yet. Ownership moves to the caller, so a second call returns
  // null.
  Finish();
  return std::move(bundle_);
}

void AssetBundleCreateRequest::Run() {
  try {
    bundle_ = AssetBundle::LoadFromFile(path_, offset_);
  } catch (const AssetError& e) {
    // The caller sees a null bundle; the reason is in error_ and in the log.
    error_ = e.what();
    Log::Error(error_);
  }
}

Asset* AssetBundleRequest::asset() {
  Finish();
  return asset_.Get();
}

void AssetBundleRequest::Run() {
  AssetBundle* bundle = bundle_.Get();
  // The bundle may be gone by the time the request runs; the asset then stays null with no error
  // set.
  if (!bundle) return;
  try {
    asset_ = Handle<Asset>(bundle->LoadAsset(name_, type_));
  } catch (const std::exception& e) {
    error_ = e.what();
    Log::Error(error_);
  }
}

}  // namespace engine
