#pragma once
// How component fields are written in layouts and copied between live objects.
//
//   numbers, bools, strings     as in JSON; enums as their number
//   Vector2 / Vector3 / Color   [x, y] / [x, y] or [x, y, z] / [r, g, b] or [r, g, b, a]
//   Handle<GameObject>          {"ref": "path/inside/layout"} ("" is the layout's root), or null
//   Handle<SomeComponent>       {"ref": "path"}: that component on the object at path
//   Handle<SomeAsset>           {"asset": "Assets/..."}: found among the open bundles
//   std::vector<X>              a JSON array of X
//
// A copy of a live object re-points every object or component handle that points into the
// copied subtree at the matching object of the copy; handles pointing outside stay as they are.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/BoundedJson.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/assets/Asset.h"

namespace engine {

class GameObject;
class Component;

// Malformed scene or layout data; the message names the layout and the object path.
class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a field reader needs while a layout is built.
class LayoutContext {
 public:
  explicit LayoutContext(std::string source) : source_(std::move(source)) {}
  const std::string& source() const { return source_; }

  // An object of the layout by path from its root; `assign` runs once the whole tree exists.
  void DeferObject(std::string path, std::string field, std::function<void(GameObject*)> assign);
  // An asset that a field references; null (and a warning naming the layout) when no open
  // bundle holds it.
  Asset* FindAsset(const std::string& path, AssetType type, const std::string& field) const;

  // Used by the builder.
  void SetObjectPath(std::string path) { objectPath_ = std::move(path); }
  const std::string& objectPath() const { return objectPath_; }
  // Resolves the deferred references against the built root; throws LayoutError.
  void ResolveObjects(GameObject* root);

 private:
  struct Deferred {
    std::string objectPath, path, field;
    std::function<void(GameObject*)> assign;
  };
  std::string source_;
  std::string objectPath_;
  std::vector<Deferred> deferred_;
};

// Originals to copies while a live subtree is copied.
class ObjectRemap {
 public:
  void Add(const Object* original, Object* copy) { map_[original->Id().slot] = {original->Id(), copy}; }
  // The copy of `original` when it is inside the copied subtree, else `original` itself.
  Object* Map(Object* original) const;
  template <class T>
  Handle<T> Map(const Handle<T>& handle) const {
    T* original = handle.Get();
    if (!original) return handle;
    return Handle<T>(static_cast<T*>(Map(original)));
  }

 private:
  struct Pair {
    ObjectId original;
    Object* copy;
  };
  std::map<std::uint32_t, Pair> map_;
};

namespace layout_detail {
[[noreturn]] void Fail(const std::string& field, const std::string& what);
std::string RefPath(const nlohmann::json& value, const std::string& field);    // {"ref": ...}
std::string AssetPath(const nlohmann::json& value, const std::string& field);  // {"asset": ...}
}  // namespace layout_detail

template <class T, class = void>
struct FieldCodec {
  static_assert(sizeof(T) == 0, "this field type cannot be read from layouts; add a FieldCodec or use OnCopy");
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>>> {
  static void Read(const nlohmann::json& v, T& out, LayoutContext&, const std::string& field) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!v.is_boolean()) layout_detail::Fail(field, "must be true or false");
      out = v.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
      out = static_cast<T>(Number<std::underlying_type_t<T>>(v, field));
    } else {
      out = Number<T>(v, field);
    }
  }
  static void Copy(const T& from, T& to, const ObjectRemap&) { to = from; }

 private:
  template <class N>
  static N Number(const nlohmann::json& v, const std::string& field) {
    if constexpr (std::is_integral_v<N>) {
      if (!v.is_number_integer()) layout_detail::Fail(field, "must be a whole number");
    } else {
      if (!v.is_number()) layout_detail::Fail(field, "must be a number");
    }
    if (const char* problem = JsonNumberProblem<N>(v)) layout_detail::Fail(field, problem);
    return *JsonNumberAs<N>(v);
  }
};

template <>
struct FieldCodec<std::string> {
  static void Read(const nlohmann::json& v, std::string& out, LayoutContext&, const std::string& field) {
    if (!v.is_string()) layout_detail::Fail(field, "must be a string");
    out = v.get<std::string>();
  }
  static void Copy(const std::string& from, std::string& to, const ObjectRemap&) { to = from; }
};

template <>
struct FieldCodec<Vector2> {
  static void Read(const nlohmann::json& v, Vector2& out, LayoutContext&, const std::string& field);
  static void Copy(const Vector2& from, Vector2& to, const ObjectRemap&) { to = from; }
};
template <>
struct FieldCodec<Vector3> {
  static void Read(const nlohmann::json& v, Vector3& out, LayoutContext&, const std::string& field);
  static void Copy(const Vector3& from, Vector3& to, const ObjectRemap&) { to = from; }
};
template <>
struct FieldCodec<Color> {
  static void Read(const nlohmann::json& v, Color& out, LayoutContext&, const std::string& field);
  static void Copy(const Color& from, Color& to, const ObjectRemap&) { to = from; }
};

// Handles: objects and components of the same layout, or assets.
template <class T>
struct FieldCodec<Handle<T>> {
  static void Read(const nlohmann::json& v, Handle<T>& out, LayoutContext& ctx, const std::string& field) {
    if (v.is_null()) {
      out = nullptr;
      return;
    }
    if constexpr (std::is_base_of_v<Asset, T>) {
      std::string path = layout_detail::AssetPath(v, field);
      out = Handle<T>(dynamic_cast<T*>(ctx.FindAsset(path, AssetTypeOf<T>(), field)));
    } else if constexpr (std::is_same_v<T, GameObject>) {
      Handle<T>* target = &out;
      ctx.DeferObject(layout_detail::RefPath(v, field), field, [target](GameObject* go) { *target = Handle<T>(go); });
    } else {
      static_assert(std::is_base_of_v<Component, T>, "handles in layouts refer to objects, components or assets");
      Handle<T>* target = &out;
      std::string path = layout_detail::RefPath(v, field);
      ctx.DeferObject(path, field, [target, field](GameObject* go) {
        T* c = go->template GetComponent<T>();
        if (!c) layout_detail::Fail(field, "the object it refers to has no " + ShortTypeName(typeid(T)));
        *target = Handle<T>(c);
      });
    }
  }
  static void Copy(const Handle<T>& from, Handle<T>& to, const ObjectRemap& remap) {
    if constexpr (std::is_base_of_v<Asset, T>) to = from;
    else to = remap.Map(from);
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const nlohmann::json& v, std::vector<T>& out, LayoutContext& ctx, const std::string& field) {
    if (!v.is_array()) layout_detail::Fail(field, "must be a list");
    // Sized first: deferred references keep pointers to the elements.
    out.clear();
    out.resize(v.size());
    for (std::size_t i = 0; i < v.size(); ++i)
      FieldCodec<T>::Read(v[i], out[i], ctx, field + "[" + std::to_string(i) + "]");
  }
  static void Copy(const std::vector<T>& from, std::vector<T>& to, const ObjectRemap& remap) {
    to.clear();
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) FieldCodec<T>::Copy(from[i], to[i], remap);
  }
};

}  // namespace engine
