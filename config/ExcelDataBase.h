#pragma once
// Base of every generated table: the rows of one table asset, looked up by key.
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

// A key that occurs twice in one table asset.
class TableKeyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
class ExcelDataBase {
 public:
  using ItemType = T;
  virtual ~ExcelDataBase() = default;

 protected:
  template <class Key>
  static void AddItem(std::unordered_map<Key, std::shared_ptr<T>>& dic, const Key& key,
                      const std::shared_ptr<T>& item) {
    if (!dic.emplace(key, item).second)
      throw TableKeyError("An item with the same key has already been added. Key: " + KeyText(key));
  }

 private:
  static std::string KeyText(const std::string& key) { return key; }
  static std::string KeyText(int key) { return std::to_string(key); }
};
