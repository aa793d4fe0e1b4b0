#pragma once
// How table values are stored in a table asset (JSON): numbers, texts and bools as
// themselves, enums as their number, vectors and colours as arrays of components, none as
// null, arrays as arrays, wrappers as their inner array. A key missing from a row keeps
// the field's default, so an asset written before a column was added still loads.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/BoundedJson.h"
#include "engine/Math.h"
#include "engine/VectorInt.h"
#include "framework/ArrayWrappers.h"

namespace tables {

using nlohmann::json;

// ---- declarations (all overloads first, so the templates below see each other) ----
inline json ToJson(int v) { return v; }
inline json ToJson(float v) { return v; }
inline json ToJson(bool v) { return v; }
inline json ToJson(const std::string& v) { return v; }
inline json ToJson(const engine::Vector2& v) { return json::array({v.x, v.y}); }
inline json ToJson(const engine::Vector3& v) { return json::array({v.x, v.y, v.z}); }
inline json ToJson(const engine::Vector2Int& v) { return json::array({v.x, v.y}); }
inline json ToJson(const engine::Vector3Int& v) { return json::array({v.x, v.y, v.z}); }
inline json ToJson(const engine::Color& v) { return json::array({v.r, v.g, v.b, v.a}); }
inline json ToJson(const engine::Color32& v) { return json::array({v.r, v.g, v.b, v.a}); }
template <class E>
requires std::is_enum_v<E> json ToJson(E v);
template <class T>
json ToJson(const std::vector<T>& v);
template <class T>
json ToJson(const std::optional<std::vector<T>>& v);
template <class T>
json ToJson(const KorvoSDK::ArrayWrapper<T>& v);

void FromJson(const json& j, int& v);
void FromJson(const json& j, float& v);
void FromJson(const json& j, bool& v);
void FromJson(const json& j, std::string& v);
void FromJson(const json& j, engine::Vector2& v);
void FromJson(const json& j, engine::Vector3& v);
void FromJson(const json& j, engine::Vector2Int& v);
void FromJson(const json& j, engine::Vector3Int& v);
void FromJson(const json& j, engine::Color& v);
void FromJson(const json& j, engine::Color32& v);
template <class E>
requires std::is_enum_v<E>
void FromJson(const json& j, E& v);
template <class T>
void FromJson(const json& j, std::vector<T>& v);
template <class T>
void FromJson(const json& j, std::optional<std::vector<T>>& v);
template <class T>
void FromJson(const json& j, KorvoSDK::ArrayWrapper<T>& v);

// A row field: absent keys leave the default.
template <class T>
void ReadField(const json& row, const char* name, T& field) {
  auto it = row.find(name);
  if (it != row.end()) FromJson(*it, field);
}

// ---- definitions ----
template <class E>
requires std::is_enum_v<E> json ToJson(E v) { return static_cast<long long>(v); }
template <class T>
json ToJson(const std::vector<T>& v) {
  json out = json::array();
  for (const auto& e : v) out.push_back(ToJson(e));
  return out;
}
template <class T>
json ToJson(const std::optional<std::vector<T>>& v) {
  return v ? ToJson(*v) : json(nullptr);
}
template <class T>
json ToJson(const KorvoSDK::ArrayWrapper<T>& v) {
  return ToJson(v.array);
}

// A number of a column of type T. get<T>() converts a value T cannot hold with undefined
// behaviour: such a value is a type error, as a text in a number's column is. A fraction in
// a whole-number column is cut to its whole part, as get<T>() cuts it.
template <class T>
T Number(const json& j) {
  if (!j.is_number()) return j.get<T>();
  const json whole = std::is_integral_v<T> && j.is_number_float() ? json(std::trunc(j.get<double>())) : j;
  if (auto value = engine::JsonNumberAs<T>(whole)) return *value;
  throw json::type_error::create(302, std::string("a number ") + engine::JsonNumberProblem<T>(whole), &j);
}

inline void FromJson(const json& j, int& v) { v = Number<int>(j); }
inline void FromJson(const json& j, float& v) { v = Number<float>(j); }
inline void FromJson(const json& j, bool& v) { v = j.get<bool>(); }
inline void FromJson(const json& j, std::string& v) { v = j.is_null() ? std::string() : j.get<std::string>(); }
inline void FromJson(const json& j, engine::Vector2& v) { v = {Number<float>(j.at(0)), Number<float>(j.at(1))}; }
inline void FromJson(const json& j, engine::Vector3& v) {
  v = {Number<float>(j.at(0)), Number<float>(j.at(1)), Number<float>(j.at(2))};
}
inline void FromJson(const json& j, engine::Vector2Int& v) { v = {Number<int>(j.at(0)), Number<int>(j.at(1))}; }
inline void FromJson(const json& j, engine::Vector3Int& v) {
  v = {Number<int>(j.at(0)), Number<int>(j.at(1)), Number<int>(j.at(2))};
}
inline void FromJson(const json& j, engine::Color& v) {
  v = {Number<float>(j.at(0)), Number<float>(j.at(1)), Number<float>(j.at(2)), Number<float>(j.at(3))};
}
inline void FromJson(const json& j, engine::Color32& v) {
  v = {Number<std::uint8_t>(j.at(0)), Number<std::uint8_t>(j.at(1)), Number<std::uint8_t>(j.at(2)),
       Number<std::uint8_t>(j.at(3))};
}
template <class E>
requires std::is_enum_v<E>
void FromJson(const json& j, E& v) { v = static_cast<E>(Number<std::underlying_type_t<E>>(j)); }
template <class T>
void FromJson(const json& j, std::vector<T>& v) {
  v.clear();
  for (const auto& e : j) {
    T value{};
    FromJson(e, value);
    v.push_back(std::move(value));
  }
}
template <class T>
void FromJson(const json& j, std::optional<std::vector<T>>& v) {
  if (j.is_null()) {
    v.reset();
    return;
  }
  v.emplace();
  FromJson(j, *v);
}
template <class T>
void FromJson(const json& j, KorvoSDK::ArrayWrapper<T>& v) {
  FromJson(j, v.array);
}

}  // namespace tables
