#pragma once
// A save file of the save-file library: typed values under string keys, held in memory and
// written to storage as a whole. The stored form is JSON a person can read:
//
//   { "format": "quobel-save", "version": 1,
//     "entries": { "globleDataId": { "type": "int", "value": 111 }, ... } }
//
// Keys keep the order in which they were first saved. Reading a key with another type
// than it was written with answers the caller's default and logs a warning. Saving copies
// the value in: later changes to the caller's list or record do not reach the file.
//
// Storage: Sync writes atomically (AtomicFile). A stored file that cannot be read is moved
// aside under a dated backup name and logged, and the file starts empty; the unreadable
// file is never overwritten.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SaveTypes.h"

namespace engine {

// Text that is not a save file of ours (not JSON, truncated, another format or version).
class SaveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SaveFile {
 public:
  static constexpr const char* kFormat = "quobel-save";
  static constexpr int kVersion = 1;

  // An empty file with no storage behind it (Sync needs a path then).
  SaveFile() = default;
  // The file stored at `path` (a full path), read now. Missing: empty. Unreadable: moved
  // aside, logged as an error, empty.
  static SaveFile Open(const std::filesystem::path& path);
  // Throws SaveFormatError for anything that is not a whole save file.
  static SaveFile Parse(std::string_view text);
  std::string ToText() const;

  template <class T>
  void Save(const std::string& key, const T& value) {
    std::string type = SaveType<T>::Name();
    // A key that keeps its type takes the new value in place (a counter saved every second
    // then costs no allocation).
    if (auto it = entries_.find(key); it != entries_.end() && it->is_object()) {
      auto stored = it->find("type"), slot = it->find("value");
      if (stored != it->end() && slot != it->end() && stored->is_string() &&
          stored->template get_ref<const std::string&>() == type) {
        *slot = SaveType<T>::Write(value);
        return;
      }
    }
    SaveJson entry = SaveJson::object();
    entry["type"] = std::move(type);
    entry["value"] = SaveType<T>::Write(value);
    entries_[key] = std::move(entry);
  }

  // The value, or nothing when the key is absent or holds something else (logged).
  template <class T>
  std::optional<T> TryLoad(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    const std::string wanted = SaveType<T>::Name();
    const std::string& stored = (*it)["type"].template get_ref<const std::string&>();
    if (stored != wanted) {
      WarnMismatch(key, stored, wanted);
      return std::nullopt;
    }
    try {
      return SaveType<T>::Read((*it)["value"]);
    } catch (const SaveValueError& e) {
      WarnMalformed(key, wanted, e.what());
      return std::nullopt;
    }
  }
  template <class T>
  T Load(const std::string& key, T defaultValue) const {
    if (auto v = TryLoad<T>(key)) return std::move(*v);
    return defaultValue;
  }

  bool KeyExists(const std::string& key) const { return entries_.contains(key); }
  // The stored type name of a key ("int", "List<int>"...), or "" when absent.
  std::string TypeOf(const std::string& key) const;
  bool DeleteKey(const std::string& key);
  std::vector<std::string> Keys() const;
  std::size_t size() const { return entries_.size(); }
  void Clear() { entries_ = SaveJson::object(); }

  // Writes the whole file to its path (or to `path`, which it then keeps). Logs and
  // answers false on failure; the stored file is then the previous one.
  bool Sync();
  bool Sync(const std::filesystem::path& path);

  const std::filesystem::path& path() const { return path_; }

 private:
  void WarnMismatch(const std::string& key, const std::string& stored, const std::string& wanted) const;
  void WarnMalformed(const std::string& key, const std::string& type, const char* why) const;

  std::filesystem::path path_;
  SaveJson entries_ = SaveJson::object();
  // An unreadable file that could not be moved aside stays where it is, untouched.
  bool storageBlocked_ = false;
};

}  // namespace engine
