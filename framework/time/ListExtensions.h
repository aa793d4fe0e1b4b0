#pragma once
// A list shuffle that empties its source: each step draws an index uniformly from what is
// left (the engine's random generator), moves that element to the end of the result and
// removes it from the source.
#include <utility>
#include <vector>

#include "engine/Random.h"

namespace KorvoSDK {

class ListExtensions {
 public:
  template <class T>
  static std::vector<T> ShuffleList(std::vector<T>& source) {
    std::vector<T> result;
    result.reserve(source.size());
    while (!source.empty()) {
      auto index = engine::Random::Range(0, static_cast<int>(source.size()));
      result.push_back(std::move(source[static_cast<std::size_t>(index)]));
      source.erase(source.begin() + index);
    }
    return result;
  }
};

}  // namespace KorvoSDK
