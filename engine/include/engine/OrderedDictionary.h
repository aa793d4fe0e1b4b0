#pragma once
// A dictionary that iterates in insertion order (the order the game's task records were
// added, which is table row order). Small by design: lookups go through an index map,
// removal keeps the order of the rest.
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

template <class K, class V>
class OrderedDictionary {
 public:
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedDictionary() = default;
  OrderedDictionary(std::initializer_list<value_type> items) {
    for (auto& item : items) Add(item.first, item.second);
  }

  std::size_t size() const { return items_.size(); }
  int Count() const { return static_cast<int>(items_.size()); }
  bool empty() const { return items_.empty(); }

  bool ContainsKey(const K& key) const { return index_.count(key) != 0; }
  // Throws std::invalid_argument when the key is already there.
  void Add(const K& key, V value) {
    if (ContainsKey(key)) throw std::invalid_argument("OrderedDictionary: the key is already present");
    index_.emplace(key, items_.size());
    items_.emplace_back(key, std::move(value));
  }
  // Inserts a default value at the end when the key is new.
  V& operator[](const K& key) {
    if (auto it = index_.find(key); it != index_.end()) return items_[it->second].second;
    index_.emplace(key, items_.size());
    items_.emplace_back(key, V{});
    return items_.back().second;
  }
  // Throws std::out_of_range when the key is absent.
  V& at(const K& key) { return items_[IndexOf(key)].second; }
  const V& at(const K& key) const { return items_[IndexOf(key)].second; }
  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &items_[it->second].second;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &items_[it->second].second;
  }
  bool Remove(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(it->second));
    Reindex();
    return true;
  }
  void Clear() {
    items_.clear();
    index_.clear();
  }
  std::vector<K> Keys() const {
    std::vector<K> keys;
    for (auto& item : items_) keys.push_back(item.first);
    return keys;
  }

  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

  bool operator==(const OrderedDictionary& o) const { return items_ == o.items_; }

 private:
  std::size_t IndexOf(const K& key) const {
    auto it = index_.find(key);
    if (it == index_.end()) throw std::out_of_range("OrderedDictionary: no such key");
    return it->second;
  }
  void Reindex() {
    index_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) index_.emplace(items_[i].first, i);
  }

  std::vector<value_type> items_;
  std::map<K, std::size_t> index_;
};

}  // namespace engine
