#pragma once
// Key-value preferences of the running engine: int, float and string under string keys.
// Held in memory; written to "<persistent data>/PlayerPrefs.sav" (atomically, in the
// save-file format) by Save, and by the engine itself when the app loses focus and when it
// quits. A key read with another type than it holds answers the default.
#include <string>

namespace engine {

class PlayerPrefs {
 public:
  static constexpr const char* kFileName = "PlayerPrefs.sav";

  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes the preferences when they changed since the last write; false when that failed.
  static bool Save();
};

}  // namespace engine
