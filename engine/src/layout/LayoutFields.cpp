/*
 * Reads field values out of layout JSON and links objects by reference. The codecs convert vectors
 * and colours and report bad input through Fail; references to objects wait in deferred_ until
 * ResolveObjects runs on the finished tree, while assets are looked up at once. ObjectRemap::Map
 * serves copying instead, where it exchanges originals for their copies.
 */
#include "engine/LayoutFields.h"

#include "engine/Log.h"
#include "engine/assets/AssetBundle.h"

namespace engine {

void LayoutContext::DeferObject(std::string path, std::string field, std::function<void(GameObject*)> assign) {
  // objectPath_ is copied now, since it may have moved on to another object by the time the
  // reference is resolved.
  deferred_.push_back({objectPath_, std::move(path), std::move(field), std::move(assign)});
}

Asset* LayoutContext::FindAsset(const std::string& path, AssetType type, const std::string& field) const {
  Asset* asset = AssetBundle::FindAsset(path, type);
  // A missing asset is a warning, not an error: the layout still builds and the caller gets null.
  if (!asset)
    Log::Warning(source_ + ": " + objectPath_ + ": field \"" + field + "\": asset \"" + path + "\" (" +
                 std::string(AssetTypeName(type)) + ") is in no open bundle");
  return asset;
}

void LayoutContext::ResolveObjects(GameObject* root) {
  for (auto& d : deferred_) {
    // An empty path means the root itself.
    GameObject* target = d.path.empty() ? root : root->Find(d.path);
    try {
      // Thrown inside the try so that it gets the same source and object prefix as an error from
      // assign.
      if (!target) throw LayoutError("field \"" + d.field + "\": no object \"" + d.path + "\" in the layout");
      d.assign(target);
    } catch (const LayoutError& e) {
      throw LayoutError(source_ + ": " + d.objectPath + ": " + e.what());
    }
  }
  deferred_.clear();
}

Object* ObjectRemap::Map(Object* original) const {
  if (!original) return nullptr;
  auto it = map_.find(original->Id().slot);
  // The map is keyed by slot alone, so the full id has to match before a hit counts. Objects
  // outside the copied tree come back unchanged.
  if (it == map_.end() || !(it->second.original == original->Id())) return original;
  return it->second.copy;
}

namespace layout_detail {

void Fail(const std::string& field, const std::string& what) { throw LayoutError("field \"" + field + "\" " + what); }

std::string RefPath(const nlohmann::json& value, const std::string& field) {
  // A null value fails here too, so callers have to handle it first.
  if (!value.is_object() || value.size() != 1 || !value.contains("ref") || !value["ref"].is_string())
    Fail(field, "must be {\"ref\": \"path/inside/layout\"} or null");
  return value["ref"].get<std::string>();
}

std::string AssetPath(const nlohmann::json& value, const std::string& field) {
  if (!value.is_object() || value.size() != 1 || !value.contains("asset") || !value["asset"].is_string())
    Fail(field, "must be {\"asset\": \"Assets/...\"} or null");
  return value["asset"].get<std::string>();
}

}  // namespace layout_detail

namespace {
void ReadFloats(const nlohmann::json& v, float* out, std::size_t min, std::size_t max, const std::string& field,
                const char* shape) {
  // Entries beyond the input keep what the caller put in out, which is how the codecs supply
  // defaults; out needs room for max floats.
  if (!v.is_array() || v.size() < min || v.size() > max) layout_detail::Fail(field, std::string("must be ") + shape);
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) layout_detail::Fail(field, std::string("must be ") + shape);
    if (const char* problem = JsonNumberProblem<float>(v[i])) layout_detail::Fail(field, problem);
    out[i] = *JsonNumberAs<float>(v[i]);
  }
}
}  // namespace

void FieldCodec<Vector2>::Read(const nlohmann::json& v, Vector2& out, LayoutContext&, const std::string& field) {
  float f[2] = {0, 0};
  ReadFloats(v, f, 2, 2, field, "[x, y]");
  // Assigned after the read has succeeded, so a bad value leaves the field as it was.
  out = {f[0], f[1]};
}

void FieldCodec<Vector3>::Read(const nlohmann::json& v, Vector3& out, LayoutContext&, const std::string& field) {
  float f[3] = {0, 0, 0};
  ReadFloats(v, f, 2, 3, field, "[x, y] or [x, y, z]");
  out = {f[0], f[1], f[2]};
}

void FieldCodec<Color>::Read(const nlohmann::json& v, Color& out, LayoutContext&, const std::string& field) {
  float f[4] = {1, 1, 1, 1};
  ReadFloats(v, f, 3, 4, field, "[r, g, b] or [r, g, b, a]");
  // Alpha stays 1 when left out: [1, 0, 0] gives {1, 0, 0, 1}.
  out = {f[0], f[1], f[2], f[3]};
}

}  // namespace engine
