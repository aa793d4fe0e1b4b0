#pragma once
// One inner array of a two-dimensional cell value. `array` is none when the inner part of
// the cell was empty (strings excepted: an empty part is one empty text).
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/VectorInt.h"

namespace KorvoSDK {

template <class T>
struct ArrayWrapper {
  std::optional<std::vector<T>> array;
  bool operator==(const ArrayWrapper&) const = default;
};

struct StringArr : ArrayWrapper<std::string> {};
struct IntArr : ArrayWrapper<int> {};
struct FloatArr : ArrayWrapper<float> {};
struct BoolArr : ArrayWrapper<bool> {};
struct Vector2Arr : ArrayWrapper<engine::Vector2> {};
struct Vector3Arr : ArrayWrapper<engine::Vector3> {};
struct Vector2IntArr : ArrayWrapper<engine::Vector2Int> {};
struct Vector3IntArr : ArrayWrapper<engine::Vector3Int> {};
struct ColorArr : ArrayWrapper<engine::Color> {};
struct Color32Arr : ArrayWrapper<engine::Color32> {};
// Enum cells have no fixed element type, so their wrapper is a template.
template <class E>
struct EnumArr : ArrayWrapper<E> {};

}  // namespace KorvoSDK
