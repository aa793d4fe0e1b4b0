#pragma once
// A list shuffle that empties its source: each step draws an index uniformly from what is
// left, moves that element to the end of the result and removes it from the source.
#include <random>
#include <utility>
#include <vector>

namespace KorvoSDK {

class ListExtensions {
 public:
  template <class T, class Random>
  static std::vector<T> ShuffleList(std::vector<T>& source, Random& random) {
    std::vector<T> result;
    result.reserve(source.size());
    while (!source.empty()) {
      std::uniform_int_distribution<std::size_t> pick(0, source.size() - 1);
      auto index = static_cast<std::ptrdiff_t>(pick(random));
      result.push_back(std::move(source[static_cast<std::size_t>(index)]));
      source.erase(source.begin() + index);
    }
    return result;
  }
  template <class T>
  static std::vector<T> ShuffleList(std::vector<T>& source) {
    std::mt19937 random{std::random_device{}()};
    return ShuffleList(source, random);
  }
};

}  // namespace KorvoSDK
