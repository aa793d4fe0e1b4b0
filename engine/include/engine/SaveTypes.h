#pragma once
// How each value type of the save-file library is written as JSON and read back, with the
// type name stored beside every value so that a read with another type is noticed.
//
// Supported: bool, 32- and 64-bit ints ("int", "long"), float, double, string, DateTime,
// std::vector<T>, OrderedDictionary<K, V> (as a list of [key, value] pairs, in order), and
// game records. A record type registers its serialiser by naming itself and its fields:
//
//   struct DailyTaskData {
//     int id = 0; bool getReward = false;
//     static constexpr const char* kSaveName = "DailyTaskData";
//     template <class Fields> void SaveFields(Fields& f) { f("id", id); f("getReward", getReward); }
//   };
//
// A field missing from a stored record keeps the record's default (older saves lack newer
// fields); a field of the wrong type makes the whole value unreadable.
#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/BoundedJson.h"
#include "engine/DateTime.h"
#include "engine/OrderedDictionary.h"

namespace engine {

using SaveJson = nlohmann::ordered_json;

// A stored value does not have the shape its type needs.
class SaveValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
struct SaveType;

template <class T>
concept SaveRecord = requires {
  { T::kSaveName } -> std::convertible_to<const char*>;
};

template <class T>
concept SaveInt = std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, bool> &&
                  !std::is_same_v<T, char> && (sizeof(T) == 4 || sizeof(T) == 8);

template <>
struct SaveType<bool> {
  static std::string Name() { return "bool"; }
  static SaveJson Write(bool v) { return v; }
  static bool Read(const SaveJson& j) {
    if (!j.is_boolean()) throw SaveValueError("not a bool");
    return j.get<bool>();
  }
};

template <SaveInt T>
struct SaveType<T> {
  static std::string Name() { return sizeof(T) == 4 ? "int" : "long"; }
  static SaveJson Write(T v) { return static_cast<std::int64_t>(v); }
  static T Read(const SaveJson& j) {
    if (!j.is_number_integer()) throw SaveValueError("not an integer");
    auto v = JsonNumberAs<T>(j);
    if (!v) throw SaveValueError("integer out of range");
    return *v;
  }
};

template <class T>
requires std::is_floating_point_v<T>
struct SaveType<T> {
  static std::string Name() { return sizeof(T) == sizeof(float) ? "float" : "double"; }
  static SaveJson Write(T v) { return v; }
  static T Read(const SaveJson& j) {
    if (!j.is_number()) throw SaveValueError("not a number");
    auto v = JsonNumberAs<T>(j);
    if (!v) throw SaveValueError("number out of range");
    return *v;
  }
};

template <>
struct SaveType<std::string> {
  static std::string Name() { return "string"; }
  static SaveJson Write(const std::string& v) { return v; }
  static std::string Read(const SaveJson& j) {
    if (!j.is_string()) throw SaveValueError("not a string");
    return j.get<std::string>();
  }
};

template <>
struct SaveType<DateTime> {
  static std::string Name() { return "DateTime"; }
  static SaveJson Write(const DateTime& v) { return v.ToIsoString(); }
  static DateTime Read(const SaveJson& j) {
    if (!j.is_string()) throw SaveValueError("not a date-time");
    auto v = DateTime::ParseIso(j.get_ref<const std::string&>());
    if (!v) throw SaveValueError("not a date-time");
    return *v;
  }
};

template <class T>
struct SaveType<std::vector<T>> {
  static std::string Name() { return "List<" + SaveType<T>::Name() + ">"; }
  static SaveJson Write(const std::vector<T>& v) {
    SaveJson out = SaveJson::array();
    for (const auto& e : v) out.push_back(SaveType<T>::Write(e));
    return out;
  }
  static std::vector<T> Read(const SaveJson& j) {
    if (!j.is_array()) throw SaveValueError("not a list");
    std::vector<T> out;
    out.reserve(j.size());
    for (const auto& e : j) out.push_back(SaveType<T>::Read(e));
    return out;
  }
};

template <class K, class V>
struct SaveType<OrderedDictionary<K, V>> {
  static std::string Name() { return "Dictionary<" + SaveType<K>::Name() + "," + SaveType<V>::Name() + ">"; }
  static SaveJson Write(const OrderedDictionary<K, V>& d) {
    SaveJson out = SaveJson::array();
    for (const auto& [k, v] : d) out.push_back(SaveJson::array({SaveType<K>::Write(k), SaveType<V>::Write(v)}));
    return out;
  }
  static OrderedDictionary<K, V> Read(const SaveJson& j) {
    if (!j.is_array()) throw SaveValueError("not a dictionary");
    OrderedDictionary<K, V> out;
    for (const auto& pair : j) {
      if (!pair.is_array() || pair.size() != 2) throw SaveValueError("not a dictionary entry");
      K key = SaveType<K>::Read(pair[0]);
      if (out.ContainsKey(key)) throw SaveValueError("duplicate dictionary key");
      out.Add(key, SaveType<V>::Read(pair[1]));
    }
    return out;
  }
};

// Visitors handed to a record's SaveFields.
class SaveFieldWriter {
 public:
  explicit SaveFieldWriter(SaveJson& out) : out_(out) {}
  template <class V>
  void operator()(const char* name, const V& value) {
    out_[name] = SaveType<V>::Write(value);
  }

 private:
  SaveJson& out_;
};

class SaveFieldReader {
 public:
  explicit SaveFieldReader(const SaveJson& in) : in_(in) {}
  template <class V>
  void operator()(const char* name, V& value) {
    if (auto it = in_.find(name); it != in_.end()) value = SaveType<V>::Read(*it);
  }

 private:
  const SaveJson& in_;
};

template <SaveRecord T>
struct SaveType<T> {
  static std::string Name() { return T::kSaveName; }
  static SaveJson Write(const T& v) {
    SaveJson out = SaveJson::object();
    SaveFieldWriter writer(out);
    // SaveFields is one function for both directions; the writer only reads the fields.
    const_cast<T&>(v).SaveFields(writer);
    return out;
  }
  static T Read(const SaveJson& j) {
    if (!j.is_object()) throw SaveValueError(std::string("not a ") + T::kSaveName);
    T out{};
    SaveFieldReader reader(j);
    out.SaveFields(reader);
    return out;
  }
};

}  // namespace engine
